// CStatic.
#include "afxwin.h"

IMPLEMENT_DYNAMIC(CStatic, CWnd)

CStatic::~CStatic() {
    // Deleting the object also destroys its window.
    DestroyWindow();
}

BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    // The window gets the system's static window class.
    return CWnd::Create("STATIC", lpszText, dwStyle, rect, pParentWnd, nID);
}
