// CPrintDialog over the common dialog function PrintDlg.
#include "afxwin.h"
#include "cprintdialog.h"

IMPLEMENT_DYNAMIC(CPrintDialog, CDialog)

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd) : m_pd() {
    m_pParentWnd = pParentWnd;
    m_pd.lStructSize = sizeof(m_pd);
    m_pd.Flags = dwFlags;
    m_pd.hInstance = AfxGetInstanceHandle();
    // The Print dialog asks for PD_RETURNDC, so a successful DoModal or GetDefaults leaves the
    // printer's DC in m_pd.hDC; Print Setup only edits the settings.
    if (bPrintSetupOnly)
        m_pd.Flags |= PD_PRINTSETUP;
    else
        m_pd.Flags |= PD_RETURNDC;
    // Pages start as the range 1 to 1, with 0xFFFF as the upper bound.
    m_pd.nFromPage = m_pd.nToPage = m_pd.nMinPage = 1;
    m_pd.nMaxPage = 0xFFFF;
    m_pd.nCopies = 1;
}

int CPrintDialog::DoModal() {
    // The owner is substituted only for this call and put back afterwards, so a later DoModal with
    // hwndOwner still NULL picks its owner afresh.
    HWND hWndOwner = m_pd.hwndOwner != NULL ? m_pd.hwndOwner : GetSystemDialogOwner();
    HWND hWndSaved = m_pd.hwndOwner;
    m_pd.hwndOwner = hWndOwner;
    const BOOL bResult = ::PrintDlg(&m_pd);
    m_pd.hwndOwner = hWndSaved;
    return bResult ? IDOK : IDCANCEL;
}

BOOL CPrintDialog::GetDefaults() {
    // The flag is cleared again after the call, so a later DoModal still shows the dialog instead
    // of silently returning the defaults.
    m_pd.Flags |= PD_RETURNDEFAULT;
    const BOOL bResult = ::PrintDlg(&m_pd);
    m_pd.Flags &= ~PD_RETURNDEFAULT;
    return bResult;
}

HDC CPrintDialog::CreatePrinterDC() {
    if (m_pd.hDevNames == NULL)
        return NULL;
    const CString strDriver = GetDriverName(), strDevice = GetDeviceName(), strPort = GetPortName();
    // The DEVMODE is locked only for the length of CreateDC; without settings the driver's
    // defaults are used.
    const DEVMODE* pDevMode = m_pd.hDevMode != NULL ? (const DEVMODE*)::GlobalLock(m_pd.hDevMode) : NULL;
    m_pd.hDC = ::CreateDC(strDriver, strDevice, strPort, pDevMode);
    if (pDevMode != NULL)
        ::GlobalUnlock(m_pd.hDevMode);
    return m_pd.hDC;
}

CString CPrintDialog::GetDevNamesString(WORD DEVNAMES::*pOffset) const {
    CString str;
    if (m_pd.hDevNames == NULL)
        return str;
    const DEVNAMES* pDevNames = (const DEVNAMES*)::GlobalLock(m_pd.hDevNames);
    if (pDevNames != NULL) {
        // The cast makes the offset count characters, not bytes, from the start of the block: an
        // offset of 8 points 8 TCHARs past pDevNames.
        str = (LPCTSTR)pDevNames + pDevNames->*pOffset;
        ::GlobalUnlock(m_pd.hDevNames);
    }
    return str;
}

CString CPrintDialog::GetDeviceName() const { return GetDevNamesString(&DEVNAMES::wDeviceOffset); }
CString CPrintDialog::GetDriverName() const { return GetDevNamesString(&DEVNAMES::wDriverOffset); }
CString CPrintDialog::GetPortName() const { return GetDevNamesString(&DEVNAMES::wOutputOffset); }

int CPrintDialog::GetCopies() const {
    // With PD_USEDEVMODECOPIES the driver keeps the count in the DEVMODE, where a failed lock
    // reads as 1; otherwise nCopies holds it.
    if (m_pd.hDevMode != NULL && (m_pd.Flags & PD_USEDEVMODECOPIES)) {
        const DEVMODE* pDevMode = (const DEVMODE*)::GlobalLock(m_pd.hDevMode);
        const int nCopies = pDevMode != NULL ? pDevMode->dmCopies : 1;
        ::GlobalUnlock(m_pd.hDevMode);
        return nCopies;
    }
    return m_pd.nCopies;
}

// -1 means the user chose no page range.
int CPrintDialog::GetFromPage() const { return PrintRange() ? m_pd.nFromPage : -1; }
int CPrintDialog::GetToPage() const { return PrintRange() ? m_pd.nToPage : -1; }
