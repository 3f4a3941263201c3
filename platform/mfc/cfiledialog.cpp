// CFileDialog over the common dialog functions.
#include "afxwin.h"

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd)
    : m_ofn(), m_bOpenFileDialog(bOpenFileDialog) {
    m_pParentWnd = pParentWnd;
    m_szFileName[0] = 0;
    m_szFileTitle[0] = 0;
    if (lpszFileName != NULL)
        lstrcpyn(m_szFileName, lpszFileName, MAX_PATH);

    // m_ofn points at this object's own buffers, so the dialog writes the chosen path into
    // m_szFileName and the name into m_szFileTitle, each at most MAX_PATH characters with the
    // terminator; OFN_EXPLORER is added to whatever flags the caller gave.
    m_ofn.lStructSize = sizeof(m_ofn);
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = MAX_PATH;
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = MAX_PATH;
    m_ofn.Flags = dwFlags | OFN_EXPLORER;
    m_ofn.hInstance = AfxGetInstanceHandle();

    if (lpszDefExt != NULL && *lpszDefExt != 0) {
        // The dialog wants the extension without its dot.
        m_strDefExt = lpszDefExt[0] == '.' ? lpszDefExt + 1 : lpszDefExt;
        m_ofn.lpstrDefExt = m_strDefExt;
    }
    if (lpszFilter != NULL && *lpszFilter != 0) {
        m_strFilter = lpszFilter;
        const int nLength = m_strFilter.GetLength();
        // The bars are replaced in place: "Text (*.txt)|*.txt||" becomes name, zero, pattern,
        // zero, zero, and the string's own terminator closes the list.
        LPTSTR p = m_strFilter.GetBuffer(nLength);
        for (int i = 0; i < nLength; ++i) {
            if (p[i] == '|')
                p[i] = 0;
        }
        m_strFilter.ReleaseBuffer(nLength);
        m_ofn.lpstrFilter = m_strFilter;   // the string's own terminator ends the last pair
    }
}

int CFileDialog::DoModal() {
    HWND hWndOwner = m_ofn.hwndOwner != NULL ? m_ofn.hwndOwner : GetSystemDialogOwner();
    // The owner is set only for the call and put back afterwards, so a hwndOwner left NULL picks
    // the current owner again at every DoModal.
    HWND hWndSaved = m_ofn.hwndOwner;
    m_ofn.hwndOwner = hWndOwner;
    const BOOL bResult = m_bOpenFileDialog ? ::GetOpenFileName(&m_ofn) : ::GetSaveFileName(&m_ofn);
    m_ofn.hwndOwner = hWndSaved;
    return bResult ? IDOK : IDCANCEL;
}

CString CFileDialog::GetPathName() const {
    return CString(m_ofn.lpstrFile);
}

CString CFileDialog::GetFileName() const {
    LPCTSTR pszPath = m_ofn.lpstrFile;
    // nFileOffset counts from the start of the path, as in "C:\docs\a.txt" with offset 8 giving
    // "a.txt"; an offset of zero or past the end falls back to the scan below.
    if (m_ofn.nFileOffset > 0 && m_ofn.nFileOffset < lstrlen(pszPath))
        return CString(pszPath + m_ofn.nFileOffset);
    LPCTSTR pszName = pszPath;
    // The last backslash, slash or colon wins: "C:a.txt" gives "a.txt", and a path ending in a
    // separator gives an empty name.
    for (LPCTSTR p = pszPath; *p != 0; ++p) {
        if (*p == '\\' || *p == '/' || *p == ':')
            pszName = p + 1;
    }
    return CString(pszName);
}

CString CFileDialog::GetFileExt() const {
    CString strName = GetFileName();
    // Only the file name is searched, so a dot in a folder is not found; the last dot wins, so
    // "a.tar.gz" gives "gz", and a name without a dot gives an empty string.
    LPCTSTR pszDot = strrchr(strName, '.');
    return CString(pszDot != NULL ? pszDot + 1 : "");
}

CString CFileDialog::GetFileTitle() const {
    CString strName = GetFileName();
    LPCTSTR pszDot = strrchr(strName, '.');
    if (pszDot == NULL)
        return strName;
    // For "a.tar.gz" the length is 5, and lstrcpyn copies those 5 characters plus the terminator,
    // giving "a.tar".
    const int nLength = (int)(pszDot - (LPCTSTR)strName);
    CString strTitle;
    lstrcpyn(strTitle.GetBuffer(nLength), strName, nLength + 1);
    strTitle.ReleaseBuffer(nLength);
    return strTitle;
}
