// CStatic: a static control ("STATIC").
#pragma once
#include "cwnd.h"

// Differs from CWnd only in creating a window of the static class and destroying that window when
// the object goes.
class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
public:
    CStatic() {}
    virtual ~CStatic();
    BOOL Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID = 0xffff);
};
