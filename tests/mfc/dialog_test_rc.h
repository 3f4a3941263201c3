/* Identifiers of the dialog templates of tests/mfc/dialog_test.rc. */
#pragma once

#define IDD_DX_DIALOG 300
#define IDD_TABBED_DIALOG 301
#define IDD_MISSING 399

#define IDC_COUNT 1001
#define IDC_NAME 1002
#define IDC_LIMIT 1003
#define IDC_SECOND 1004
#define IDC_STATIC_TEXT 1005
#define IDC_TABS 1010
