// CEditView: the edit control as a view, its tab stops and the Edit commands.
#include "afxwin.h"
#include "ceditview.h"
#include "ccmdui.h"

IMPLEMENT_DYNCREATE(CEditView, CView)

BEGIN_MESSAGE_MAP(CEditView, CView)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_COMMAND(ID_EDIT_CUT, OnEditCut)
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
    ON_COMMAND(ID_EDIT_UNDO, OnEditUndo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateNeedSel)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateNeedSel)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateNeedClip)
    ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateEditUndo)
END_MESSAGE_MAP()

// The most text the user may type: the edit control's own limit for multi-line controls.
// Text set through WM_SETTEXT is not held to it.
static const UINT EDITVIEW_MAXTEXT = 1024 * 1024 - 1;

const DWORD CEditView::dwStyleDefault = WS_VISIBLE | WS_CHILD | WS_BORDER | WS_HSCROLL |
    WS_VSCROLL | ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_MULTILINE | ES_NOHIDESEL;

CEditView::CEditView() : m_nTabStops(8 * 4) {}

BOOL CEditView::PreCreateWindow(CREATESTRUCT& cs) {
    cs.lpszClass = _T("EDIT");
    if (!CView::PreCreateWindow(cs))
        return FALSE;
    // Edit controls scroll themselves: a view made with scroll bars keeps them.
    cs.style |= ES_MULTILINE | ES_NOHIDESEL;
    return TRUE;
}

int CEditView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    SendMessage(EM_LIMITTEXT, EDITVIEW_MAXTEXT, 0);
    SetTabStops(m_nTabStops);
    return 0;
}

void CEditView::SetTabStops(int nTabStops) {
    m_nTabStops = nTabStops;
    if (m_hWnd != NULL) {
        SendMessage(EM_SETTABSTOPS, 1, (LPARAM)&m_nTabStops);
        Invalidate(TRUE);
    }
}

// CView paints through OnDraw; the edit control must get WM_PAINT itself.
void CEditView::OnPaint() {
    Default();
}

void CEditView::OnDraw(CDC*) {}

void CEditView::OnEditCut() { SendMessage(WM_CUT, 0, 0); }
void CEditView::OnEditCopy() { SendMessage(WM_COPY, 0, 0); }
void CEditView::OnEditPaste() { SendMessage(WM_PASTE, 0, 0); }
void CEditView::OnEditUndo() { SendMessage(EM_UNDO, 0, 0); }

// Cut and Copy need a selection.
void CEditView::OnUpdateNeedSel(CCmdUI* pCmdUI) {
    DWORD nStart = 0, nEnd = 0;
    SendMessage(EM_GETSEL, (WPARAM)&nStart, (LPARAM)&nEnd);
    pCmdUI->Enable(nStart != nEnd);
}

// Paste needs text on the clipboard.
void CEditView::OnUpdateNeedClip(CCmdUI* pCmdUI) {
    pCmdUI->Enable(::IsClipboardFormatAvailable(CF_TEXT));
}

void CEditView::OnUpdateEditUndo(CCmdUI* pCmdUI) {
    pCmdUI->Enable(SendMessage(EM_CANUNDO, 0, 0) != 0);
}
