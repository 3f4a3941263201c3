// CEdit.
#include "afxwin.h"

IMPLEMENT_DYNAMIC(CEdit, CWnd)

CEdit::~CEdit() {
    // Destroying the object also destroys its edit control window.
    DestroyWindow();
}

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("EDIT", NULL, dwStyle, rect, pParentWnd, nID);
}
