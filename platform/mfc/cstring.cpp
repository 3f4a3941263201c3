// CString. The buffer always ends in a terminator; an empty string points at a shared "".
#include "afxwin.h"
#include <string.h>
#include <stdlib.h>

// The one shared terminator that every empty string points at; it is never freed or written.
static TCHAR s_chNil = 0;

CString::CString() : m_pchData(&s_chNil), m_nDataLength(0), m_nAllocLength(0) {}

// Delegating to the default constructor first gives Assign a valid empty state to read.
CString::CString(const CString& s) : CString() {
    Assign(s.m_pchData, s.m_nDataLength);
}

CString::CString(LPCTSTR psz) : CString() {
    if (psz != NULL)
        Assign(psz, lstrlen(psz));
}

CString::~CString() {
    // The shared empty string is never freed.
    if (m_pchData != &s_chNil)
        free(m_pchData);
}

void CString::Reserve(int nLength) {
    if (nLength <= m_nAllocLength)
        return;
    // Reserve keeps the text, copying its terminator too. It grows the buffer to exactly nLength
    // characters plus the terminator and never shrinks it.
    LPTSTR p = static_cast<LPTSTR>(malloc((nLength + 1) * sizeof(TCHAR)));
    if (p == NULL)
        abort();
    memcpy(p, m_pchData, (m_nDataLength + 1) * sizeof(TCHAR));
    if (m_pchData != &s_chNil)
        free(m_pchData);
    m_pchData = p;
    m_nAllocLength = nLength;
}

void CString::Assign(LPCTSTR psz, int nLength) {
    // Self-assignment (s = s) passes the string's own buffer and length, so there is nothing to
    // copy.
    if (psz == m_pchData && nLength == m_nDataLength)
        return;
    if (nLength <= 0) {
        Empty();
        return;
    }
    // The buffer grows only when the text does not fit. A shorter text reuses the buffer in place.
    if (nLength > m_nAllocLength) {
        // psz may point into our own buffer: copy it before the old buffer goes.
        LPTSTR p = static_cast<LPTSTR>(malloc((nLength + 1) * sizeof(TCHAR)));
        if (p == NULL)
            abort();
        memcpy(p, psz, nLength * sizeof(TCHAR));
        if (m_pchData != &s_chNil)
            free(m_pchData);
        m_pchData = p;
        m_nAllocLength = nLength;
    } else {
        // memmove, because psz may overlap our own buffer, for example when a suffix of the string
        // is assigned to it.
        memmove(m_pchData, psz, nLength * sizeof(TCHAR));
    }
    m_pchData[nLength] = 0;
    m_nDataLength = nLength;
}

void CString::Append(LPCTSTR psz, int nLength) {
    if (nLength <= 0)
        return;
    CString keep;
    // Reserve may free a buffer that psz points into. For s = "ab", s += s copies "ab" into keep,
    // grows to 4 characters and gives "abab".
    if (psz >= m_pchData && psz <= m_pchData + m_nDataLength) {
        keep = psz;  // appending a part of ourselves
        psz = keep.m_pchData;
    }
    Reserve(m_nDataLength + nLength);
    memcpy(m_pchData + m_nDataLength, psz, nLength * sizeof(TCHAR));
    m_nDataLength += nLength;
    m_pchData[m_nDataLength] = 0;
}

const CString& CString::operator=(const CString& s) {
    Assign(s.m_pchData, s.m_nDataLength);
    return *this;
}

const CString& CString::operator=(LPCTSTR psz) {
    if (psz == NULL)
        Empty();
    else
        Assign(psz, lstrlen(psz));
    return *this;
}

const CString& CString::operator+=(const CString& s) {
    Append(s.m_pchData, s.m_nDataLength);
    return *this;
}

const CString& CString::operator+=(LPCTSTR psz) {
    if (psz != NULL)
        Append(psz, lstrlen(psz));
    return *this;
}

const CString& CString::operator+=(TCHAR ch) {
    Append(&ch, 1);
    return *this;
}

void CString::Empty() {
    if (m_pchData != &s_chNil)
        free(m_pchData);
    m_pchData = &s_chNil;
    m_nDataLength = 0;
    m_nAllocLength = 0;
}

LPTSTR CString::GetBuffer(int nMinBufLength) {
    // The buffer has room for the larger of the request and the current length, and the current
    // text stays in it.
    Reserve(nMinBufLength > m_nDataLength ? nMinBufLength : m_nDataLength);
    if (m_nAllocLength == 0)
        Reserve(1);  // never hand out the shared empty string
    return m_pchData;
}

void CString::ReleaseBuffer(int nNewLength) {
    // A buffer that GetBuffer handed out is never the shared empty one, so this only happens
    // without a GetBuffer call.
    if (m_pchData == &s_chNil)
        return;
    if (nNewLength < 0)
        nNewLength = lstrlen(m_pchData);
    // A length past the allocation is clamped, so the terminator always lands inside the buffer.
    if (nNewLength > m_nAllocLength)
        nNewLength = m_nAllocLength;
    m_pchData[nNewLength] = 0;
    m_nDataLength = nNewLength;
}

BOOL CString::LoadString(UINT nID) {
    // LoadString gives no length in advance: grow until the text fits with room to spare.
    for (int nSize = 256; nSize <= 65536; nSize *= 2) {
        CString s;
        int n = ::LoadString(AfxGetResourceHandle(), nID, s.GetBuffer(nSize), nSize + 1);
        // A missing or empty resource ends it, and the string is left unchanged.
        if (n <= 0)
            return FALSE;
        if (n < nSize) {
            s.ReleaseBuffer(n);
            *this = s;
            return TRUE;
        }
    }
    return FALSE;
}

CString operator+(const CString& a, const CString& b) {
    CString s(a);
    s += b;
    return s;
}

CString operator+(const CString& a, LPCTSTR b) {
    CString s(a);
    s += b;
    return s;
}

CString operator+(LPCTSTR a, const CString& b) {
    CString s(a);
    s += b;
    return s;
}

// A NULL pointer compares like an empty string. lstrcmp makes the comparison case-sensitive.
bool operator==(const CString& a, LPCTSTR b) { return lstrcmp(a, b ? b : "") == 0; }
bool operator==(LPCTSTR a, const CString& b) { return b == a; }
bool operator==(const CString& a, const CString& b) { return lstrcmp(a, b) == 0; }
bool operator!=(const CString& a, LPCTSTR b) { return !(a == b); }
bool operator!=(const CString& a, const CString& b) { return !(a == b); }
