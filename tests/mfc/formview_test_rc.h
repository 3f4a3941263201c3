/* Identifiers of tests/mfc/formview_test.rc. */
#pragma once

#define IDD_FORM 300
#define IDC_FORM_NAME 301      /* edit: DDX_Text, EN_CHANGE */
#define IDC_FORM_CHOICE 302    /* drop-down list: CBN_SELCHANGE */
#define IDC_FORM_COUNT 303     /* read-only edit, the up-down's buddy */
#define IDC_FORM_SPIN 304      /* up-down control: UDN_DELTAPOS */
#define IDC_FORM_LABEL 305     /* static text: WM_CTLCOLORSTATIC */
#define IDC_FORM_CORNER 306    /* a static at the template's bottom right corner */
#define IDC_FORM_OTHER 307     /* an edit that is not the up-down's buddy */
