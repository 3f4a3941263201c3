/* resource.h - resource numbers of pvlwizard: its own and the framework's standard command,
   string and window numbers it uses (each defined here only when the framework's afxres.h has
   not defined it already). Valid for the resource compiler. */
#ifndef PVLWIZARD_RESOURCE_H
#define PVLWIZARD_RESOURCE_H

/* Menu, accelerators, toolbar bitmap, program icon and document template string. */
#define IDR_MAINFRAME              2

/* Dialog templates. */
#define IDD_ABOUTBOX               100
/* Template of the Style page, a form page whose controls are the IDC_ numbers in the Style page
   block below. */
#define IDD_STYLEPAGE              103
/* Template of the modeless Sample dialog; its one control is IDC_SAMPLETABS, the live sample tab
   control the dialog sizes itself around. */
#define IDD_SAMPLEDLG              117

/* The graphics a designed tab can show. */
#define IDB_SAMPLELARGE            127
/* With IDB_SAMPLELARGE and IDI_SAMPLEICON, one of the program-wide sample graphics; layout files
   record which one a tab shows, never the image. */
#define IDB_SAMPLESMALL            128
#define IDI_SAMPLEICON             129

/* About box. */
#define IDC_ABOUT_TITLE            1000
#define IDC_ABOUT_NOTICE           1001

/* Sample dialog. */
#define IDC_SAMPLETABS             1059

/* Style page. */
#define IDC_STYLE                  1061
/* The Style page enables this check box only when the chosen style's capability bits allow
   scrolling. */
#define IDC_SCROLLABLE             1062
#define IDC_ROWS                   1063
#define IDC_HIDESCROLLBUTTONS      1066
#define IDC_CONDSCROLLBUTTONS      1067
#define IDC_FIXED                  1068
#define IDC_FILLCOMPLETE           1069
#define IDC_ROWTABS                1070
#define IDC_BOLDFONT               1073
#define IDC_MARGIN                 1074
#define IDC_LEFTMARGIN             1075
#define IDC_RIGHTMARGIN            1078
#define IDC_DIALOG                 1081
#define IDC_CLIENTAREA             1082
#define IDC_MULTILINE              1083
/* The check box is on exactly when the layout's fTextOnly flag is off. */
#define IDC_FILLTAB                1084
#define IDC_ROWS_LABEL             1085
#define IDC_ROWTABS_LABEL          1086
#define IDC_PERROW_LABEL           1087
#define IDC_LEFTMARGIN_LABEL       1088
#define IDC_RIGHTMARGIN_LABEL      1089
#define IDC_GALLERY                1090
#define IDC_DROPTEXT               1091
#define IDC_TOOLTIPS               1092
/* Each up-down control sits with its edit of the same name; the Style page's WM_VSCROLL handler
   tells the four apart by window handle. */
#define IDC_ROWS_SPIN              1094
#define IDC_ROWTABS_SPIN           1095
#define IDC_LEFTMARGIN_SPIN        1096
#define IDC_RIGHTMARGIN_SPIN       1097

/* Tabs and ToolTips pages: templates, pictures, drag cursor and controls. */
#define IDD_TABSPAGE               120
#define IDD_TIPSPAGE               121
#define IDB_TAB_ENABLED            122
#define IDB_TAB_DISABLED           123
/* A cursor resource, the Tabs page's drag cursor, numbered among the templates and bitmaps, apart
   from the control numbers that start at 1000. */
#define IDC_TABDRAG                126
#define IDC_TABSGRID               1101
#define IDC_ADDTAB                 1102
#define IDC_INSERTTAB              1103
#define IDC_DELETETAB              1104
#define IDC_COPYCOLORS             1105
#define IDC_COPYALLCOLORS          1106
#define IDC_TIPSGRID               1107
#define IDC_ENABLETIPS             1113

/* The tabbed view's controls. */
#define IDC_TABVIEW                1
/* Shares the number 100 with IDD_ABOUTBOX without clash: one names a child window, the other a
   dialog template. */
#define IDC_VIEWTABS               100
#define IDC_PAGEFRAME              0xFFFF

/* Commands of the program. */
#define ID_HELP_CONTENTS           32775
/* The program's own commands lie above 0x8000 and below the framework's block at 0xE000, so they
   cannot meet the guarded numbers that follow. */
#define ID_HELP_SEARCH             32776
#define ID_FILE_PRINT_PREVIEW_WIZ  32777
#define ID_FILE_PRINT_WIZ          32778
#define ID_FILE_PRINT_SETUP_WIZ    32779

/* The framework's standard numbers. */
#ifndef ID_SEPARATOR
#define ID_SEPARATOR               0
#endif
#ifndef AFX_IDS_APP_TITLE
/* Guarded like every standard number below: with afxres.h included first, its value stands and
   this line is skipped. */
#define AFX_IDS_APP_TITLE          0xE000
#endif
#ifndef AFX_IDS_IDLEMESSAGE
#define AFX_IDS_IDLEMESSAGE        0xE001
#endif
#ifndef ID_INDICATOR_CAPS
#define ID_INDICATOR_CAPS          0xE041
#endif
#ifndef ID_INDICATOR_NUM
#define ID_INDICATOR_NUM           0xE042
#endif
#ifndef ID_INDICATOR_SCRL
#define ID_INDICATOR_SCRL          0xE043
#endif
#ifndef ID_FILE_NEW
#define ID_FILE_NEW                0xE100
#endif
#ifndef ID_FILE_OPEN
#define ID_FILE_OPEN               0xE101
#endif
#ifndef ID_FILE_SAVE
#define ID_FILE_SAVE               0xE103
#endif
#ifndef ID_FILE_SAVE_AS
#define ID_FILE_SAVE_AS            0xE104
#endif
#ifndef ID_FILE_MRU_FILE1
/* The framework numbers the recent-file entries consecutively from this one. */
#define ID_FILE_MRU_FILE1          0xE110
#endif
#ifndef ID_EDIT_COPY
#define ID_EDIT_COPY               0xE122
#endif
#ifndef ID_EDIT_CUT
#define ID_EDIT_CUT                0xE123
#endif
#ifndef ID_EDIT_PASTE
#define ID_EDIT_PASTE              0xE125
#endif
#ifndef ID_EDIT_UNDO
#define ID_EDIT_UNDO               0xE12B
#endif
#ifndef ID_APP_ABOUT
#define ID_APP_ABOUT               0xE140
#endif
#ifndef ID_APP_EXIT
#define ID_APP_EXIT                0xE141
#endif
#ifndef ID_HELP
#define ID_HELP                    0xE146
#endif
#ifndef ID_NEXT_PANE
#define ID_NEXT_PANE               0xE150
#endif
#ifndef ID_PREV_PANE
#define ID_PREV_PANE               0xE151
#endif
#ifndef ID_VIEW_TOOLBAR
#define ID_VIEW_TOOLBAR            0xE800
#endif
#ifndef ID_VIEW_STATUS_BAR
#define ID_VIEW_STATUS_BAR         0xE801
#endif
#ifndef AFX_IDW_TOOLBAR
/* Same value as ID_VIEW_TOOLBAR: the framework uses a bar's window number as the command that
   shows or hides it; the status bar below pairs the same way. */
#define AFX_IDW_TOOLBAR            0xE800
#endif
#ifndef AFX_IDW_STATUS_BAR
#define AFX_IDW_STATUS_BAR         0xE801
#endif

#endif /* PVLWIZARD_RESOURCE_H */
