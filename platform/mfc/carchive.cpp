// CArchive: the buffer between a document's Serialize and its file.
#include "afxwin.h"

#include <cstring>

// The buffer is at least 128 bytes: a request for 10 gets 128. A caller's buffer is used as given
// and is never freed here; otherwise the archive allocates one and owns it.
CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void* lpBuf)
    : m_pDocument(NULL), m_pFile(pFile), m_nMode(nMode), m_nBufSize(nBufSize < 128 ? 128 : nBufSize),
      m_bUserBuf(lpBuf != NULL) {
    m_lpBufStart = m_bUserBuf ? static_cast<BYTE*>(lpBuf) : new BYTE[m_nBufSize];
    m_lpBufCur = m_lpBufStart;
    // Loading: the buffer is empty until the first read; storing: all of it is free.
    m_lpBufMax = IsLoading() ? m_lpBufStart : m_lpBufStart + m_nBufSize;
}

CArchive::~CArchive() {
    if (m_pFile != NULL) {
        if (m_nMode & bNoFlushOnDelete) {
            Abort();
        } else {
            try {
                Close();
            } catch (CException* e) {
                e->Delete();
                // Close has already cleared m_pFile when its flush throws; Abort also resets the
                // buffer pointers, so no exception leaves the destructor.
                Abort();
            }
        }
    }
    if (!m_bUserBuf)
        delete[] m_lpBufStart;
}

// Moves the unread bytes to the buffer's start and reads the file into the rest. With a 4096-byte
// buffer and 10 unread bytes, up to 4086 more are read. A read of 0 leaves cur equal to max, which
// Read takes as the end of the file.
void CArchive::FillBuffer() {
    const UINT nLeft = (UINT)(m_lpBufMax - m_lpBufCur);
    memmove(m_lpBufStart, m_lpBufCur, nLeft);
    m_lpBufCur = m_lpBufStart;
    m_lpBufMax = m_lpBufStart + nLeft;
    if (m_pFile != NULL)
        m_lpBufMax += m_pFile->Read(m_lpBufMax, (UINT)(m_nBufSize - nLeft));
}

UINT CArchive::Read(void* lpBuf, UINT nMax) {
    if (!IsLoading() || m_pFile == NULL)
        return 0;
    BYTE* pOut = static_cast<BYTE*>(lpBuf);
    UINT nDone = 0;
    // Each pass copies what the buffer holds, refilling it only when empty. For nMax 10 with 4
    // buffered bytes, 4 are copied, then a refill supplies the other 6.
    while (nDone < nMax) {
        if (m_lpBufCur == m_lpBufMax) {
            FillBuffer();
            if (m_lpBufCur == m_lpBufMax)
                break;   // end of the file
        }
        UINT nChunk = (UINT)(m_lpBufMax - m_lpBufCur);
        if (nChunk > nMax - nDone)
            nChunk = nMax - nDone;
        memcpy(pOut + nDone, m_lpBufCur, nChunk);
        m_lpBufCur += nChunk;
        nDone += nChunk;
    }
    return nDone;
}

void CArchive::ReadExactly(void* lpBuf, UINT nCount) {
    // A short read means the file ended inside a value, so this throws instead of returning a
    // partial count.
    if (Read(lpBuf, nCount) != nCount) {
        AfxThrowFileException(CFileException::endOfFile, ERROR_HANDLE_EOF,
                              m_pFile != NULL ? (LPCTSTR)m_pFile->GetFilePath() : NULL);
    }
}

void CArchive::Write(const void* lpBuf, UINT nMax) {
    if (!IsStoring() || m_pFile == NULL)
        return;
    const BYTE* pIn = static_cast<const BYTE*>(lpBuf);
    while (nMax > 0) {
        // Flush resets cur to the start and leaves max at the buffer's end, so after a flush the
        // whole buffer is free again.
        if (m_lpBufCur == m_lpBufMax)
            Flush();
        UINT nChunk = (UINT)(m_lpBufMax - m_lpBufCur);
        if (nChunk > nMax)
            nChunk = nMax;
        memcpy(m_lpBufCur, pIn, nChunk);
        m_lpBufCur += nChunk;
        pIn += nChunk;
        nMax -= nChunk;
    }
}

void CArchive::Flush() {
    if (!IsStoring() || m_pFile == NULL || m_lpBufCur == m_lpBufStart)
        return;
    const UINT nCount = (UINT)(m_lpBufCur - m_lpBufStart);
    // The buffer counts as written even when the write throws: a retry would repeat it.
    m_lpBufCur = m_lpBufStart;
    m_pFile->Write(m_lpBufStart, nCount);
}

void CArchive::Close() {
    if (m_pFile == NULL)
        return;
    try {
        // m_pFile is cleared whether or not the flush throws, so a second Close, or the
        // destructor, does nothing more.
        Flush();
    } catch (...) {
        m_pFile = NULL;
        throw;
    }
    m_pFile = NULL;
}

void CArchive::Abort() {
    m_lpBufCur = m_lpBufStart;
    // Restores the empty state the constructor sets up for the archive's mode.
    m_lpBufMax = IsLoading() ? m_lpBufStart : m_lpBufStart + m_nBufSize;
    m_pFile = NULL;
}

CArchive& CArchive::operator<<(LONG l) {
    // Low byte first: 0x12345678 is stored as 78 56 34 12.
    const BYTE b[4] = {(BYTE)l, (BYTE)(l >> 8), (BYTE)(l >> 16), (BYTE)(l >> 24)};
    Write(b, 4);
    return *this;
}

CArchive& CArchive::operator>>(LONG& l) {
    BYTE b[4];
    ReadExactly(b, 4);
    l = (LONG)((DWORD)b[0] | ((DWORD)b[1] << 8) | ((DWORD)b[2] << 16) | ((DWORD)b[3] << 24));
    return *this;
}

CArchive& CArchive::operator<<(const CString& s) {
    *this << (LONG)s.GetLength();
    // The characters follow the length, with no terminator.
    Write((LPCTSTR)s, (UINT)s.GetLength());
    return *this;
}

CArchive& CArchive::operator>>(CString& s) {
    LONG nLength = 0;
    *this >> nLength;
    // A length the rest of the file cannot hold is a damaged file, not a request for memory.
    DWORD dwLeft = (DWORD)(m_lpBufMax - m_lpBufCur);
    if (m_pFile != NULL)
        dwLeft += m_pFile->GetLength();
    // The bound is the bytes still buffered plus the file's whole length, so a length of -1 or one
    // of 2 billion in a small file throws before any memory is reserved.
    if (nLength < 0 || (DWORD)nLength > dwLeft) {
        AfxThrowFileException(CFileException::invalidFile, ERROR_INVALID_DATA,
                              m_pFile != NULL ? (LPCTSTR)m_pFile->GetFilePath() : NULL);
    }
    LPTSTR p = s.GetBuffer((int)nLength);
    try {
        ReadExactly(p, (UINT)nLength);
    } catch (...) {
        // A failed read leaves the string empty rather than holding part of its characters.
        s.ReleaseBuffer(0);
        throw;
    }
    s.ReleaseBuffer((int)nLength);
    return *this;
}
