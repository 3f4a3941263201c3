// CListBox.
#include "afxwin.h"

// Creates the system list box through CWnd::Create; the destructor destroys its window too.
IMPLEMENT_DYNAMIC(CListBox, CWnd)

CListBox::~CListBox() {
    DestroyWindow();
}

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("LISTBOX", NULL, dwStyle, rect, pParentWnd, nID);
}
