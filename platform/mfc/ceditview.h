// CEditView: a view that is a multi-line edit control ("EDIT"): the control paints, scrolls
// and edits its text itself; the view adds the text limit, the tab stops, the Edit menu's
// Cut, Copy, Paste and Undo with their update state, and printing.
//
// Printing puts the text's lines into the page rectangle one under the other, in the view's
// font scaled from the screen to the printer, with the view's tab stops. A line wider than
// the rectangle goes on on the next line, broken after its last blank that fits (or, with
// no blank, after the last character that fits): paper cannot scroll sideways, and nothing
// of the text is left off. Each page starts where the one before ended, also when
// a derived view's OnPrint makes the rectangle smaller (a header), and also when preview
// shows the pages out of order: the pages before are measured first.
#pragma once
#include "cview.h"
#include "cedit.h"
#include "cfont.h"
#include <vector>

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
    // A page exists while there is text left for it.
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = NULL) override;

protected:
    // The printer's font (from the view's font) and the first page.
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    // The text of page m_nCurPage into pInfo->m_rectDraw.
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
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

private:
    // Prints the lines from text index nIndex on into rect; the index after the last line
    // that fitted comes back (it may be inside a line that was broken).
    UINT PrintInsideRect(CDC* pDC, const RECT& rect, UINT nIndex, const CString& strText);
    // Measures the pages before pInfo's current page until its start is known (or the text
    // ends first).
    void PaginateTo(CDC* pDC, CPrintInfo* pInfo);

    CFont m_fontPrinter;
    // The text index each page starts at (page 1 at 0); a page is listed once the one before
    // has been printed or measured and left text over.
    std::vector<UINT> m_aPageStart;
};
