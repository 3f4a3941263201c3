/* ownmfc.h - identifiers shared by the MFC program's source and its resource script. */
#define IDD_SHEET    100
#define IDD_PAGE1    200
#define IDD_PAGE2    201
#define IDC_TABS     101
#define IDC_PAGETEXT 300
#define IDC_PAGEEDIT 301
