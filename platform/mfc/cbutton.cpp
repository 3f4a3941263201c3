// CButton.
#include "afxwin.h"

IMPLEMENT_DYNAMIC(CButton, CWnd)

CButton::~CButton() {
    // Destroying the object also destroys its button window.
    DestroyWindow();
}

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    // Creates a window of the system BUTTON class.
    return CWnd::Create("BUTTON", lpszCaption, dwStyle, rect, pParentWnd, nID);
}
