/* Identifiers of the showcase dialog. */
#define IDD_SHOWCASE   100
#define IDC_ONE_ROW    101
#define IDC_THREE_ROWS 102
#define IDC_SCROLLING  103
