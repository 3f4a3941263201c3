/* resource.h - identifiers of pvlwidget's resources and controls. */
#ifndef PVLWIDGET_RESOURCE_H
#define PVLWIDGET_RESOURCE_H

/* The document template: frame menu and document string. */
#define IDR_MAINFRAME       2

/* The framework's own identifiers that the resources name. */
#ifndef ID_APP_EXIT
#define ID_APP_EXIT         57665
#endif
#ifndef AFX_IDS_APP_TITLE
#define AFX_IDS_APP_TITLE   57344
#endif

/* Menu command that runs the wizard dialog. */
#define ID_DIALOG           32771

/* The "Widget Maker" dialog and its pages. */
#define IDD_WIDGET          104
#define IDD_SIZEPAGE        105
#define IDD_COLORPAGE       106
#define IDD_DONEPAGE        107

#define IDC_BACK            1000
#define IDC_NEXT            1001
#define IDC_PICTURE         1007
#define IDC_TABS            1008

/* The radio buttons of the size and colour pages. */
#define IDC_CHOICE1         1009
#define IDC_CHOICE2         1010
#define IDC_CHOICE3         1011

#endif /* PVLWIDGET_RESOURCE_H */
