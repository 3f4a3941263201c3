// CView: a child window of a frame that shows a document. It joins its document while it is
// created (from the CCreateContext its frame passes), paints through OnDraw, hears of
// document changes through OnUpdate and deletes itself when its window is gone.
#pragma once
#include "cwnd.h"

class CDC;
class CDocument;
class CFrameWnd;
class CPrintInfo;
class CPreviewView;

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

    // Before each page is printed or previewed (pInfo set) and before screen drawing
    // (pInfo NULL): the view sets the DC up. While the number of pages is not known (last
    // page 0xFFFF) only page 1 exists unless the view says otherwise (m_bContinuePrinting).
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = NULL);

    // The print command: the whole job on the printer the user chose, with the "Printing"
    // window and its Cancel button. ID_FILE_PRINT_DIRECT prints without the dialog. Derived
    // views map their print commands to these two in their message maps.
    afx_msg void OnFilePrint();
    // Print preview in the view's frame, which shows the pages until the preview is closed.
    afx_msg void OnFilePrintPreview();

protected:
    // The view became (or stopped being) its frame's active view; the active view of the
    // active window takes the focus.
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    // The document changed; by default the whole view is repainted.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    virtual void OnDraw(CDC* pDC) = 0;
    virtual void PostNcDestroy() override;

    // Printing and print preview (cview_print.cpp). OnPreparePrinting decides whether to
    // print at all (FALSE: nothing happens); most views return DoPreparePrinting, which asks
    // the user with the Print dialog (Cancel: FALSE) or, for preview and direct printing,
    // takes the application's printer. Then OnBeginPrinting, per page OnPrepareDC and
    // OnPrint (by default OnDraw) into pInfo->m_rectDraw, and OnEndPrinting.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg LRESULT OnInitialUpdateMessage(WPARAM wParam, LPARAM lParam);

    CDocument* m_pDocument;

    friend class CDocument;
    friend class CFrameWnd;
    friend class CPreviewView;

    DECLARE_MESSAGE_MAP()
};
