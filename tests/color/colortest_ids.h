/* Resource identifiers of the colour combo tests. */
#define IDS_TEST_NAMES    1000
#define IDS_TEST_EMPTY    1001
#define IDS_TEST_MISSING  1002
#define IDD_TEST_COLORDLG 100
#define IDC_TEST_COLOR    101
