/* ownprogram.h - identifiers shared by the C program's source and its resource script. */
#define IDD_MAIN     100
#define IDD_PAGE0    200    /* the pages of tab n: IDD_PAGE0 + n */
#define IDC_TAB      101
#define IDC_TREE     102
#define IDC_COLOR    103
#define IDC_PAGETEXT 201
#define NPAGES       3
