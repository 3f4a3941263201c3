// CFileException: a file that could not be opened, read, written or closed. It carries the
// cause (one of the values below, the same whatever system the program runs on), the
// system's own error number and the name of the file.
#pragma once
#include "cexception.h"
#include "cstring.h"

class CFileException : public CException {
    DECLARE_DYNAMIC(CFileException)
public:
    enum {
        none,
        generic,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile,
    };

    explicit CFileException(int cause = none, LONG lOsError = -1, LPCTSTR lpszFileName = NULL);

    int m_cause;
    LONG m_lOsError;         // GetLastError's value, -1 when there is none
    CString m_strFileName;

    // The cause a system error number stands for (generic for the ones without a cause).
    static int PASCAL OsErrorToException(LONG lOsError);
    // Throws a CFileException for a system error; no error (0) throws nothing.
    static void PASCAL ThrowOsError(LONG lOsError, LPCTSTR lpszFileName = NULL);

    // A sentence naming the file and what went wrong; FALSE for cause none.
    virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) override;
};

[[noreturn]] void AFXAPI AfxThrowFileException(int cause, LONG lOsError = -1, LPCTSTR lpszFileName = NULL);
