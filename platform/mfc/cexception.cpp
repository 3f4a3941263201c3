// CException and CUserException.
#include "afxwin.h"

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CUserException, CException)

// Shown when an exception carries no text of its own.
static const TCHAR s_szUnexpectedError[] = "An unexpected error occurred; the operation was not completed.";

// The base class has no text. It empties the buffer when it has room and sets the help context to
// 0, so ReportError falls back to the other texts.
BOOL CException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) {
    if (pnHelpContext != NULL)
        *pnHelpContext = 0;
    if (lpszError != NULL && nMaxError > 0)
        *lpszError = 0;
    return FALSE;
}

int CException::ReportError(UINT nType, UINT nMessageID) {
    TCHAR szError[512];
    // The buffer's size in characters is passed, so GetErrorMessage can bound its text to 512
    // characters.
    if (GetErrorMessage(szError, sizeof(szError) / sizeof(TCHAR)))
        return AfxMessageBox(szError, nType);
    if (nMessageID != 0)
        return AfxMessageBox(nMessageID, nType);
    return AfxMessageBox(s_szUnexpectedError, nType);
}

void CException::Delete() {
    delete this;
}

void AfxThrowUserException() {
    // CDocument::ReportSaveLoadException shows nothing for this exception.
    throw new CUserException;
}
