// CString: a character string that owns its buffer (ANSI build: TCHAR is char).
#pragma once
#include <windows.h>

class CString {
public:
    CString();
    CString(const CString& s);
    CString(LPCTSTR psz);
    ~CString();

    const CString& operator=(const CString& s);
    const CString& operator=(LPCTSTR psz);
    const CString& operator+=(const CString& s);
    const CString& operator+=(LPCTSTR psz);
    const CString& operator+=(TCHAR ch);

    operator LPCTSTR() const { return m_pchData; }
    int GetLength() const { return m_nDataLength; }
    BOOL IsEmpty() const { return m_nDataLength == 0; }
    void Empty();

    // A writable buffer of at least nMinBufLength characters plus the terminator; the string's
    // length is unknown until ReleaseBuffer (-1: up to the first terminator).
    LPTSTR GetBuffer(int nMinBufLength);
    void ReleaseBuffer(int nNewLength = -1);

    // The string resource nID of the resource module; FALSE (string unchanged) when missing.
    BOOL LoadString(UINT nID);

    friend CString operator+(const CString& a, const CString& b);
    friend CString operator+(const CString& a, LPCTSTR b);
    friend CString operator+(LPCTSTR a, const CString& b);

private:
    void Assign(LPCTSTR psz, int nLength);
    void Append(LPCTSTR psz, int nLength);
    void Reserve(int nLength);

    LPTSTR m_pchData;
    int m_nDataLength;
    int m_nAllocLength;
};

bool operator==(const CString& a, LPCTSTR b);
bool operator==(LPCTSTR a, const CString& b);
bool operator==(const CString& a, const CString& b);
bool operator!=(const CString& a, LPCTSTR b);
bool operator!=(const CString& a, const CString& b);
