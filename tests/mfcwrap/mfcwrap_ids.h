/* Identifiers of the MFC wrapper tests' dialog templates. */
#pragma once

/* Dialog template identifiers, which the tests load with MAKEINTRESOURCEA, for example
   CreateDialogA on IDD_WRAP_HOST. */
#define IDD_WRAP_HOST    100
#define IDD_WRAP_SHEET   101
#define IDD_WRAP_PAGE_A  102
#define IDD_WRAP_PAGE_B  103
#define IDD_WRAP_PAGE_N  104
#define IDD_WRAP_OWNER   105
#define IDD_WRAP_BROKEN  106
#define IDD_WRAP_CHILDSHEET 107

/* Controls inside those templates; SubclassDlgItem attaches IDC_WRAP_TABS (private class) and
   IDC_WRAP_TABS32 (the other class). */
#define IDC_WRAP_TABS      1000
#define IDC_WRAP_TABS32    1001
#define IDC_WRAP_EDIT      1002
#define IDC_WRAP_BUTTON    1003
#define IDC_WRAP_FRAME     1004
#define IDC_WRAP_PAGE_EDIT 1010
#define IDC_WRAP_PAGE_BTN  1011
#define IDC_WRAP_INNER     1012
