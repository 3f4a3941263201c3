// CFontDialog over the common dialog function ChooseFont.
#include "afxwin.h"
#include "cfontdialog.h"

IMPLEMENT_DYNAMIC(CFontDialog, CDialog)

CFontDialog::CFontDialog(LPLOGFONT lplfInitial, DWORD dwFlags, CDC* pdcPrinter, CWnd* pParentWnd)
    : m_cf(), m_lf() {
    m_pParentWnd = pParentWnd;
    m_cf.lStructSize = sizeof(m_cf);
    m_cf.lpLogFont = &m_lf;
    m_cf.Flags = dwFlags;
    m_cf.hInstance = AfxGetInstanceHandle();
    if (lplfInitial != NULL) {
        m_lf = *lplfInitial;
        m_cf.Flags |= CF_INITTOLOGFONTSTRUCT;
    }
    if (pdcPrinter != NULL)
        m_cf.hDC = pdcPrinter->GetSafeHdc();
}

int CFontDialog::DoModal() {
    HWND hWndOwner = m_cf.hwndOwner != NULL ? m_cf.hwndOwner : GetSystemDialogOwner();
    // The system writes into the LOGFONT it is given only on OK, but the dialog may be
    // cancelled after it showed other fonts: it gets a scratch copy, and m_lf changes only
    // when the user chose a font.
    LOGFONT lfWork = m_lf;
    LPLOGFONT lplfSaved = m_cf.lpLogFont;
    HWND hWndSaved = m_cf.hwndOwner;
    m_cf.lpLogFont = &lfWork;
    m_cf.hwndOwner = hWndOwner;
    const BOOL bResult = ::ChooseFont(&m_cf);
    m_cf.hwndOwner = hWndSaved;
    m_cf.lpLogFont = lplfSaved;
    if (!bResult)
        return IDCANCEL;
    *lplfSaved = lfWork;
    return IDOK;
}

void CFontDialog::GetCurrentFont(LPLOGFONT lplf) const {
    *lplf = *m_cf.lpLogFont;
}
