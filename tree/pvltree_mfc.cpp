/*
 * pvltree_mfc.cpp - CPvlTree: run-time class, window-destroying destructor and the text getter.
 */
#include "tree/pvltree_mfc.h"

IMPLEMENT_DYNAMIC(CPvlTree, CWnd)

BEGIN_MESSAGE_MAP(CPvlTree, CWnd)
END_MESSAGE_MAP()

CPvlTree::CPvlTree()
{
}

CPvlTree::~CPvlTree()
{
    DestroyWindow();
}

/* The tree's window procedure is called directly, so the window must really be a tree: its
   class's procedure is the tree's whatever subclassing the window carries. */
static BOOL IsTreeWindow(HWND hwnd)
{
    return hwnd && ::IsWindow(hwnd) &&
           (WNDPROC)::GetClassLongPtr(hwnd, GCLP_WNDPROC) == PvlTree_WindowProc;
}

void CPvlTree::GetText(int index, int column, CString& text)
{
    text.Empty();
    if (!IsTreeWindow(m_hWnd)) return;
    if (PvlTree_WindowProc(m_hWnd, PVLTREEM_SETTEXTCOLUMN, (WPARAM)column, 0) == -1) return;
    LRESULT nLen = PvlTree_WindowProc(m_hWnd, PVLTREEM_GETTEXTLEN, (WPARAM)index, 0);
    if (nLen < 0) return;   /* no such item */
    LPTSTR psz = text.GetBuffer((int)nLen + 1);
    PvlTree_WindowProc(m_hWnd, PVLTREEM_GETTEXT, (WPARAM)index, (LPARAM)psz);
    text.ReleaseBuffer();
}
