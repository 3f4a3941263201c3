// CFileException: causes from system error numbers, throwing, and the text of the error.
#include "afxwin.h"

IMPLEMENT_DYNAMIC(CFileException, CException)

CFileException::CFileException(int cause, LONG lOsError, LPCTSTR lpszFileName)
    : m_cause(cause), m_lOsError(lOsError) {
    if (lpszFileName != NULL)
        m_strFileName = lpszFileName;
}

int PASCAL CFileException::OsErrorToException(LONG lOsError) {
    // Several system errors share one cause: ERROR_FILE_EXISTS and ERROR_ALREADY_EXISTS are
    // reported as accessDenied. Any number not listed, -1 included, becomes generic.
    switch (lOsError) {
    case NO_ERROR:
        return none;
    case ERROR_FILE_NOT_FOUND:
        return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY:
        return badPath;
    case ERROR_TOO_MANY_OPEN_FILES:
        return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return accessDenied;
    case ERROR_INVALID_HANDLE:
        return invalidFile;
    case ERROR_CURRENT_DIRECTORY:
        return removeCurrentDir;
    case ERROR_CANNOT_MAKE:
        return directoryFull;
    case ERROR_SEEK:
    case ERROR_NEGATIVE_SEEK:
        return badSeek;
    case ERROR_CRC:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE:
        return hardIO;
    case ERROR_SHARING_VIOLATION:
        return sharingViolation;
    case ERROR_LOCK_VIOLATION:
        return lockViolation;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return diskFull;
    case ERROR_HANDLE_EOF:
        return endOfFile;
    default:
        return generic;
    }
}

void PASCAL CFileException::ThrowOsError(LONG lOsError, LPCTSTR lpszFileName) {
    // Zero is NO_ERROR; any other value throws, a negative one with cause generic.
    if (lOsError != 0)
        AfxThrowFileException(OsErrorToException(lOsError), lOsError, lpszFileName);
}

// One sentence per cause; %1 is the file name.
static LPCTSTR CauseText(int cause) {
    // The default sentence serves generic and any unlisted cause. Cause none never gets here,
    // because GetErrorMessage returns before asking for a sentence.
    switch (cause) {
    case CFileException::fileNotFound: return "%1 was not found.";
    case CFileException::badPath: return "%1 contains an invalid path.";
    case CFileException::tooManyOpenFiles: return "%1 could not be opened because there are too many open files.";
    case CFileException::accessDenied: return "Access to %1 was denied.";
    case CFileException::invalidFile: return "An invalid file handle was used with %1.";
    case CFileException::removeCurrentDir: return "The current folder cannot be removed (%1).";
    case CFileException::directoryFull: return "%1 could not be created because the folder is full.";
    case CFileException::badSeek: return "A seek failed on %1.";
    case CFileException::hardIO: return "A hardware error was reported while accessing %1.";
    case CFileException::sharingViolation: return "A sharing violation occurred while accessing %1.";
    case CFileException::lockViolation: return "A locking violation occurred while accessing %1.";
    case CFileException::diskFull: return "The disk is full while accessing %1.";
    case CFileException::endOfFile: return "An attempt was made to access %1 past its end.";
    default: return "An unexpected file error occurred while accessing %1.";
    }
}

BOOL CFileException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) {
    if (pnHelpContext != NULL)
        *pnHelpContext = 0;
    // Without a buffer nothing is written. Otherwise the buffer is emptied first, so a FALSE for
    // cause none still leaves a valid empty string.
    if (lpszError == NULL || nMaxError == 0)
        return FALSE;
    *lpszError = 0;
    if (m_cause == none)
        return FALSE;
    // The file name, or "a file" when none was kept, takes the place of %1. For example,
    // fileNotFound on notes.txt gives "notes.txt was not found."
    CString strText = AfxFormatDocString1(CauseText(m_cause), m_strFileName.IsEmpty() ? "a file" : (LPCTSTR)m_strFileName);
    // Longer text is cut to nMaxError - 1 characters plus the terminator, and the result is still
    // TRUE.
    lstrcpyn(lpszError, strText, (int)nMaxError);
    return TRUE;
}

void AFXAPI AfxThrowFileException(int cause, LONG lOsError, LPCTSTR lpszFileName) {
    // The exception is thrown as a pointer to a heap object, so whoever catches it must free it.
    throw new CFileException(cause, lOsError, lpszFileName);
}
