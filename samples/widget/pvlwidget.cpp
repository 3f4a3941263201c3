/*
 * pvlwidget.cpp - the application object of pvlwidget. The tab library's MFC classes are
 * compiled here, once for the program.
 */
#include "samples/widget/pvlwidget.h"
#include "samples/widget/mainfrm.h"
#include "samples/widget/sampledoc.h"
#include "samples/widget/sampleview.h"
#include "samples/widget/widgetdlg.h"
#include "platform/ctl3d/ctl3d32.h"

#include "mfc/pvltbm.cpp"

BEGIN_MESSAGE_MAP(CSampleApp, CWinApp)
    ON_COMMAND(ID_DIALOG, OnDialog)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, CWinApp::OnFileOpen)
END_MESSAGE_MAP()

CSampleApp theApp;

BOOL CSampleApp::InitInstance()
{
    Ctl3dRegister(m_hInstance);
    Ctl3dAutoSubclass(m_hInstance);
    LoadStdProfileSettings(4);

    // Neither registration is checked: without the tab control the wizard's template fails
    // to load and the dialog does not open, the rest of the program works.
    PvlTabs_RegisterClasses(m_hInstance, m_hPrevInstance, FALSE);
    PvlTabs_RegisterApp(m_hInstance);

    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CSampleDoc),
                                          RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CSampleView)));
    OnFileNew();
    return TRUE;
}

int CSampleApp::ExitInstance()
{
    PvlTabs_UnregisterApp(m_hInstance);
    PvlTabs_UnregisterClasses(m_hInstance);
    Ctl3dUnregister(m_hInstance);
    return CWinApp::ExitInstance();
}

// The dialog and its tab control object live for one run; the pages it made were deleted
// when its window went.
void CSampleApp::OnDialog()
{
    CWidgetDialog dlg(NULL);
    dlg.DoModal();
}
