/* resource.h - identifiers of pvlpages' resources and child windows. */
#ifndef PVLPAGES_RESOURCE_H
#define PVLPAGES_RESOURCE_H

/* The document template: frame menu and document string. */
#define IDR_MAINFRAME       2

/* The framework's own identifiers that the resources name. */
#ifndef ID_APP_EXIT
#define ID_APP_EXIT         57665
#endif
#ifndef AFX_IDS_APP_TITLE
#define AFX_IDS_APP_TITLE   57344
#endif

/* Children of the view. */
#define IDC_TABS            100
#define IDC_LISTBOXPAGE     101
#define IDC_EDITPAGE        102
#define IDC_OTHERLISTBOXPAGE 103

#endif /* PVLPAGES_RESOURCE_H */
