// CFile: a file opened by name on a system file handle. Close and Abort may be called any
// number of times (a closed file stays closed); the destructor closes a file still open.
#pragma once
#include "afx.h"

class CFileException;

class CFile : public CObject {
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,      // treated as shareExclusive
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,       // creates the file, emptying one that exists
        modeNoTruncate = 0x2000,   // with modeCreate: an existing file is opened as it is
        typeText = 0x4000,
        typeBinary = 0x8000,
    };

    static const HANDLE hFileNull;

    CFile();
    // Opens the file; throws a CFileException when it cannot be opened.
    CFile(LPCTSTR lpszFileName, UINT nOpenFlags);
    virtual ~CFile();

    // FALSE when the file cannot be opened; then pError (when given) holds the cause, the
    // system error and the name.
    virtual BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = NULL);
    // Closes the file; throws a CFileException when the system reports an error. Nothing
    // happens when the file is closed already.
    virtual void Close();
    // Closes the file and ignores every error; for clean-up after a failure.
    virtual void Abort();

    // Bytes read (fewer than nCount at the end of the file); errors throw.
    virtual UINT Read(void* lpBuf, UINT nCount);
    // Writes all nCount bytes or throws.
    virtual void Write(const void* lpBuf, UINT nCount);
    virtual void Flush();
    virtual DWORD GetLength() const;

    // The full path the file was opened with (kept after Close).
    virtual CString GetFilePath() const { return m_strFileName; }
    // The name without folder.
    virtual CString GetFileName() const;
    virtual void SetFilePath(LPCTSTR lpszNewName);

    static void PASCAL Remove(LPCTSTR lpszFileName);

    HANDLE m_hFile;

protected:
    BOOL m_bCloseOnDelete;
    CString m_strFileName;
};
