// CEditView: a view that is a multi-line edit control ("EDIT"): the control paints, scrolls
// and edits its text itself; the view adds the text limit, the tab stops and the Edit menu's
// Cut, Copy, Paste and Undo with their update state.
#pragma once
#include "cview.h"
#include "cedit.h"

class CCmdUI;

// The standard Edit command ids.
#ifndef ID_EDIT_COPY
#define ID_EDIT_COPY  0xE122
#endif
#ifndef ID_EDIT_CUT
#define ID_EDIT_CUT   0xE123
#endif
#ifndef ID_EDIT_PASTE
#define ID_EDIT_PASTE 0xE125
#endif
#ifndef ID_EDIT_UNDO
#define ID_EDIT_UNDO  0xE12B
#endif

class CEditView : public CView {
    DECLARE_DYNCREATE(CEditView)
public:
    CEditView();

    // The style of a new edit view: a bordered, scrolling, multi-line child that keeps its
    // selection shown while it has no focus.
    static const DWORD dwStyleDefault;

    // The view's window is the edit control: the same object seen as one.
    CEdit& GetEditCtrl() const { return *(CEdit*)this; }
    // Tab stops every nTabStops dialog units (32 by default, eight average characters).
    void SetTabStops(int nTabStops);

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    // The edit control draws itself; nothing is drawn through OnDraw on the screen.
    virtual void OnDraw(CDC* pDC) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg void OnEditCut();
    afx_msg void OnEditCopy();
    afx_msg void OnEditPaste();
    afx_msg void OnEditUndo();
    afx_msg void OnUpdateNeedSel(CCmdUI* pCmdUI);
    afx_msg void OnUpdateNeedClip(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEditUndo(CCmdUI* pCmdUI);

    int m_nTabStops;

    DECLARE_MESSAGE_MAP()
};
