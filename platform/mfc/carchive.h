// CArchive: a buffered stream over a CFile for a document's Serialize, either loading or
// storing. Close writes out what a storing archive still holds and lets go of the file
// (which stays open: its owner closes it); Close and Abort may be repeated.
#pragma once
#include "afx.h"

class CFile;
class CDocument;

class CArchive {
public:
    enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2 };

    // nBufSize: bytes gathered before the file is read or written (at least 128).
    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = NULL);
    // Flushes a storing archive that was not closed, unless bNoFlushOnDelete; errors of that
    // last flush are dropped.
    ~CArchive();

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    // The file, NULL after Close or Abort.
    CFile* GetFile() const { return m_pFile; }
    int GetBufferSize() const { return m_nBufSize; }

    // Bytes read: fewer than nMax at the end of the file.
    UINT Read(void* lpBuf, UINT nMax);
    void Write(const void* lpBuf, UINT nMax);
    // A storing archive writes its buffer to the file.
    void Flush();
    void Close();
    // Lets go of the file without writing anything more.
    void Abort();

    // Numbers in little-endian order; a string as its length (32 bits) and its characters.
    // Reading past the end throws a CFileException (endOfFile).
    CArchive& operator<<(LONG l);
    CArchive& operator>>(LONG& l);
    CArchive& operator<<(const CString& s);
    CArchive& operator>>(CString& s);

    CDocument* m_pDocument;   // the document being serialized

private:
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;
    void FillBuffer();
    void ReadExactly(void* lpBuf, UINT nCount);

    CFile* m_pFile;
    UINT m_nMode;
    int m_nBufSize;
    BYTE* m_lpBufStart;
    BYTE* m_lpBufCur;
    BYTE* m_lpBufMax;
    BOOL m_bUserBuf;
};
