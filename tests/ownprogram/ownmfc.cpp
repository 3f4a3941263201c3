// ownmfc.cpp - a program of the MFC-style classes built outside the project exactly as the
// README tells a developer: a tabbed dialog (CPvlTabsDialog) over two pages (CPvlTabsPage). It
// checks itself once the dialog shows, writes one line per check to the report file named on
// its command line and ends with the number of failed checks. WinMain comes from the framework
// library; the tab classes are compiled here, once.
#include <afxwin.h>
#include "pvltb.h"
#include "pvltbm.cpp"
#include <stdio.h>
#include <string.h>
#include "ownmfc.h"

static const UINT WM_RUNCHECKS = WM_APP + 1;

static FILE* g_report;
static int g_failures;

static void Check(BOOL ok, const char* what) {
    fprintf(g_report, "%s: %s\n", ok ? "ok" : "FAIL", what);
    if (!ok)
        g_failures++;
}

class CSheet : public CPvlTabsDialog {
public:
    CSheet() : CPvlTabsDialog(IDD_SHEET) {}

protected:
    virtual BOOL OnInitDialog();
    afx_msg LRESULT OnRunChecks(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    BOOL ShowsPage(const char* text);
    CPvlTabs m_Tab;
};

BEGIN_MESSAGE_MAP(CSheet, CPvlTabsDialog)
    ON_MESSAGE(WM_RUNCHECKS, OnRunChecks)
END_MESSAGE_MAP()

BOOL CSheet::OnInitDialog() {
    CPvlTabsDialog::OnInitDialog();
    m_Tab.SubclassDlgItem(IDC_TABS, this);
    m_Tab.SetVersion(PVLTABS_2_1);
    m_Tab.SetTabDialog(m_Tab.AddTab(_T("&One")), new CPvlTabsPage(IDD_PAGE1, this));
    m_Tab.SetTabDialog(m_Tab.AddTab(_T("&Two")), new CPvlTabsPage(IDD_PAGE2, this));
    PVLTABS_CONTROL ctl;
    memset(&ctl, 0, sizeof ctl);
    ctl.style = PVLTABSSTYLE_STANDARD;
    ctl.nRows = 1;
    ctl.fClientArea = TRUE;
    ctl.fDialog = TRUE;
    m_Tab.SetControlInfo(&ctl);
    InitializeTabControl(0, &m_Tab, NULL);
    PostMessage(WM_RUNCHECKS);
    return FALSE;
}

BOOL CSheet::ShowsPage(const char* text) {
    CPvlTabsPage* pPage = m_Tab.GetTabDialog(-1);
    char buf[64] = "";
    if (pPage == NULL || pPage->m_hWnd == NULL || !::IsWindowVisible(pPage->m_hWnd))
        return FALSE;
    ::GetDlgItemTextA(pPage->m_hWnd, IDC_PAGETEXT, buf, sizeof buf);
    return strcmp(buf, text) == 0;
}

LRESULT CSheet::OnRunChecks(WPARAM, LPARAM) {
    Check(m_Tab.GetCurrentTab() == 0 && ShowsPage("Page one"), "the dialog opens on its first page");
    Check(m_Tab.SetCurrentTab(1) == 1, "switching to the second tab");
    Check(ShowsPage("Page two"), "the second tab shows its page");
    Check(m_Tab.SetCurrentTab(0) == 0 && ShowsPage("Page one"), "switching back shows the first page again");
    PostMessage(WM_COMMAND, IDOK);
    return 0;
}

class COwnApp : public CWinApp {
public:
    virtual BOOL InitInstance();
    virtual int ExitInstance();
};

COwnApp theApp;

BOOL COwnApp::InitInstance() {
    g_report = __argc > 1 ? fopen(__argv[1], "w") : NULL;
    if (g_report == NULL)
        return FALSE;
    // CPvlTabs::RegisterApp does not register the window class the dialog template names.
    Check(PvlTabs_RegisterClasses(m_hInstance, m_hPrevInstance, FALSE), "PvlTabs_RegisterClasses");
    Check(CPvlTabs::RegisterApp(), "CPvlTabs::RegisterApp");
    {
        CSheet dlg;
        m_pMainWnd = &dlg;
        Check(dlg.DoModal() == IDOK, "the tabbed dialog opened and closed with OK");
        m_pMainWnd = NULL;
    }
    return FALSE;
}

int COwnApp::ExitInstance() {
    CPvlTabs::UnregisterApp();
    PvlTabs_UnregisterClasses(m_hInstance);
    if (g_report == NULL)
        return 100;
    fprintf(g_report, "end: %d failed\n", g_failures);
    fclose(g_report);
    return g_failures;
}
