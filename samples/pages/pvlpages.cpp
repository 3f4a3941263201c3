/*
 * pvlpages.cpp - the application object of pvlpages. The tab library's MFC classes are
 * compiled here, once for the program.
 */
#include "samples/pages/pvlpages.h"
#include "samples/pages/mainfrm.h"
#include "samples/pages/sampledoc.h"
#include "samples/pages/sampleview.h"

#include "mfc/pvltbm.cpp"

BEGIN_MESSAGE_MAP(CSampleApp, CWinApp)
END_MESSAGE_MAP()

CSampleApp theApp;

BOOL CSampleApp::InitInstance()
{
    // Gray dialogs, the colour of the tab control's pages.
    SetDialogBkColor(RGB(192, 192, 192), RGB(0, 0, 0));
    LoadStdProfileSettings(4);

    // Neither registration is checked: without the tab control's class the view's creation
    // fails, and with it the new document.
    PvlTabs_RegisterClasses(m_hInstance, m_hPrevInstance, FALSE);
    CPvlTabs::RegisterApp();

    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CSampleDoc),
                                          RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CSampleView)));
    OnFileNew();
    return TRUE;
}

int CSampleApp::ExitInstance()
{
    CPvlTabs::UnregisterApp();
    PvlTabs_UnregisterClasses(m_hInstance);
    return CWinApp::ExitInstance();
}
