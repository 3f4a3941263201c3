// CView: a child window of a frame that shows a document. It joins its document while it is
// created (from the CCreateContext its frame passes), paints through OnDraw, hears of
// document changes through OnUpdate and deletes itself when its window is gone.
#pragma once
#include "cwnd.h"

class CDC;
class CDocument;
class CFrameWnd;

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
protected:
    CView();

public:
    // Leaves its document.
    virtual ~CView();

    CDocument* GetDocument() const { return m_pDocument; }
    // The nearest ancestor that is a frame window; NULL when there is none.
    CFrameWnd* GetParentFrame() const;

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Commands go to the view first, then to its document.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // After the frame and its views exist, and after every new document (WM_INITIALUPDATE).
    virtual void OnInitialUpdate();

protected:
    // The view became (or stopped being) its frame's active view; the active view of the
    // active window takes the focus.
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    // The document changed; by default the whole view is repainted.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    virtual void OnDraw(CDC* pDC) = 0;
    virtual void PostNcDestroy() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg LRESULT OnInitialUpdateMessage(WPARAM wParam, LPARAM lParam);

    CDocument* m_pDocument;

    friend class CDocument;
    friend class CFrameWnd;

    DECLARE_MESSAGE_MAP()
};
