// CPreviewView: print preview. It takes the place of its frame's view while it lasts: the
// frame's pane and its bars (all but the status bar) are hidden, the preview becomes the pane
// and the active view, and its button bar runs along the top. It shows one or two pages as
// white sheets, drawn by the printing view itself (OnPrepareDC and OnPrint per page, through
// a CPreviewDC on the printer's attributes, so the pages break where printing breaks them),
// fitted to the window or zoomed in two steps, with "Page N" in the status bar. Page Down,
// Page Up and Esc are Next Page, Prev Page and Close, on the page and on its buttons alike.
// Close puts the frame back exactly as it was; the preview then deletes itself.
#pragma once
#include "cview.h"
#include "cdc.h"
#include "cpreviewbar.h"

class CPrintInfo;
class CCmdUI;
class CControlBar;

class CPreviewView : public CView {
    DECLARE_DYNAMIC(CPreviewView)
public:
    CPreviewView();
    virtual ~CPreviewView();

    // Starts previewing pPrintView's pages in pFrame. FALSE when the view declines
    // (OnPreparePrinting) or there is no printer (the user is told); the object is then gone.
    BOOL Begin(CFrameWnd* pFrame, CView* pPrintView);
    // Restores the frame and destroys the preview.
    void End();

    // The first page shown, the pages shown side by side (1 or 2), the zoom step (0: the
    // pages fit the window).
    UINT m_nCurrentPage;
    UINT m_nPages;
    int m_nZoom;
    static const int ZOOM_MAX = 2;

    // Whether the view has page nPage (the view's OnPrepareDC decides).
    BOOL PageExists(UINT nPage);
    // The screen rectangle of the i-th sheet shown (the whole paper).
    RECT GetSheetRect(UINT i) const;

protected:
    virtual void OnDraw(CDC* pDC) override;
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual void PostNcDestroy() override;

    afx_msg void OnPreviewClose();
    afx_msg void OnPreviewPrint();
    afx_msg void OnNextPage();
    afx_msg void OnPrevPage();
    afx_msg void OnNumPageChange();
    afx_msg void OnZoomIn();
    afx_msg void OnZoomOut();
    afx_msg void OnUpdateNextPage(CCmdUI* pCmdUI);
    afx_msg void OnUpdatePrevPage(CCmdUI* pCmdUI);
    afx_msg void OnUpdateNumPageChange(CCmdUI* pCmdUI);
    afx_msg void OnUpdateZoomIn(CCmdUI* pCmdUI);
    afx_msg void OnUpdateZoomOut(CCmdUI* pCmdUI);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnEraseBkgnd(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnKeyDown(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetDlgCode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnScroll(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnEndPreview(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // Pages, zoom and scrolling changed: scroll bars, status text, repaint.
    void Changed();
    void SetCurrentPage(UINT nPage);
    // The pages Next and Prev move by: those shown side by side, one while zoomed in.
    UINT PageStep() const;
    // Screen pixels per printer inch at the current zoom step.
    double PixelsPerInch() const;
    SIZE GetSheetSize() const;
    // Ends the preview once the command that asked for it is over (the button that sent it
    // goes with the bar); bPrint: the view prints afterwards.
    void PostEnd(BOOL bPrint);

    CFrameWnd* m_pFrame;
    CView* m_pPrintView;
    CPrintInfo* m_pPreviewInfo;
    CDC m_dcPrint;              // the printer's DC: the attributes of every page
    CPreviewBar m_wndBar;
    // What the preview changed in the frame, to put back.
    HWND m_hWndOldPane;
    CView* m_pOldActiveView;
    std::vector<HWND> m_hiddenBars;
    POINT m_ptScroll;           // the scroll position while zoomed
    BOOL m_bEnding;
};
