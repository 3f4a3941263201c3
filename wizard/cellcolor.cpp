// cellcolor.cpp - the in-place colour drop-down of a grid cell.
#include "wizard/cellcolor.h"

#include "wizard/celledit.h"

// Only the control's own focus-loss code is taken. The control also passes on its inner
// combo box's CBN_KILLFOCUS, whose code (4) is the colour button's PVLCOLORN_CUSTOMBUTTON; that
// one comes from the inner combo box, not from this window, so it is never reflected here and
// never read as a click of the button.
BEGIN_MESSAGE_MAP(CCellColor, CPvlColor)
    ON_CONTROL_REFLECT(PVLCOLORN_KILLFOCUS, OnKillFocus)
END_MESSAGE_MAP()

CCellColor::~CCellColor()
{
    DestroyWindow();
}

void CCellColor::OnKillFocus()
{
    SendCancelCell(m_hWnd);
}

BOOL CCellColor::PreTranslateMessage(MSG* pMsg)
{
    HWND hwndCombo = (HWND)SendMessage(PVLCOLORM_GETCOMBOBOX);
    return TakeChoiceOnEnter(m_hWnd, hwndCombo, pMsg) || CPvlColor::PreTranslateMessage(pMsg);
}
