/*
 * pvlcolor_mfc.cpp - CPvlColor: run-time class, creation and the window-destroying destructor.
 */
#include "color/pvlcolor_mfc.h"

IMPLEMENT_DYNAMIC(CPvlColor, CWnd)

CPvlColor::CPvlColor()
{
}

CPvlColor::~CPvlColor()
{
    /* The combo's inner list box and button go with their control. */
    DestroyWindow();
}

BOOL CPvlColor::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(PVLCOLOR_CLASS_GLOBAL, NULL, dwStyle, rect, pParentWnd, nID, NULL);
}
