// CPreviewView: taking over the frame, the sheets and their pages, paging, zoom, scrolling,
// and giving the frame back.
#include "afxwin.h"
#include "afxext.h"
#include "ccmdui.h"
#include "afxstate.h"
#include "cprintinfo.h"
#include "cprintdialog.h"
#include "cpreviewdc.h"
#include "cpreviewview.h"

IMPLEMENT_DYNAMIC(CPreviewView, CView)

// Ends the preview after the command that asked for it (wParam: print afterwards).
static const UINT WM_PREVIEW_END = 0x0370;
// The frame's own pane while the preview is the pane.
static const UINT AFX_IDW_PANE_SAVE = AFX_IDW_PANE_FIRST + 0xFF;
// Screen pixels around the sheets and between them; the width of a sheet's shadow.
static const int SHEET_MARGIN = 8;
static const int SHADOW_WIDTH = 3;
// Pixels one click on a scroll arrow moves the view in OnScroll.
static const int SCROLL_LINE = 16;

// The page's keys, each a button's command.
static const struct {
    // A virtual-key code, compared with WM_KEYDOWN's wParam.
    UINT nChar;
    UINT nID;
} s_pageKeys[] = {
    {VK_NEXT, AFX_ID_PREVIEW_NEXT},
    {VK_PRIOR, AFX_ID_PREVIEW_PREV},
    {VK_ESCAPE, AFX_ID_PREVIEW_CLOSE},
};

// The command of a page key; 0 for any other key.
static UINT PageKeyCommand(WPARAM nChar) {
    for (const auto& key : s_pageKeys) {
        if (key.nChar == nChar)
            return key.nID;
    }
    return 0;
}

BEGIN_MESSAGE_MAP(CPreviewView, CView)
    ON_WM_SIZE()
    ON_MESSAGE(WM_ERASEBKGND, OnEraseBkgnd)
    ON_MESSAGE(WM_KEYDOWN, OnKeyDown)
    ON_MESSAGE(WM_GETDLGCODE, OnGetDlgCode)
    ON_MESSAGE(WM_HSCROLL, OnScroll)
    ON_MESSAGE(WM_VSCROLL, OnScroll)
    ON_MESSAGE(WM_PREVIEW_END, OnEndPreview)
    ON_COMMAND(AFX_ID_PREVIEW_CLOSE, OnPreviewClose)
    ON_COMMAND(AFX_ID_PREVIEW_PRINT, OnPreviewPrint)
    ON_COMMAND(AFX_ID_PREVIEW_NEXT, OnNextPage)
    ON_COMMAND(AFX_ID_PREVIEW_PREV, OnPrevPage)
    ON_COMMAND(AFX_ID_PREVIEW_NUMPAGE, OnNumPageChange)
    ON_COMMAND(AFX_ID_PREVIEW_ZOOMIN, OnZoomIn)
    ON_COMMAND(AFX_ID_PREVIEW_ZOOMOUT, OnZoomOut)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_NEXT, OnUpdateNextPage)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_PREV, OnUpdatePrevPage)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_NUMPAGE, OnUpdateNumPageChange)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_ZOOMIN, OnUpdateZoomIn)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_ZOOMOUT, OnUpdateZoomOut)
END_MESSAGE_MAP()

CPreviewView::CPreviewView()
    : m_nCurrentPage(1), m_nPages(1), m_nZoom(0), m_pFrame(NULL), m_pPrintView(NULL), m_pPreviewInfo(NULL),
      m_hWndOldPane(NULL), m_pOldActiveView(NULL), m_ptScroll(), m_bEnding(FALSE) {}

// Reached through PostNcDestroy once the window is destroyed, or directly from Begin and End when
// there is no window; m_pPreviewInfo, made in Begin, goes with the object.
CPreviewView::~CPreviewView() {
    m_dcPrint.Detach();   // the print information deletes the printer's DC
    delete m_pPreviewInfo;
}

// The object owns itself: destroying its window deletes it, so nothing may use a pointer to it
// after DestroyWindow.
void CPreviewView::PostNcDestroy() {
    delete this;
}

// On every FALSE return this object has already been deleted, so the caller must not touch it; on
// TRUE it lives until End.
BOOL CPreviewView::Begin(CFrameWnd* pFrame, CView* pPrintView) {
    m_pFrame = pFrame;
    m_pPrintView = pPrintView;
    m_pPreviewInfo = new CPrintInfo;
    m_pPreviewInfo->m_bPreview = TRUE;
    // The view may refuse; nothing in the frame is changed yet, so deleting is the whole cleanup.
    if (!pPrintView->OnPreparePrinting(m_pPreviewInfo)) {
        delete this;
        return FALSE;
    }
    // When OnPreparePrinting left no printer DC, DoPreparePrinting is tried for one; the message
    // box after the delete uses no member.
    if (m_pPreviewInfo->m_pPD->m_pd.hDC == NULL && !pPrintView->DoPreparePrinting(m_pPreviewInfo)) {
        delete this;
        AfxMessageBox(AfxLoadDocString(AFX_IDP_FAILED_TO_START_PRINT), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    // The DC stays owned by the print information; the destructor only detaches it.
    m_dcPrint.Attach(m_pPreviewInfo->m_pPD->m_pd.hDC);
    m_dcPrint.m_bPrinting = TRUE;
    m_nCurrentPage = m_pPreviewInfo->GetMinPage();
    // Any preview page count other than 2 is shown as one page.
    m_nPages = m_pPreviewInfo->m_nNumPreviewPages == 2 ? 2 : 1;
    // Paired with OnEndPrinting in End, which also runs when the window or bar below cannot be
    // made.
    pPrintView->OnBeginPrinting(&m_dcPrint, m_pPreviewInfo);

    // The frame's pane and bars step aside (the status bar stays for the page counter).
    m_pOldActiveView = pFrame->GetActiveView();
    // The old pane keeps its window but takes AFX_IDW_PANE_SAVE as its id, so a lookup of
    // AFX_IDW_PANE_FIRST finds the preview instead; End gives the id back.
    m_hWndOldPane = ::GetDlgItem(pFrame->m_hWnd, AFX_IDW_PANE_FIRST);
    if (m_hWndOldPane != NULL) {
        ::ShowWindow(m_hWndOldPane, SW_HIDE);
        ::SetWindowLongPtr(m_hWndOldPane, GWLP_ID, AFX_IDW_PANE_SAVE);
    }
    // Only visible bars with permanent objects that are control bars but not status bars are
    // hidden and remembered, so End shows just those again; the preview bar is made after this
    // loop and is not among them.
    for (HWND hWnd = ::GetWindow(pFrame->m_hWnd, GW_CHILD); hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        if (pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CControlBar)) && !pWnd->IsKindOf(RUNTIME_CLASS(CStatusBar)) &&
            pWnd->IsWindowVisible()) {
            m_hiddenBars.push_back(hWnd);
            ::ShowWindow(hWnd, SW_HIDE);
        }
    }
    const RECT rcEmpty = {0, 0, 0, 0};
    if (!Create(NULL, NULL, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_HSCROLL | WS_VSCROLL, rcEmpty, pFrame,
                AFX_IDW_PANE_FIRST) ||
        !m_wndBar.Create(pFrame)) {
        // End undoes the steps above and deletes this object, whether or not its window was
        // created.
        End();
        return FALSE;
    }
    // As the active view, the preview is where the frame's commands and their update handlers
    // arrive, the bar's buttons included.
    pFrame->SetActiveView(this, FALSE);
    pFrame->RecalcLayout();
    // Changed needs the window and its laid-out client size, so it follows RecalcLayout.
    Changed();
    // With the focus, the page keys reach OnKeyDown.
    SetFocus();
    return TRUE;
}

// Everything needed after the destruction is copied into locals first, because DestroyWindow or
// delete this ends the object partway through; only the locals are used after it.
void CPreviewView::End() {
    CFrameWnd* pFrame = m_pFrame;
    const HWND hWndOldPane = m_hWndOldPane;
    const std::vector<HWND> hiddenBars = m_hiddenBars;
    CView* pOldActiveView = m_pOldActiveView;
    // Runs while m_dcPrint and m_pPreviewInfo still exist.
    m_pPrintView->OnEndPrinting(&m_dcPrint, m_pPreviewInfo);
    m_wndBar.DestroyWindow();
    // The frame's active view must not keep naming the preview once it is destroyed.
    if (pFrame->GetActiveView() == this)
        pFrame->SetActiveView(pOldActiveView, FALSE);
    if (m_hWnd != NULL)
        DestroyWindow();   // deletes this object
    else
        delete this;

    // IsWindow skips a pane or bar destroyed while the preview was shown.
    if (hWndOldPane != NULL && ::IsWindow(hWndOldPane)) {
        ::SetWindowLongPtr(hWndOldPane, GWLP_ID, AFX_IDW_PANE_FIRST);
        ::ShowWindow(hWndOldPane, SW_SHOW);
    }
    for (HWND hWnd : hiddenBars) {
        if (::IsWindow(hWnd))
            ::ShowWindow(hWnd, SW_SHOWNOACTIVATE);
    }
    pFrame->RecalcLayout();
    // Replaces the page counter Changed wrote to the status bar.
    pFrame->SetMessageText(AFX_IDS_IDLEMESSAGE);
    if (pOldActiveView != NULL && pOldActiveView->m_hWnd != NULL)
        pOldActiveView->SetFocus();
}

// Ending is posted, so the button's command returns before the preview and its bar are destroyed;
// m_bEnding drops a second Close or Print that arrives before the posted message.
void CPreviewView::PostEnd(BOOL bPrint) {
    if (m_bEnding)
        return;
    m_bEnding = TRUE;
    PostMessage(WM_PREVIEW_END, bPrint, 0);
}

// m_pPrintView is read before End deletes this object; printing starts only with the frame
// restored, and only while the print view's window exists.
LRESULT CPreviewView::OnEndPreview(WPARAM wParam, LPARAM) {
    CView* pPrintView = m_pPrintView;
    End();
    if (wParam && pPrintView->m_hWnd != NULL)
        pPrintView->OnFilePrint();
    return 0;
}

void CPreviewView::OnPreviewClose() { PostEnd(FALSE); }
void CPreviewView::OnPreviewPrint() { PostEnd(TRUE); }

/* ---- Pages ---- */

BOOL CPreviewView::PageExists(UINT nPage) {
    // Outside the print information's page range no page exists; inside it, the print view decides
    // by clearing m_bContinuePrinting in OnPrepareDC or not.
    if (nPage < m_pPreviewInfo->GetMinPage() || nPage > m_pPreviewInfo->GetMaxPage())
        return FALSE;
    // The view answers on the printer's DC, which it may set up as it likes meanwhile.
    const UINT nSavedPage = m_pPreviewInfo->m_nCurPage;
    // Saving and restoring the DC and m_nCurPage leaves the printer DC and page number as they
    // were, so asking changes nothing for drawing.
    const int nSavedDC = ::SaveDC(m_dcPrint.m_hDC);
    m_pPreviewInfo->m_nCurPage = nPage;
    m_pPrintView->OnPrepareDC(&m_dcPrint, m_pPreviewInfo);
    const BOOL bExists = m_pPreviewInfo->m_bContinuePrinting;
    ::RestoreDC(m_dcPrint.m_hDC, nSavedDC);
    m_pPreviewInfo->m_nCurPage = nSavedPage;
    return bExists;
}

void CPreviewView::SetCurrentPage(UINT nPage) {
    m_nCurrentPage = nPage;
    // A new page starts scrolled to the top left.
    m_ptScroll.x = m_ptScroll.y = 0;
    Changed();
}

// Both ways by the pages shown, so that Prev shows again what Next left; Prev stops at the
// first page (from "Pages 2-3" it shows "Pages 1-2").
UINT CPreviewView::PageStep() const {
    // Zoomed in only one sheet is shown, so the step is one page.
    return m_nZoom == 0 ? m_nPages : 1;
}

void CPreviewView::OnNextPage() {
    if (PageExists(m_nCurrentPage + PageStep()))
        SetCurrentPage(m_nCurrentPage + PageStep());
}

void CPreviewView::OnPrevPage() {
    const UINT nMin = m_pPreviewInfo->GetMinPage();
    // The test keeps the unsigned subtraction from going below the first page; e.g. first page 1
    // and step 2: from page 5, 5-1=4 exceeds 2, so page 3; from page 2, 1 does not, so page 1.
    if (m_nCurrentPage > nMin)
        SetCurrentPage(m_nCurrentPage - nMin > PageStep() ? m_nCurrentPage - PageStep() : nMin);
}

void CPreviewView::OnNumPageChange() {
    // Switching between one and two pages returns to the fitted view; SetCurrentPage resets the
    // scroll position and redraws.
    m_nPages = m_nPages == 1 ? 2 : 1;
    m_nZoom = 0;
    SetCurrentPage(m_nCurrentPage);
}

void CPreviewView::OnZoomIn() {
    // m_nZoom runs from 0 (sheets fitted to the window) to ZOOM_MAX.
    if (m_nZoom < ZOOM_MAX) {
        m_nZoom++;
        Changed();
    }
}

void CPreviewView::OnZoomOut() {
    if (m_nZoom > 0) {
        m_nZoom--;
        Changed();
    }
}

void CPreviewView::OnUpdateNextPage(CCmdUI* pCmdUI) {
    pCmdUI->Enable(PageExists(m_nCurrentPage + PageStep()));
}

void CPreviewView::OnUpdatePrevPage(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_nCurrentPage > m_pPreviewInfo->GetMinPage());
}

// The button names what it switches to.
void CPreviewView::OnUpdateNumPageChange(CCmdUI* pCmdUI) {
    pCmdUI->SetText(AfxLoadDocString(m_nPages == 1 ? AFX_IDS_TWOPAGE : AFX_IDS_ONEPAGE));
    pCmdUI->Enable(TRUE);
}

void CPreviewView::OnUpdateZoomIn(CCmdUI* pCmdUI) { pCmdUI->Enable(m_nZoom < ZOOM_MAX); }
void CPreviewView::OnUpdateZoomOut(CCmdUI* pCmdUI) { pCmdUI->Enable(m_nZoom > 0); }

/* ---- Geometry ---- */

// The paper's size in printer pixels (the whole sheet, margins the printer cannot reach
// included).
static SIZE PaperSize(const CDC& dcPrint) {
    SIZE size = {dcPrint.GetDeviceCaps(PHYSICALWIDTH), dcPrint.GetDeviceCaps(PHYSICALHEIGHT)};
    // A device that reports no physical size falls back to its printable area.
    if (size.cx <= 0 || size.cy <= 0) {
        size.cx = dcPrint.GetDeviceCaps(HORZRES);
        size.cy = dcPrint.GetDeviceCaps(VERTRES);
    }
    return size;
}

// Screen pixels per inch of paper; at zoom 0 the largest value at which every shown sheet and its
// margins fit the client area.
double CPreviewView::PixelsPerInch() const {
    const SIZE sizePaper = PaperSize(m_dcPrint);
    const double cxInches = (double)sizePaper.cx / m_dcPrint.GetDeviceCaps(LOGPIXELSX);
    const double cyInches = (double)sizePaper.cy / m_dcPrint.GetDeviceCaps(LOGPIXELSY);
    RECT rc;
    GetClientRect(&rc);
    const int nPages = (int)m_nPages;
    const double cxRoom = (double)(rc.right - (nPages + 1) * SHEET_MARGIN) / nPages;
    const double cyRoom = (double)(rc.bottom - 2 * SHEET_MARGIN);
    // E.g. an 800x600 client, two pages and 8.5x11 inch paper: cxRoom (800-24)/2=388 gives 45.6,
    // cyRoom 584 gives 53.1, so fit is 45.6.
    double fit = cxRoom / cxInches < cyRoom / cyInches ? cxRoom / cxInches : cyRoom / cyInches;
    // Never below 1, so a tiny or empty client area still gives sheets of positive size.
    if (fit < 1)
        fit = 1;
    if (m_nZoom == 0)
        return fit;
    // The largest step shows the paper at its real size on the screen, at least twice the
    // fitted size; the middle step lies halfway.
    HDC hdcScreen = ::GetDC(NULL);
    const double actual = ::GetDeviceCaps(hdcScreen, LOGPIXELSX);
    ::ReleaseDC(NULL, hdcScreen);
    // E.g. fit 45.6 on a 96-pixel-per-inch screen: largest is 96 (more than 91.2), the middle step
    // (45.6+96)/2=70.8.
    const double largest = actual > 2 * fit ? actual : 2 * fit;
    return m_nZoom == ZOOM_MAX ? largest : (fit + largest) / 2;
}

SIZE CPreviewView::GetSheetSize() const {
    const SIZE sizePaper = PaperSize(m_dcPrint);
    const double k = PixelsPerInch();
    // Paper inches times PixelsPerInch, rounded to the nearest pixel: 8.5 inches at 45.6 gives
    // 388.
    SIZE size = {(int)(k * sizePaper.cx / m_dcPrint.GetDeviceCaps(LOGPIXELSX) + 0.5),
                 (int)(k * sizePaper.cy / m_dcPrint.GetDeviceCaps(LOGPIXELSY) + 0.5)};
    return size;
}

RECT CPreviewView::GetSheetRect(UINT i) const {
    RECT rc;
    GetClientRect(&rc);
    const SIZE size = GetSheetSize();
    // Zoomed in, one sheet is laid out whatever m_nPages is.
    const int nShown = m_nZoom == 0 ? (int)m_nPages : 1;
    const int cxAll = nShown * size.cx + (nShown - 1) * SHEET_MARGIN;
    // Centred while it fits, else from the margin on, moved by the scroll position.
    int x = cxAll + 2 * SHEET_MARGIN <= rc.right ? (rc.right - cxAll) / 2 : SHEET_MARGIN - m_ptScroll.x;
    int y = size.cy + 2 * SHEET_MARGIN <= rc.bottom ? (rc.bottom - size.cy) / 2 : SHEET_MARGIN - m_ptScroll.y;
    // The second sheet stands one sheet width and one margin to the right of the first.
    x += (int)i * (size.cx + SHEET_MARGIN);
    RECT rcSheet = {x, y, x + size.cx, y + size.cy};
    return rcSheet;
}

// Recomputes the scroll ranges from the current size and zoom, clamps the scroll position, writes
// the page counter and invalidates; every change of page, zoom, size or scroll goes through here.
void CPreviewView::Changed() {
    // Without a window there is no client area to measure.
    if (m_hWnd == NULL)
        return;
    RECT rc;
    GetClientRect(&rc);
    const SIZE size = GetSheetSize();
    // Zoomed in, the sheet scrolls; the bars go away while everything fits.
    const int cxAll = m_nZoom == 0 ? 0 : size.cx + 2 * SHEET_MARGIN;
    const int cyAll = m_nZoom == 0 ? 0 : size.cy + 2 * SHEET_MARGIN;
    // After a resize or zoom-out, a scroll position past the new end is pulled back to it.
    const int xMax = cxAll - rc.right > 0 ? cxAll - rc.right : 0;
    const int yMax = cyAll - rc.bottom > 0 ? cyAll - rc.bottom : 0;
    m_ptScroll.x = m_ptScroll.x < xMax ? m_ptScroll.x : xMax;
    m_ptScroll.y = m_ptScroll.y < yMax ? m_ptScroll.y : yMax;
    // Fields in order: size, mask, minimum 0, maximum one below the content's extent, page the
    // client extent, position; at zoom 0 the range is 0 and the page covers it, so the bar hides.
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, cxAll > 0 ? cxAll - 1 : 0, (UINT)rc.right, m_ptScroll.x, 0};
    ::SetScrollInfo(m_hWnd, SB_HORZ, &si, TRUE);
    si.nMax = cyAll > 0 ? cyAll - 1 : 0;
    si.nPage = (UINT)rc.bottom;
    si.nPos = m_ptScroll.y;
    ::SetScrollInfo(m_hWnd, SB_VERT, &si, TRUE);

    // "Page N", or "Pages N-M" while two pages are shown.
    CString strOne, strTwo;
    // m_strPageDesc holds two formats, one for a single page and one for two, as substrings 0 and
    // 1.
    AfxExtractSubString(strOne, m_pPreviewInfo->m_strPageDesc, 0);
    AfxExtractSubString(strTwo, m_pPreviewInfo->m_strPageDesc, 1);
    TCHAR szText[128];
    // Two pages are named only when the second exists, so an odd last page reads as one.
    if (m_nZoom == 0 && m_nPages == 2 && PageExists(m_nCurrentPage + 1))
        wsprintf(szText, strTwo, m_nCurrentPage, m_nCurrentPage + 1);
    else
        wsprintf(szText, strOne, m_nCurrentPage);
    m_pFrame->SetMessageText(szText);
    // No erase: OnDraw paints the whole client area.
    Invalidate(FALSE);
}

void CPreviewView::OnSize(UINT nType, int cx, int cy) {
    CView::OnSize(nType, cx, cy);
    Changed();
}

LRESULT CPreviewView::OnScroll(WPARAM wParam, LPARAM) {
    // One handler serves both bars; the message being handled, kept in the thread state, tells
    // which.
    const int nBar = AfxGetThreadState()->m_lastSentMsg.message == WM_HSCROLL ? SB_HORZ : SB_VERT;
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_ALL;
    ::GetScrollInfo(m_hWnd, nBar, &si);
    int nPos = si.nPos;
    switch (LOWORD(wParam)) {
    case SB_LINEUP: nPos -= SCROLL_LINE; break;
    case SB_LINEDOWN: nPos += SCROLL_LINE; break;
    case SB_PAGEUP: nPos -= (int)si.nPage; break;
    case SB_PAGEDOWN: nPos += (int)si.nPage; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: nPos = si.nTrackPos; break;
    // Other requests, such as the end of a scroll, change nothing.
    default: return 0;
    }
    // The largest position that still fills the client: content 1200 pixels (nMax 1199) in an
    // 800-pixel client gives 400.
    const int nMax = si.nMax - (int)si.nPage + 1;
    // Clamped to 0 as well when the content is smaller than the client and nMax goes negative.
    nPos = nPos < 0 ? 0 : nPos > nMax ? (nMax > 0 ? nMax : 0) : nPos;
    (nBar == SB_HORZ ? m_ptScroll.x : m_ptScroll.y) = nPos;
    Changed();
    return 0;
}

LRESULT CPreviewView::OnKeyDown(WPARAM wParam, LPARAM) {
    // A page key runs the same handler as its button, through the view's own command routing;
    // other keys are ignored.
    if (const UINT nID = PageKeyCommand(wParam))
        OnCmdMsg(nID, CN_COMMAND, NULL, NULL);
    return 0;
}

// The page wants its keys: the bar asks, for a key typed on a focused button.
LRESULT CPreviewView::OnGetDlgCode(WPARAM, LPARAM lParam) {
    const MSG* pMsg = (const MSG*)lParam;
    // Only page keys; any other key gets the default answer.
    if (pMsg != NULL && pMsg->message == WM_KEYDOWN && PageKeyCommand(pMsg->wParam) != 0)
        return DLGC_WANTMESSAGE;
    return Default();
}

// The buttons' letters work in the view too (the pressed button hands the focus back to the
// view after its command, as after a click).
BOOL CPreviewView::PreTranslateMessage(MSG* pMsg) {
    // Only for messages to the view itself; keys typed on a button reach PressMnemonic through the
    // bar's PreTranslateMessage.
    if (pMsg->hwnd == m_hWnd && m_wndBar.m_hWnd != NULL && m_wndBar.PressMnemonic(pMsg))
        return TRUE;
    return CView::PreTranslateMessage(pMsg);
}

LRESULT CPreviewView::OnEraseBkgnd(WPARAM, LPARAM) {
    return 1;   // OnDraw paints everything
}

/* ---- Drawing ---- */

void CPreviewView::OnDraw(CDC* pDC) {
    RECT rcClient;
    GetClientRect(&rcClient);
    ::FillRect(pDC->m_hDC, &rcClient, ::GetSysColorBrush(COLOR_APPWORKSPACE));
    const SIZE sizePaper = PaperSize(m_dcPrint);
    // Where the printable area starts on the paper, in printer pixels; printer pixel (0, 0) lies
    // there.
    const POINT ptOffset = {m_dcPrint.GetDeviceCaps(PHYSICALOFFSETX), m_dcPrint.GetDeviceCaps(PHYSICALOFFSETY)};
    const UINT nShown = m_nZoom == 0 ? m_nPages : 1;
    for (UINT i = 0; i < nShown; i++) {
        const UINT nPage = m_nCurrentPage + i;
        // Stops at the first missing page, so no second sheet is drawn past the last page.
        if (!PageExists(nPage))
            break;
        const RECT rcSheet = GetSheetRect(i);
        RECT rcShadow = rcSheet;
        ::OffsetRect(&rcShadow, SHADOW_WIDTH, SHADOW_WIDTH);
        ::FillRect(pDC->m_hDC, &rcShadow, (HBRUSH)::GetStockObject(BLACK_BRUSH));
        ::FillRect(pDC->m_hDC, &rcSheet, (HBRUSH)::GetStockObject(WHITE_BRUSH));
        ::FrameRect(pDC->m_hDC, &rcSheet, (HBRUSH)::GetStockObject(BLACK_BRUSH));

        // The view draws the page on the sheet at its scale, within the sheet.
        CPreviewDC dc;
        // The DC borrows the window's DC for drawing and the printer DC for attributes; its
        // destructor gives both back without deleting them.
        dc.m_hDC = pDC->m_hDC;
        dc.m_hAttribDC = m_dcPrint.m_hDC;
        dc.m_bPrinting = TRUE;
        // Saving first lets RestoreDC(-1) undo the clip and the view's mapping before the next
        // sheet.
        dc.SaveDC();
        ::IntersectClipRect(dc.m_hDC, rcSheet.left, rcSheet.top, rcSheet.right, rcSheet.bottom);
        const SIZE sizeSheet = {rcSheet.right - rcSheet.left, rcSheet.bottom - rcSheet.top};
        // The printable area's offset scaled to the sheet: 100 printer pixels on a 5100-pixel
        // paper drawn 388 pixels wide gives 8.
        const POINT ptOrigin = {rcSheet.left + MulDiv(ptOffset.x, sizeSheet.cx, sizePaper.cx),
                                rcSheet.top + MulDiv(ptOffset.y, sizeSheet.cy, sizePaper.cy)};
        // One printer pixel becomes sheet size over paper size screen pixels.
        dc.SetScale(ptOrigin, sizeSheet, sizePaper);
        m_pPreviewInfo->m_nCurPage = nPage;
        m_pPrintView->OnPrepareDC(&dc, m_pPreviewInfo);
        // A page the view declines in OnPrepareDC stays a blank sheet.
        if (m_pPreviewInfo->m_bContinuePrinting) {
            AfxSetPrintableArea(&dc, m_pPreviewInfo);
            m_pPrintView->OnPrint(&dc, m_pPreviewInfo);
        }
        dc.RestoreDC(-1);
    }
}
