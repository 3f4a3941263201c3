/* miscpageids.h - resource numbers of the Fonts, Colors, Class Info, Events and Control pages.
   Their control numbers repeat numbers of other templates (each template has its own), so
   they carry the page's name. Valid for the resource compiler. */
#ifndef PVLWIZARD_MISCPAGEIDS_H
#define PVLWIZARD_MISCPAGEIDS_H

/* Dialog templates. */
#define IDD_COLORPAGE              108
#define IDD_FONTPAGE               109
#define IDD_EVENTSPAGE             110
#define IDD_CLASSPAGE              113
#define IDD_CONTROLPAGE            118

/* Fonts page. */
#define IDC_FONT_CHOOSE            1044
#define IDC_FONT_TEXT              1045

/* Colors page. */
#define IDC_COLOR_AREA             1039
#define IDC_COLOR_COLOR            1042

/* Class Info page. */
#define IDC_CLASS_DIALOGRESOURCE   1056
#define IDC_CLASS_WIN32            1057
#define IDC_CLASS_TABSC            1058
#define IDC_CLASS_TABSCPP          1059
#define IDC_CLASS_TABSID           1060
#define IDC_CLASS_SHEETCLASS       1061
#define IDC_CLASS_TABBEDDIALOG     1062
#define IDC_CLASS_SHEETBASECLASS   1065
#define IDC_CLASS_PAGECLASS        1066
#define IDC_CLASS_PAGEBASECLASS    1067
#define IDC_CLASS_SHEETCLASS_LABEL     1109
#define IDC_CLASS_SHEETBASECLASS_LABEL 1110
#define IDC_CLASS_PAGECLASS_LABEL      1111
#define IDC_CLASS_PAGEBASECLASS_LABEL  1112
#define IDC_CLASS_GROUP            1114
#define IDC_CLASS_WIN32_NOTE       1115

/* Events page. */
#define IDC_EVENTS_LIST            1046
#define IDC_EVENTS_CLEAR           1047

/* Control page. */
#define IDC_CONTROL_TREE           1092

#endif /* PVLWIZARD_MISCPAGEIDS_H */
