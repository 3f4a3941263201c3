/*
 * pvlpages.h - pvlpages, a single-document program whose view holds a tab control with three
 * window pages: a list box kept hidden when left, an edit control destroyed whenever it is
 * left, and a list box that refuses to be left while its last item is selected.
 */
#ifndef PVLPAGES_H
#define PVLPAGES_H

#include <afxwin.h>
#include "tabs/pvltb.h"
#include "samples/pages/resource.h"

// The application: registers the tab library and opens the one document.
class CSampleApp : public CWinApp {
public:
    virtual BOOL InitInstance();
    virtual int ExitInstance();

    DECLARE_MESSAGE_MAP()
};

#endif /* PVLPAGES_H */
