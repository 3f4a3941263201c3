// CDataExchange, the DDX_/DDV_ routines, and CWnd::UpdateData, which runs a window's
// DoDataExchange inside the exchange's failure boundary.
#include "afxwin.h"
#include "afxstate.h"

#include <limits.h>
#include <stdio.h>

// What the user is told when a control's text does not hold what its member needs.
static const TCHAR s_szParseInt[] = "Please enter an integer.";
static const TCHAR s_szParseUInt[] = "Please enter a positive integer.";
static const TCHAR s_szMaxChars[] = "Please enter no more than %d characters.";

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate),
      m_pDlgWnd(pDlgWnd),
      m_hWndLastControl(NULL),
      m_bEditLastControl(FALSE) {}

HWND CDataExchange::PrepareCtrl(int nIDC) {
    HWND hWndCtrl = m_pDlgWnd != NULL && m_pDlgWnd->m_hWnd != NULL ? ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC) : NULL;
    if (hWndCtrl == NULL) {
        // A program error (the template and the exchange disagree), not a user's: nothing is
        // shown, but the exchange does not pretend to have succeeded.
        OutputDebugStringA("DDX: the window has no control with the identifier asked for\n");
        AfxThrowUserException();
    }
    m_hWndLastControl = hWndCtrl;
    m_bEditLastControl = FALSE;
    return hWndCtrl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) {
    HWND hWndCtrl = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return hWndCtrl;
}

void CDataExchange::Fail() {
    if (m_hWndLastControl != NULL && ::IsWindow(m_hWndLastControl)) {
        ::SetFocus(m_hWndLastControl);
        if (m_bEditLastControl)
            ::SendMessage(m_hWndLastControl, EM_SETSEL, 0, -1);
    }
    AfxThrowUserException();
}

// Sets the control's text only when it differs, so that a refill does not flicker or send
// change notifications for nothing.
static void SetCtrlText(HWND hWndCtrl, LPCTSTR lpszNew) {
    const int nNewLen = lstrlen(lpszNew);
    TCHAR szOld[256];
    if (nNewLen < (int)(sizeof(szOld) / sizeof(TCHAR)) && ::GetWindowTextLength(hWndCtrl) == nNewLen) {
        ::GetWindowText(hWndCtrl, szOld, sizeof(szOld) / sizeof(TCHAR));
        if (lstrcmp(szOld, lpszNew) == 0)
            return;
    }
    ::SetWindowText(hWndCtrl, lpszNew);
}

static CString GetCtrlText(HWND hWndCtrl) {
    CString str;
    const int nLen = ::GetWindowTextLength(hWndCtrl);
    ::GetWindowText(hWndCtrl, str.GetBuffer(nLen), nLen + 1);
    str.ReleaseBuffer();
    return str;
}

// Reads an optionally signed decimal number surrounded by blanks; FALSE for anything else,
// also for a number that does not fit between nMin and nMax.
static BOOL ParseNumber(LPCTSTR psz, BOOL bSigned, LONGLONG nMin, LONGLONG nMax, LONGLONG* pValue) {
    while (*psz == ' ' || *psz == '\t')
        ++psz;
    BOOL bNegative = FALSE;
    if (*psz == '-' || *psz == '+') {
        if (*psz == '-' && !bSigned)
            return FALSE;
        bNegative = *psz == '-';
        ++psz;
    }
    if (*psz < '0' || *psz > '9')
        return FALSE;
    LONGLONG n = 0;
    for (; *psz >= '0' && *psz <= '9'; ++psz) {
        n = n * 10 + (*psz - '0');
        if (n > nMax + 1)   // past any limit: stop before the value itself overflows
            return FALSE;
    }
    while (*psz == ' ' || *psz == '\t')
        ++psz;
    if (*psz != 0)
        return FALSE;
    if (bNegative)
        n = -n;
    if (n < nMin || n > nMax)
        return FALSE;
    *pValue = n;
    return TRUE;
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        LONGLONG n;
        if (!ParseNumber(GetCtrlText(hWndCtrl), TRUE, INT_MIN, INT_MAX, &n)) {
            AfxMessageBox(s_szParseInt, MB_ICONEXCLAMATION);
            pDX->Fail();
        }
        value = (int)n;
    } else {
        TCHAR sz[16];
        wsprintf(sz, "%d", value);
        SetCtrlText(hWndCtrl, sz);
    }
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) {
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        LONGLONG n;
        if (!ParseNumber(GetCtrlText(hWndCtrl), FALSE, 0, UINT_MAX, &n)) {
            AfxMessageBox(s_szParseUInt, MB_ICONEXCLAMATION);
            pDX->Fail();
        }
        value = (UINT)n;
    } else {
        TCHAR sz[16];
        wsprintf(sz, "%u", value);
        SetCtrlText(hWndCtrl, sz);
    }
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = GetCtrlText(hWndCtrl);
    else
        SetCtrlText(hWndCtrl, value);
}

void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    // Bound once: later exchanges (every UpdateData) find the object attached already.
    if (rControl.m_hWnd != NULL)
        return;
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (!rControl.SubclassWindow(hWndCtrl)) {
        // Attached to another object already: a program error; the exchange fails.
        OutputDebugStringA("DDX_Control: the control could not be attached to the object\n");
        AfxThrowUserException();
    }
}

void AFXAPI DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars) {
    // Works on the control the preceding DDX_Text prepared.
    if (pDX->m_bSaveAndValidate) {
        if (value.GetLength() > nChars) {
            TCHAR szPrompt[128];
            wsprintf(szPrompt, s_szMaxChars, nChars);
            AfxMessageBox(szPrompt, MB_ICONEXCLAMATION);
            pDX->Fail();
        }
    } else if (pDX->m_hWndLastControl != NULL && pDX->m_bEditLastControl) {
        ::SendMessage(pDX->m_hWndLastControl, EM_LIMITTEXT, nChars, 0);
    }
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
    if (m_hWnd == NULL)
        return FALSE;
    CDataExchange dx(this, bSaveAndValidate);
    // The controls the exchange fills tell nobody: this window's children's notifications are
    // dropped until it ends (also when it ends by an exception).
    struct Lockout {
        AFX_THREAD_STATE* pState;
        HWND hWndOld;
        explicit Lockout(HWND hWnd) : pState(AfxGetThreadState()), hWndOld(pState->m_hLockoutNotifyWindow) {
            pState->m_hLockoutNotifyWindow = hWnd;
        }
        ~Lockout() { pState->m_hLockoutNotifyWindow = hWndOld; }
    } lockout(m_hWnd);
    try {
        DoDataExchange(&dx);
        return TRUE;
    } catch (CUserException* e) {
        // The user has been told already.
        e->Delete();
    } catch (CException* e) {
        e->ReportError(MB_ICONEXCLAMATION);
        e->Delete();
    }
    return FALSE;
}

void CWnd::DoDataExchange(CDataExchange*) {}
