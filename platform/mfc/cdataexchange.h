// CDataExchange and the exchange routines a window's DoDataExchange calls: DDX_Text moves a
// value between a member and a control's text, DDX_Control attaches a member object to a
// control, DDV_MaxChars limits and checks a text's length. A failed check tells the user, puts
// the focus on the control and throws a CUserException, which makes UpdateData return FALSE.
#pragma once
#include "afx.h"

#ifndef AFXAPI
#define AFXAPI __stdcall
#endif

class CWnd;

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    // The control nIDC of the window, remembered as the one a failure puts the focus on.
    // A window without that control ends the exchange as failed.
    HWND PrepareCtrl(int nIDC);
    // The same for an edit control, whose text is also selected on a failure.
    HWND PrepareEditCtrl(int nIDC);
    // The user has been told what is wrong: focus to the last prepared control, then the
    // silent exception that ends the exchange.
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate;   // TRUE: controls to members and checks; FALSE: members to controls
    CWnd* m_pDlgWnd;
    HWND m_hWndLastControl;
    BOOL m_bEditLastControl;
};

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
void AFXAPI DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
