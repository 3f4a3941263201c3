// CEditView: the edit control as a view, its tab stops and the Edit commands.
#include "afxwin.h"
#include "ceditview.h"
#include "ccmdui.h"
#include "cprintinfo.h"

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

// Dialog units per average character width (the unit of the tab stops).
static const int DLU_PER_CHAR = 4;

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

/* ---- Printing ---- */

void CEditView::OnBeginPrinting(CDC* pDC, CPrintInfo*) {
    m_aPageStart.assign(1, 0);
    // The view's font at the same size on paper: its height goes from the screen's pixels
    // to the printer's.
    HFONT hFont = (HFONT)SendMessage(WM_GETFONT, 0, 0);
    if (hFont == NULL)
        hFont = (HFONT)::GetStockObject(SYSTEM_FONT);
    LOGFONT lf;
    if (::GetObject(hFont, sizeof(lf), &lf) == 0)
        return;
    HDC hdcScreen = ::GetDC(NULL);
    lf.lfHeight = MulDiv(lf.lfHeight, pDC->GetDeviceCaps(LOGPIXELSY), ::GetDeviceCaps(hdcScreen, LOGPIXELSY));
    lf.lfWidth = MulDiv(lf.lfWidth, pDC->GetDeviceCaps(LOGPIXELSX), ::GetDeviceCaps(hdcScreen, LOGPIXELSX));
    ::ReleaseDC(NULL, hdcScreen);
    m_fontPrinter.DeleteObject();
    m_fontPrinter.CreateFontIndirect(&lf);
}

void CEditView::OnEndPrinting(CDC*, CPrintInfo*) {
    m_fontPrinter.DeleteObject();
    m_aPageStart.clear();
}

void CEditView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    CView::OnPrepareDC(pDC, pInfo);
    if (pInfo == NULL)
        return;
    if (m_aPageStart.empty())
        m_aPageStart.assign(1, 0);
    if (pInfo->m_nCurPage > m_aPageStart.size())
        PaginateTo(pDC, pInfo);
    pInfo->m_bContinuePrinting = pInfo->m_nCurPage >= 1 && pInfo->m_nCurPage <= m_aPageStart.size();
}

void CEditView::PaginateTo(CDC* pDC, CPrintInfo* pInfo) {
    // The pages are printed where nothing shows (a memory DC), with the printer's
    // attributes, through the view's own OnPrint: whatever it takes from the rectangle is
    // taken while measuring too.
    const CRect rectSave = pInfo->m_rectDraw;
    const UINT nPageSave = pInfo->m_nCurPage;
    CDC dcMeasure;
    dcMeasure.m_hDC = ::CreateCompatibleDC(pDC->m_hAttribDC);
    dcMeasure.m_hAttribDC = pDC->m_hAttribDC;
    dcMeasure.m_bPrinting = TRUE;
    ::SaveDC(pDC->m_hAttribDC);
    while (m_aPageStart.size() < nPageSave) {
        const UINT nKnown = (UINT)m_aPageStart.size();
        pInfo->m_nCurPage = nKnown;
        OnPrepareDC(&dcMeasure, pInfo);
        AfxSetPrintableArea(&dcMeasure, pInfo);
        OnPrint(&dcMeasure, pInfo);
        if (m_aPageStart.size() == nKnown)
            break;   // the text ended on that page
    }
    ::RestoreDC(pDC->m_hAttribDC, -1);
    if (dcMeasure.m_hDC != NULL)
        ::DeleteDC(dcMeasure.m_hDC);
    dcMeasure.m_hDC = dcMeasure.m_hAttribDC = NULL;
    pInfo->m_rectDraw = rectSave;
    pInfo->m_nCurPage = nPageSave;
}

void CEditView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    if (pInfo->m_nCurPage < 1 || pInfo->m_nCurPage > m_aPageStart.size())
        return;
    CString strText;
    GetWindowText(strText);
    CFont* pOldFont = m_fontPrinter.m_hObject != NULL ? pDC->SelectObject(&m_fontPrinter) : NULL;
    const UINT nNext = PrintInsideRect(pDC, pInfo->m_rectDraw, m_aPageStart[pInfo->m_nCurPage - 1], strText);
    if (pOldFont != NULL)
        pDC->SelectObject(pOldFont);
    if (nNext < (UINT)strText.GetLength() && m_aPageStart.size() == pInfo->m_nCurPage)
        m_aPageStart.push_back(nNext);
}

UINT CEditView::PrintInsideRect(CDC* pDC, const RECT& rect, UINT nIndex, const CString& strText) {
    TEXTMETRIC tm;
    pDC->GetTextMetrics(&tm);
    const int cyLine = tm.tmHeight + tm.tmExternalLeading;
    const int nTabStop = MulDiv(m_nTabStops, tm.tmAveCharWidth, DLU_PER_CHAR);
    const int cxWidth = rect.right - rect.left;
    const UINT nLength = (UINT)strText.GetLength();
    LPCTSTR pszText = strText;
    // The width of text[nFrom, nTo) on paper, tabs expanded from the rectangle's left edge.
    auto width = [&](UINT nFrom, UINT nTo) {
        return (int)LOWORD(::GetTabbedTextExtent(pDC->m_hAttribDC, pszText + nFrom, (int)(nTo - nFrom), 1,
                                                  const_cast<int*>(&nTabStop)));
    };
    pDC->SaveDC();
    pDC->IntersectClipRect(&rect);
    // At least one line per page, however small the rectangle: every page moves on.
    int y = rect.top;
    for (BOOL bFirst = TRUE; nIndex < nLength && (bFirst || y + cyLine <= rect.bottom); bFirst = FALSE) {
        UINT nEnd = nIndex;
        while (nEnd < nLength && pszText[nEnd] != '\r' && pszText[nEnd] != '\n')
            nEnd++;
        // A line too wide: the most characters that fit (at least one), then back to the
        // last blank among them.
        UINT nBreak = nEnd;
        if (nEnd > nIndex + 1 && width(nIndex, nEnd) > cxWidth) {
            UINT nLow = nIndex + 1, nHigh = nEnd - 1;
            while (nLow < nHigh) {
                const UINT nMid = nLow + (nHigh - nLow + 1) / 2;
                if (width(nIndex, nMid) <= cxWidth)
                    nLow = nMid;
                else
                    nHigh = nMid - 1;
            }
            nBreak = nLow;
            for (UINT n = nLow; n > nIndex + 1; n--) {
                if (pszText[n - 1] == ' ' || pszText[n - 1] == '\t') {
                    nBreak = n;
                    break;
                }
            }
        }
        if (nBreak > nIndex)
            pDC->TabbedTextOut(rect.left, y, pszText + nIndex, (int)(nBreak - nIndex), 1, &nTabStop, rect.left);
        y += cyLine;
        if (nBreak < nEnd) {
            nIndex = nBreak;   // the rest of the line on the next
            continue;
        }
        // The line break: CR LF, or a lone CR or LF.
        if (nEnd < nLength && pszText[nEnd] == '\r')
            nEnd++;
        if (nEnd < nLength && pszText[nEnd] == '\n')
            nEnd++;
        nIndex = nEnd;
    }
    pDC->RestoreDC(-1);
    return nIndex;
}
