// celledit.cpp - the label editor and the accept and cancel requests of the in-place editors.
#include "wizard/celledit.h"

#include "tree/pvltree.h"

BEGIN_MESSAGE_MAP(CCellEdit, CEdit)
    ON_CONTROL_REFLECT(EN_KILLFOCUS, OnKillFocus)
    ON_MESSAGE(WM_GETDLGCODE, OnGetDlgCode)
    ON_MESSAGE(WM_KEYDOWN, OnKeyDown)
END_MESSAGE_MAP()

CCellEdit::~CCellEdit()
{
    DestroyWindow();
}

// The focus moved on inside the window: the user left the cell, and its text is dropped. The
// focus left the window instead (another program, the Sample, a minimize): the edit stays open
// with its text, caret and selection, and the frame gives it the focus back when the user comes
// back, as a spreadsheet keeps a cell being typed. Losing what was typed because the window
// was left would surprise the user, who did not leave the cell.
void CCellEdit::OnKillFocus()
{
    HWND hwndFocus = ::GetFocus();   // the window taking the focus, already
    if (hwndFocus == NULL || ::GetAncestor(hwndFocus, GA_ROOT) != ::GetAncestor(m_hWnd, GA_ROOT)) return;
    SendCancelCell(m_hWnd);
}

static BOOL IsSingleLine(HWND hwnd)
{
    return (::GetWindowLong(hwnd, GWL_STYLE) & ES_MULTILINE) == 0;
}

// A single-line edit asks for Enter: the tab library's page keys would otherwise take it as
// the sheet's default button (or a click of the page's last focused button).
LRESULT CCellEdit::OnGetDlgCode(WPARAM, LPARAM)
{
    LRESULT code = Default();
    if (IsSingleLine(m_hWnd)) code |= DLGC_WANTALLKEYS;
    return code;
}

LRESULT CCellEdit::OnKeyDown(WPARAM wParam, LPARAM)
{
    if (wParam == VK_RETURN && IsSingleLine(m_hWnd)) {
        SendAcceptCell(m_hWnd);   // the page deletes this object: nothing of it is touched after
        return 0;
    }
    return Default();
}

static void SendToPage(HWND hwndEditor, UINT nCode)
{
    HWND hwndGrid = ::GetParent(hwndEditor);
    if (hwndGrid == NULL) return;
    HWND hwndPage = ::GetParent(hwndGrid);
    if (hwndPage == NULL) return;
    ::SendMessage(hwndPage, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(hwndGrid), nCode), (LPARAM)hwndGrid);
}

void SendAcceptCell(HWND hwndEditor)
{
    SendToPage(hwndEditor, PVLTREEN_ACCEPTCHILD);
}

void SendCancelCell(HWND hwndEditor)
{
    SendToPage(hwndEditor, PVLTREEN_CANCELCHILD);
}

// The drop-downs see the key before the page's dialog keys, which would take Enter for the
// default button and leave the editor open. Escape stays the grid's, which cancels the edit.
BOOL TakeChoiceOnEnter(HWND hwndEditor, HWND hwndCombo, const MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN || pMsg->wParam != VK_RETURN || pMsg->hwnd != hwndCombo) return FALSE;
    if (::SendMessage(hwndCombo, CB_GETDROPPEDSTATE, 0, 0))
        ::SendMessage(hwndCombo, WM_KEYDOWN, VK_RETURN, pMsg->lParam);
    SendAcceptCell(hwndEditor);   // the page deletes the editor: nothing of it is touched after
    return TRUE;
}
