// CSpinButtonCtrl: an up-down control (UPDOWN_CLASS). Its changes reach the parent as
// UDN_DELTAPOS (ON_NOTIFY; a result of 1 refuses the change) and then WM_VSCROLL/WM_HSCROLL.
#pragma once
#include "cwnd.h"
#include <commctrl.h>

class CSpinButtonCtrl : public CWnd {
    DECLARE_DYNAMIC(CSpinButtonCtrl)
public:
    CSpinButtonCtrl() {}
    virtual ~CSpinButtonCtrl();

    // 16-bit positions, as the control's classic messages carry them.
    void SetRange(int nLower, int nUpper) {
        ::SendMessage(m_hWnd, UDM_SETRANGE, 0, MAKELPARAM((short)nUpper, (short)nLower));
    }
    // The previous position.
    int SetPos(int nPos) { return (int)(short)LOWORD(::SendMessage(m_hWnd, UDM_SETPOS, 0, MAKELPARAM((short)nPos, 0))); }
    // The position in the low word; a non-zero high word means the buddy's text was no number
    // inside the range.
    int GetPos() const { return (int)::SendMessage(m_hWnd, UDM_GETPOS, 0, 0); }
    // The previous buddy (possibly a temporary object).
    CWnd* SetBuddy(CWnd* pWndBuddy) {
        return CWnd::FromHandle((HWND)::SendMessage(m_hWnd, UDM_SETBUDDY, (WPARAM)pWndBuddy->GetSafeHwnd(), 0));
    }
};
