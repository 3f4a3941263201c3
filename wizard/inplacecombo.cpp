// inplacecombo.cpp - the in-place drop-down list of a grid cell.
#include "wizard/inplacecombo.h"

#include "wizard/celledit.h"

BEGIN_MESSAGE_MAP(CInPlaceCombo, CComboBox)
    ON_CONTROL_REFLECT(CBN_KILLFOCUS, OnKillFocus)
END_MESSAGE_MAP()

CInPlaceCombo::~CInPlaceCombo()
{
    // Destroys the window so that it does not outlive the object.
    DestroyWindow();
}

void CInPlaceCombo::OnKillFocus()
{
    // Losing the focus cancels the cell edit.
    SendCancelCell(m_hWnd);
}

BOOL CInPlaceCombo::PreTranslateMessage(MSG* pMsg)
{
    // When TakeChoiceOnEnter handles Enter, the message is consumed and the base class never sees
    // it.
    return TakeChoiceOnEnter(m_hWnd, m_hWnd, pMsg) || CComboBox::PreTranslateMessage(pMsg);
}
