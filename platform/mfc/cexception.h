// CException and CUserException. Exceptions are thrown as heap objects (throw new ...)
// and released by the catcher with Delete().
#pragma once
#include "cobject.h"

class CException : public CObject {
    DECLARE_DYNAMIC(CException)
public:
    // The text that describes the error; FALSE when the exception has none.
    virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL);
    // Tells the user about the error in a message box (the text of GetErrorMessage, else the
    // string nMessageID, else a general text); returns the box's answer.
    virtual int ReportError(UINT nType = MB_OK, UINT nMessageID = 0);
    void Delete();
};

// An error the user has been told about already (for example a failed validation): it
// ends the operation silently.
class CUserException : public CException {
    DECLARE_DYNAMIC(CUserException)
};

[[noreturn]] void AfxThrowUserException();
