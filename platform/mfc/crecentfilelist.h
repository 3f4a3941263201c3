// CRecentFileList: the most recently used files, newest first, kept in the application's
// profile (section lpszSection, keys made with lpszEntryFormat: "File%d" gives File1, File2..)
// and shown in a menu as "&1 path", "&2 path"... with commands nStart, nStart + 1...
#pragma once
#include "afx.h"
#include <vector>

class CRecentFileList {
public:
    CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize,
                    int nMaxDispLen = 0);
    virtual ~CRecentFileList();

    int GetSize() const { return m_nSize; }
    // Entry nIndex (from 0); an empty string when the list is shorter.
    CString& operator[](int nIndex) { return m_arrNames[nIndex]; }

    // The file goes to the top; a file already listed (compared by full path, without
    // regard to case) moves there; the oldest falls off a full list.
    virtual void Add(LPCTSTR lpszPathName);
    virtual void Remove(int nIndex);
    // From and to the application's profile (entries past the list's end are removed).
    virtual void ReadList();
    virtual void WriteList();

    // The menu text of entry nIndex without its "&n " prefix: the path, ampersands doubled.
    // FALSE for an empty entry.
    BOOL GetDisplayName(CString& strName, int nIndex) const;
    // Puts the entries into the menu in place of the items nStart.. (or the placeholder item
    // nStart, "Recent File", grayed, when the list is empty). hMenu may be the menu bar: the
    // items are looked for in its pop-ups. FALSE when the menu has no such item.
    virtual BOOL UpdateMenu(HMENU hMenu);

protected:
    int m_nSize;
    UINT m_nStart;
    CString m_strSectionName;
    CString m_strEntryFormat;
    int m_nMaxDisplayLength;
    std::vector<CString> m_arrNames;
};
