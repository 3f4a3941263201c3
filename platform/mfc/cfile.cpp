// CFile on the system's file handles.
#include "afxwin.h"

IMPLEMENT_DYNAMIC(CFile, CObject)

const HANDLE CFile::hFileNull = INVALID_HANDLE_VALUE;

// A new object holds no file and closes nothing when it is deleted.
CFile::CFile() : m_hFile(hFileNull), m_bCloseOnDelete(FALSE) {}

CFile::CFile(LPCTSTR lpszFileName, UINT nOpenFlags) : m_hFile(hFileNull), m_bCloseOnDelete(FALSE) {
    CFileException e;
    // A failed open becomes a thrown CFileException with the same cause, OS error and full path.
    if (!Open(lpszFileName, nOpenFlags, &e))
        AfxThrowFileException(e.m_cause, e.m_lOsError, e.m_strFileName);
}

CFile::~CFile() {
    // A destructor must not throw: errors of the last close are dropped.
    if (m_hFile != hFileNull && m_bCloseOnDelete)
        Abort();
}

BOOL CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
    if (m_hFile != hFileNull)
        Abort();   // an object reused for another file lets go of the old one

    // The full path is what GetFilePath reports, also in the error.
    TCHAR szPath[MAX_PATH];
    LPTSTR pszFilePart = NULL;
    // A NULL name gives an empty path, and the CreateFile call below then fails.
    DWORD n = lpszFileName != NULL ? ::GetFullPathName(lpszFileName, MAX_PATH, szPath, &pszFilePart) : 0;
    if (n == 0 || n >= MAX_PATH)
        lstrcpyn(szPath, lpszFileName != NULL ? lpszFileName : "", MAX_PATH);
    m_strFileName = szPath;

    DWORD dwAccess = 0;
    // The low two bits select the access. Any value other than the three modes fails with generic
    // and ERROR_INVALID_PARAMETER, without touching the disk.
    switch (nOpenFlags & 3) {
    case modeRead: dwAccess = GENERIC_READ; break;
    case modeWrite: dwAccess = GENERIC_WRITE; break;
    case modeReadWrite: dwAccess = GENERIC_READ | GENERIC_WRITE; break;
    default:
        if (pError != NULL) {
            pError->m_cause = CFileException::generic;
            pError->m_lOsError = ERROR_INVALID_PARAMETER;
            pError->m_strFileName = m_strFileName;
        }
        return FALSE;
    }
    DWORD dwShare = 0;
    // Bits 0x70 select what others may do with the file. For example, shareDenyWrite lets them
    // read only.
    switch (nOpenFlags & 0x70) {
    case shareDenyWrite: dwShare = FILE_SHARE_READ; break;
    case shareDenyRead: dwShare = FILE_SHARE_WRITE; break;
    case shareDenyNone: dwShare = FILE_SHARE_READ | FILE_SHARE_WRITE; break;
    default: dwShare = 0; break;   // shareExclusive and shareCompat
    }
    // The handle is inherited by child processes unless modeNoInherit is given.
    SECURITY_ATTRIBUTES sa = {sizeof(sa), NULL, (nOpenFlags & modeNoInherit) == 0};
    DWORD dwCreate = OPEN_EXISTING;
    // Without modeCreate the file must already exist. modeCreate alone creates the file or empties
    // it, and adding modeNoTruncate keeps an existing file's contents.
    if (nOpenFlags & modeCreate)
        dwCreate = (nOpenFlags & modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;

    HANDLE hFile = ::CreateFile(szPath, dwAccess, dwShare, &sa, dwCreate, FILE_ATTRIBUTE_NORMAL, NULL);
    if (hFile == INVALID_HANDLE_VALUE) {
        if (pError != NULL) {
            pError->m_lOsError = (LONG)::GetLastError();
            // The cause is derived from the system error, so ReportSaveLoadException can pick a
            // matching prompt.
            pError->m_cause = CFileException::OsErrorToException(pError->m_lOsError);
            pError->m_strFileName = m_strFileName;
        }
        return FALSE;
    }
    m_hFile = hFile;
    m_bCloseOnDelete = TRUE;
    return TRUE;
}

void CFile::Close() {
    if (m_hFile == hFileNull)
        return;
    HANDLE hFile = m_hFile;
    // Closed from here on, even when the system reports an error for it.
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    // The throw comes after the state is cleared, so the object never keeps a handle that has been
    // closed.
    if (!::CloseHandle(hFile))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
}

// Errors from CloseHandle are ignored, so Abort never throws. Destructors and failure paths rely
// on this.
void CFile::Abort() {
    if (m_hFile == hFileNull)
        return;
    ::CloseHandle(m_hFile);
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
}

UINT CFile::Read(void* lpBuf, UINT nCount) {
    // A zero count returns 0 before the handle is checked, so it succeeds even on a closed file.
    if (nCount == 0)
        return 0;
    if (m_hFile == hFileNull)
        AfxThrowFileException(CFileException::invalidFile, ERROR_INVALID_HANDLE, m_strFileName);
    DWORD dwRead = 0;
    if (!::ReadFile(m_hFile, lpBuf, nCount, &dwRead, NULL))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
    // The bytes actually read, which may be fewer than nCount near the end of the file and 0 at
    // the end. Neither case throws.
    return (UINT)dwRead;
}

void CFile::Write(const void* lpBuf, UINT nCount) {
    if (nCount == 0)
        return;
    if (m_hFile == hFileNull)
        AfxThrowFileException(CFileException::invalidFile, ERROR_INVALID_HANDLE, m_strFileName);
    DWORD dwWritten = 0;
    if (!::WriteFile(m_hFile, lpBuf, nCount, &dwWritten, NULL))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
    // A short write is reported as a full disk.
    if (dwWritten != nCount)
        AfxThrowFileException(CFileException::diskFull, ERROR_DISK_FULL, m_strFileName);
}

void CFile::Flush() {
    if (m_hFile != hFileNull && !::FlushFileBuffers(m_hFile))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
}

// A closed file gives 0. Only the low 32 bits of the size are read, and INVALID_FILE_SIZE is also
// a real size, so GetLastError decides whether it is an error.
DWORD CFile::GetLength() const {
    if (m_hFile == hFileNull)
        return 0;
    DWORD dwLength = ::GetFileSize(m_hFile, NULL);
    if (dwLength == INVALID_FILE_SIZE && ::GetLastError() != NO_ERROR)
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
    return dwLength;
}

// The same rule as the title in SetPathName: "C:\a\b.txt" gives "b.txt".
CString CFile::GetFileName() const {
    LPCTSTR pszName = m_strFileName;
    for (LPCTSTR p = pszName; *p != 0; ++p) {
        if (*p == '\\' || *p == '/' || *p == ':')
            pszName = p + 1;
    }
    return CString(pszName);
}

// Only the recorded name changes; an open handle stays on its file.
void CFile::SetFilePath(LPCTSTR lpszNewName) {
    m_strFileName = lpszNewName;
}

void PASCAL CFile::Remove(LPCTSTR lpszFileName) {
    // Failure throws with the given name, not a full path.
    if (!::DeleteFile(lpszFileName))
        CFileException::ThrowOsError((LONG)::GetLastError(), lpszFileName);
}
