// celledit.cpp - the label editor and the cancel request the in-place editors share.
#include "wizard/celledit.h"

#include "tree/pvltree.h"

BEGIN_MESSAGE_MAP(CCellEdit, CEdit)
    ON_CONTROL_REFLECT(EN_KILLFOCUS, OnKillFocus)
END_MESSAGE_MAP()

CCellEdit::~CCellEdit()
{
    DestroyWindow();
}

void CCellEdit::OnKillFocus()
{
    SendCancelCell(m_hWnd);
}

void SendCancelCell(HWND hwndEditor)
{
    HWND hwndGrid = ::GetParent(hwndEditor);
    if (hwndGrid == NULL) return;
    HWND hwndPage = ::GetParent(hwndGrid);
    if (hwndPage == NULL) return;
    ::SendMessage(hwndPage, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(hwndGrid), PVLTREEN_CANCELCHILD),
                  (LPARAM)hwndGrid);
}
