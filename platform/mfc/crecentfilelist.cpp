// CRecentFileList: the recent-file list of the application's profile and of its menu.
#include "afxwin.h"

#include <cstdio>

CRecentFileList::CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize,
                                 int nMaxDispLen)
    : m_nSize(nSize < 1 ? 1 : (nSize > 16 ? 16 : nSize)), m_nStart(nStart), m_strSectionName(lpszSection),
      m_strEntryFormat(lpszEntryFormat), m_nMaxDisplayLength(nMaxDispLen), m_arrNames(m_nSize) {}

CRecentFileList::~CRecentFileList() {}

// The path as the list keeps it: full, so one file never shows up twice.
static CString FullPath(LPCTSTR lpszPathName) {
    TCHAR szPath[MAX_PATH];
    DWORD n = ::GetFullPathName(lpszPathName, MAX_PATH, szPath, NULL);
    if (n == 0 || n >= MAX_PATH)
        return CString(lpszPathName);
    return CString(szPath);
}

void CRecentFileList::Add(LPCTSTR lpszPathName) {
    if (lpszPathName == NULL || *lpszPathName == 0)
        return;
    CString strPath = FullPath(lpszPathName);
    // The entry found (or the last one, which falls off) is where the shift down ends.
    int nFound = m_nSize - 1;
    for (int i = 0; i < m_nSize; ++i) {
        if (lstrcmpi(m_arrNames[i], strPath) == 0) {
            nFound = i;
            break;
        }
    }
    for (int i = nFound; i > 0; --i)
        m_arrNames[i] = m_arrNames[i - 1];
    m_arrNames[0] = strPath;
}

void CRecentFileList::Remove(int nIndex) {
    if (nIndex < 0 || nIndex >= m_nSize)
        return;
    for (int i = nIndex; i < m_nSize - 1; ++i)
        m_arrNames[i] = m_arrNames[i + 1];
    m_arrNames[m_nSize - 1].Empty();
}

static CString EntryName(const CString& strFormat, int nIndex) {
    TCHAR szEntry[64];
    snprintf(szEntry, sizeof(szEntry), strFormat, nIndex + 1);
    return CString(szEntry);
}

void CRecentFileList::ReadList() {
    CWinApp* pApp = AfxGetApp();
    if (pApp == NULL)
        return;
    // Gaps in the profile (a File2 without File1) do not leave empty entries in the list.
    int nTo = 0;
    for (int i = 0; i < m_nSize; ++i) {
        CString strName = pApp->GetProfileString(m_strSectionName, EntryName(m_strEntryFormat, i), "");
        if (!strName.IsEmpty())
            m_arrNames[nTo++] = strName;
    }
    for (; nTo < m_nSize; ++nTo)
        m_arrNames[nTo].Empty();
}

void CRecentFileList::WriteList() {
    CWinApp* pApp = AfxGetApp();
    if (pApp == NULL)
        return;
    for (int i = 0; i < m_nSize; ++i) {
        const CString strEntry = EntryName(m_strEntryFormat, i);
        pApp->WriteProfileString(m_strSectionName, strEntry, m_arrNames[i].IsEmpty() ? NULL : (LPCTSTR)m_arrNames[i]);
    }
}

BOOL CRecentFileList::GetDisplayName(CString& strName, int nIndex) const {
    strName.Empty();
    if (nIndex < 0 || nIndex >= m_nSize || m_arrNames[nIndex].IsEmpty())
        return FALSE;
    for (LPCTSTR p = m_arrNames[nIndex]; *p != 0; ++p) {
        if (*p == '&')
            strName += '&';
        strName += *p;
    }
    return TRUE;
}

// The pop-up (hMenu itself or one below it) holding an item with a command in [nFirst, nLast].
static HMENU FindMenuWithItem(HMENU hMenu, UINT nFirst, UINT nLast, int* pnPos) {
    const int nCount = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nCount; ++i) {
        HMENU hSub = ::GetSubMenu(hMenu, i);
        if (hSub != NULL) {
            if (HMENU hFound = FindMenuWithItem(hSub, nFirst, nLast, pnPos))
                return hFound;
            continue;
        }
        const UINT nID = ::GetMenuItemID(hMenu, i);
        if (nID >= nFirst && nID <= nLast) {
            *pnPos = i;
            return hMenu;
        }
    }
    return NULL;
}

BOOL CRecentFileList::UpdateMenu(HMENU hMenu) {
    if (hMenu == NULL || !::IsMenu(hMenu))
        return FALSE;
    const UINT nLast = m_nStart + 15;   // room for the longest list
    int nPos = 0;
    HMENU hPopup = FindMenuWithItem(hMenu, m_nStart, nLast, &nPos);
    if (hPopup == NULL)
        return FALSE;
    // The placeholder's text (the program's own) comes back when the list is empty again.
    CString strPlaceholder;
    if (::GetMenuItemID(hPopup, nPos) == m_nStart && ::GetMenuItemCount(hPopup) > nPos) {
        TCHAR szText[256] = "";
        ::GetMenuString(hPopup, nPos, szText, 256, MF_BYPOSITION);
        if (szText[0] != '&' || szText[1] < '1' || szText[1] > '9' || szText[2] != ' ')
            strPlaceholder = szText;
    }
    if (strPlaceholder.IsEmpty())
        strPlaceholder = AfxLoadDocString(AFX_IDS_RECENT_FILE);

    // Every item of the list's range goes, then the entries come in at the same place.
    for (int i = ::GetMenuItemCount(hPopup) - 1; i >= 0; --i) {
        const UINT nID = ::GetMenuItemID(hPopup, i);
        if (::GetSubMenu(hPopup, i) == NULL && nID >= m_nStart && nID <= nLast)
            ::DeleteMenu(hPopup, i, MF_BYPOSITION);
    }
    int nInserted = 0;
    for (int i = 0; i < m_nSize; ++i) {
        CString strName;
        if (!GetDisplayName(strName, i))
            continue;
        TCHAR szPrefix[16];
        // Entries 1 to 9 have their digit as mnemonic; the tenth has 0.
        snprintf(szPrefix, sizeof(szPrefix), "&%d ", (nInserted + 1) % 10);
        CString strText = CString(szPrefix) + strName;
        ::InsertMenu(hPopup, nPos + nInserted, MF_BYPOSITION | MF_STRING, m_nStart + nInserted, strText);
        ++nInserted;
    }
    if (nInserted == 0)
        ::InsertMenu(hPopup, nPos, MF_BYPOSITION | MF_STRING | MF_GRAYED, m_nStart, strPlaceholder);
    return TRUE;
}
