/* Identifiers of the dialog templates in tabs_test.rc; test programs of every module add theirs. */
#ifndef TABS_TEST_RC_H
#define TABS_TEST_RC_H

/* A dialog holding one Standard-style tab control (IDC_TABS) and a push button. */
#define IDD_TABS_STANDARD 100
/* A dialog of the gray dialog class with a wide static text (IDC_GRAY_TEXT). */
#define IDD_GRAY_DIALOG   101

#define IDC_TABS      1000
#define IDC_OK_BUTTON 1001
#define IDC_GRAY_TEXT 1002

/* ---- Tabbed dialogs and their pages (keyboard navigation and page tests) ----
   IDD_NAV_DIALOG holds IDC_TABS, a "&Name:" label with its edit, OK (default), Cancel and a
   hidden "&Hidden" button; the pages A (label "&First:", edit, "Appl&y", check box "&Keep"),
   B (edit, "Pre&view") and C (a label only, no tab stop) go on its tabs. */
#define IDD_NAV_DIALOG 200
#define IDD_NAV_PAGE_A 201
#define IDD_NAV_PAGE_B 202
#define IDD_NAV_PAGE_C 203

#define IDC_NAV_NAME_LABEL 2000
#define IDC_NAV_NAME       2001
#define IDC_NAV_HIDDEN     2002
#define IDC_PAGE_LABEL     2010
#define IDC_PAGE_EDIT      2011
#define IDC_PAGE_BUTTON    2012
#define IDC_PAGE_CHECK     2013

/* ---- The dialog of pvltb.h's usage sketch ----
   IDD_USAGE_MAIN holds IDC_TABS, OK (default) and Cancel; its pages IDD_USAGE_PAGE0 and
   IDD_USAGE_PAGE0 + 1 each hold a label naming the page (IDC_PAGE_LABEL), an edit
   (IDC_PAGE_EDIT) and, last, a check box (IDC_PAGE_CHECK). */
#define IDD_USAGE_MAIN  300
#define IDD_USAGE_PAGE0 301

#endif
