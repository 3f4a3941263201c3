// CWinApp: the application's printer settings, the Print Setup command and icons.
#include "afxwin.h"
#include "cprintdialog.h"

// The default printer's settings are taken once, when first needed.
static void FetchDefaultPrinter(CWinApp* pApp) {
    if (pApp->m_hDevNames != NULL)
        return;
    CPrintDialog dlg(TRUE);
    if (dlg.GetDefaults()) {
        pApp->m_hDevMode = dlg.m_pd.hDevMode;
        pApp->m_hDevNames = dlg.m_pd.hDevNames;
    } else {
        // PrintDlg leaves nothing behind without a printer; nothing to keep either way.
        if (dlg.m_pd.hDevMode != NULL)
            ::GlobalFree(dlg.m_pd.hDevMode);
        if (dlg.m_pd.hDevNames != NULL)
            ::GlobalFree(dlg.m_pd.hDevNames);
    }
}

BOOL CWinApp::GetPrinterDeviceDefaults(PRINTDLG* pPrintDlg) {
    FetchDefaultPrinter(this);
    pPrintDlg->hDevMode = m_hDevMode;
    pPrintDlg->hDevNames = m_hDevNames;
    return m_hDevNames != NULL;
}

int CWinApp::DoPrintDialog(CPrintDialog* pPD) {
    FetchDefaultPrinter(this);
    pPD->m_pd.hDevMode = m_hDevMode;
    pPD->m_pd.hDevNames = m_hDevNames;
    const int nResult = pPD->DoModal();
    // The dialog may have replaced the handles (another printer, new settings); it freed
    // the ones it replaced.
    m_hDevMode = pPD->m_pd.hDevMode;
    m_hDevNames = pPD->m_pd.hDevNames;
    return nResult;
}

void CWinApp::OnFilePrintSetup() {
    CPrintDialog dlg(TRUE);
    DoPrintDialog(&dlg);
}

HICON CWinApp::LoadIcon(LPCTSTR lpszResourceName) const {
    return ::LoadIcon(AfxGetResourceHandle(), lpszResourceName);
}
