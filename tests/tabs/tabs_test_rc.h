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

#endif
