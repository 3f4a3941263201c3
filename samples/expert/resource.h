/* resource.h - identifiers of pvlexpert's resources and dialog controls. */
#ifndef PVLEXPERT_RESOURCE_H
#define PVLEXPERT_RESOURCE_H

/* Outline pictures */
#define IDB_COLLAPSED       128
#define IDB_EXPANDED        129
#define IDB_LEAF            130

/* The options dialog */
#define IDD_OPTIONS         7500
#define IDC_PAGETITLE       11
#define IDC_GENERATE        20
#define IDC_HELPLINE        38
#define IDC_TOPICSHINT      48
#define IDC_TABS            111
#define IDC_TREE            126
#define IDC_TOPICSLABEL     127
#define IDC_TREESHADE       128
#define IDC_PAGESHADE       129
#define IDC_HELPSHADE       130
#define IDC_BUTTON          502
#define IDC_HELPBUTTON      998

/* Page dialogs, one per topic in outline order */
#define IDD_APPLICATION     6000
#define IDD_BASICOPERATION  6100
#define IDD_OLE2OPTIONS     6200
#define IDD_CODEGENCONTROL  6300
#define IDD_ADMINOPTIONS    6400
#define IDD_MAINWINDOW      6500
#define IDD_WINDOWSTYLES    6600
#define IDD_SDICLIENT       6700
#define IDD_MDICLIENT       6800
#define IDD_DIALOGCLIENT    6850
#define IDD_MDICHILDVIEW    6900
#define IDD_MDICHILDOPTIONS 7000

/* Controls of the pages: they carry no behaviour, so ids only need to be unique per page */
#define IDC_PAGEITEM        100

#endif /* PVLEXPERT_RESOURCE_H */
