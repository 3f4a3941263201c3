// Printing: the page loop on the CUPS PDF printer (its PDFs read back through pdftext.sh),
// the Print and Print Setup dialogs, cancelling, a view that declines, the edit view's pages,
// print preview in the frame and its restoration, and the small classes printing brings
// (CRect, CBitmap, the application's icons).
#include "mfctest.h"
#include "tests/mfc/print_test_rc.h"
#include "tests/support/pvltest.h"
#include "afxstate.h"
#include "tests/support/printcheck.h"
#include <afxext.h>
#include <ceditview.h>
#include <cpreviewdc.h>
#include <cpreviewview.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using pvltest::DialogAnswerer;
using pvltest::FindPdf;
using pvltest::LineNumbers;
using pvltest::PdfTextFolder;
using pvltest::PrintedPdf;

const int TEXT_LINES = 250;

// What the views report.
struct Record {
    BOOL bPrepare = TRUE;             // OnPreparePrinting's answer (after DoPreparePrinting)
    BOOL bUsePrepare = TRUE;          // call DoPreparePrinting at all
    int nBegin = 0, nEnd = 0;
    std::vector<UINT> printed;        // m_nCurPage of every OnPrint on a printer DC
    std::vector<UINT> previewed;      // ... on the preview's DC
    UINT nCancelOnPage = 0;           // OnPrint of this page presses the Printing window's Cancel
    BOOL bPrintingWindowSeen = FALSE;
    BOOL bMainDisabledWhilePrinting = FALSE;
    int nPrinterDpiY = 0;
    CRect rectFirstDraw;              // m_rectDraw as the first OnPrint got it
    UINT nLastPage = 0;               // the text ends after this page (0: where it ends)
};
Record g;

// A document that lives as long as the test wants it.
class CPrintDoc : public CDocument {
    DECLARE_DYNCREATE(CPrintDoc)
};
IMPLEMENT_DYNCREATE(CPrintDoc, CDocument)

// The wizard's code pages print like this: a header and a footer, then the edit view's text.
class CPrintEditView : public CEditView {
    DECLARE_DYNCREATE(CPrintEditView)
public:
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override {
        if (!g.bUsePrepare)
            return g.bPrepare;
        return DoPreparePrinting(pInfo) && g.bPrepare;
    }
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) override {
        CEditView::OnPrepareDC(pDC, pInfo);
        if (pInfo != NULL && g.nLastPage != 0 && pInfo->m_nCurPage > g.nLastPage)
            pInfo->m_bContinuePrinting = FALSE;
    }
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override {
        g.nBegin++;
        CEditView::OnBeginPrinting(pDC, pInfo);
    }
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override {
        g.nEnd++;
        CEditView::OnEndPrinting(pDC, pInfo);
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override {
        if (pDC->m_hDC != pDC->m_hAttribDC)
            g.previewed.push_back(pInfo->m_nCurPage);
        else if (::GetObjectType(pDC->m_hDC) == OBJ_DC)
            g.printed.push_back(pInfo->m_nCurPage);
        if (g.rectFirstDraw.IsRectEmpty())
            g.rectFirstDraw = pInfo->m_rectDraw;
        g.nPrinterDpiY = ::GetDeviceCaps(pDC->m_hAttribDC, LOGPIXELSY);
        HWND hWndPrinting = ::FindWindow("#32770", "Printing");
        g.bPrintingWindowSeen |= hWndPrinting != NULL;
        g.bMainDisabledWhilePrinting |= !::IsWindowEnabled(AfxGetMainWnd()->m_hWnd);
        if (pInfo->m_nCurPage == g.nCancelOnPage && hWndPrinting != NULL)
            ::PostMessage(hWndPrinting, WM_COMMAND, IDCANCEL, 0);

        const int cxInch = ::GetDeviceCaps(pDC->m_hAttribDC, LOGPIXELSX);
        const int cyInch = ::GetDeviceCaps(pDC->m_hAttribDC, LOGPIXELSY);
        pInfo->m_rectDraw.DeflateRect(cxInch / 2, cyInch / 2);
        CFont font;
        font.CreateFont(-MulDiv(10, cyInch, 72), 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, "Courier");
        CFont* pOldFont = pDC->SelectObject(&font);
        const int h = pDC->DrawText("Print Test Header", -1, pInfo->m_rectDraw, DT_SINGLELINE | DT_LEFT | DT_TOP);
        pDC->DrawText(GetDocument()->GetTitle(), pInfo->m_rectDraw, DT_SINGLELINE | DT_RIGHT | DT_TOP);
        char szPage[32];
        sprintf(szPage, "Page %u", pInfo->m_nCurPage);
        pDC->DrawText(szPage, -1, pInfo->m_rectDraw, DT_SINGLELINE | DT_RIGHT | DT_BOTTOM);
        pDC->SelectObject(pOldFont);
        CGdiObject* pOldPen = pDC->SelectStockObject(BLACK_PEN);
        pDC->MoveTo(pInfo->m_rectDraw.left, pInfo->m_rectDraw.top + h);
        pDC->LineTo(pInfo->m_rectDraw.right, pInfo->m_rectDraw.top + h);
        pDC->SelectObject(pOldPen);
        pInfo->m_rectDraw.top += cyInch / 2;
        pInfo->m_rectDraw.bottom -= cyInch / 2;
        CEditView::OnPrint(pDC, pInfo);
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CPrintEditView, CEditView)
BEGIN_MESSAGE_MAP(CPrintEditView, CEditView)
    ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
END_MESSAGE_MAP()

const UINT s_buttons[] = {ID_CMD_TOOL};
const UINT s_indicators[] = {ID_SEPARATOR};

class CPrintFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CPrintFrame)
public:
    CToolBar m_wndToolBar;
    CStatusBar m_wndStatusBar;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpcs) {
        if (CFrameWnd::OnCreate(lpcs) == -1)
            return -1;
        if (!m_wndToolBar.Create(this) || !m_wndToolBar.LoadBitmap(IDR_PRINTFRAME) ||
            !m_wndToolBar.SetButtons(s_buttons, 1) || !m_wndStatusBar.Create(this) ||
            !m_wndStatusBar.SetIndicators(s_indicators, 1))
            return -1;
        return 0;
    }
    afx_msg void OnTool() {}
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CPrintFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(CPrintFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND(ID_CMD_TOOL, OnTool)
END_MESSAGE_MAP()

// The program's message loop: each message pre-translated (the walk from its window up to the
// frame's accelerators) before TranslateMessage makes characters of its keys, and the bars
// updated once the queue is empty, as CWinThread::Run does.
void PumpAsTheProgram() {
    MSG msg;
    while (::PeekMessage(&msg, NULL, 0, 0, PM_NOREMOVE) && msg.message != WM_QUIT)
        AfxGetThread()->PumpMessage();
    AfxGetThread()->OnIdle(0);
}

class Print : public testing::Test {
protected:
    void SetUp() override {
        CPrintDialog dlg(TRUE);
        if (!dlg.GetDefaults())
            GTEST_SKIP() << "no printer: install CUPS and its PDF printer (scripts/setup.sh)";
        ::GlobalFree(dlg.m_pd.hDevMode);
        ::GlobalFree(dlg.m_pd.hDevNames);
        g = Record();
        // A title no earlier run has printed under.
        char szTitle[64];
        sprintf(szTitle, "Print %lu %s", ::GetTickCount(),
                testing::UnitTest::GetInstance()->current_test_info()->name());
        strTitle = szTitle;
        strTitle = strTitle.substr(0, 31);

        pDoc = new CPrintDoc;
        pDoc->m_bAutoDelete = FALSE;
        pDoc->SetTitle(strTitle.c_str());
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CPrintEditView);
        context.m_pCurrentDoc = pDoc;
        pFrame = new CPrintFrame;
        RECT rc = {0, 0, 800, 600};
        ASSERT_TRUE(pFrame->Create(NULL, "Print Test", WS_OVERLAPPEDWINDOW, rc, NULL, NULL, 0, &context));
        mfctest::App().m_pMainWnd = pFrame;
        pFrame->InitialUpdateFrame(pDoc, TRUE);
        pView = static_cast<CPrintEditView*>(pFrame->GetActiveView());
        ASSERT_NE(pView, nullptr);
        std::string text;
        for (int i = 1; i <= TEXT_LINES; i++) {
            char szLine[80];
            sprintf(szLine, "Line %03d\tof the text\tend\r\n", i);
            text += szLine;
        }
        pView->SetWindowText(text.c_str());
        mfctest::PumpMessages();
        nLiveGdi = pvltest::LiveGdiObjects();
        nLiveDCs = pvltest::LiveDCs();
    }
    void TearDown() override {
        if (pFrame != nullptr && ::IsWindow(hFrame()))
            pFrame->DestroyWindow();
        mfctest::App().m_pMainWnd = NULL;
        delete pDoc;
        mfctest::PumpMessages();
        AfxGetThread()->OnIdle(1);   // temporary objects go
    }
    HWND hFrame() const { return pFrame->m_hWnd; }
    void Command(UINT nID) {
        pFrame->SendMessage(WM_COMMAND, nID, 0);
        mfctest::PumpMessages();
    }
    // Print preview opened in the frame in front, as the user sees it; NULL when it did not
    // take the view's place.
    CPreviewView* OpenPreview() {
        ::SetForegroundWindow(hFrame());
        Command(ID_FILE_PRINT_PREVIEW);
        PumpAsTheProgram();
        CWnd* pPane = CWnd::FromHandlePermanent(::GetDlgItem(hFrame(), AFX_IDW_PANE_FIRST));
        return pPane != NULL && pPane->IsKindOf(RUNTIME_CLASS(CPreviewView)) ? static_cast<CPreviewView*>(pPane)
                                                                             : NULL;
    }
    // The expected PDF checks need pdftext.sh.
    bool CanReadPdfs() { return PdfTextFolder() != nullptr; }

    std::string strTitle;
    CPrintDoc* pDoc = nullptr;
    CPrintFrame* pFrame = nullptr;
    CPrintEditView* pView = nullptr;
    long nLiveGdi = 0, nLiveDCs = 0;
};

TEST_F(Print, PrintDialogOkPrintsEveryPageWithHeaderFooterAndEachLineOnce) {
    {
        DialogAnswerer answer("Print", IDOK);
        Command(ID_FILE_PRINT);
        EXPECT_EQ(answer.nSeen, 1);
    }
    EXPECT_EQ(g.nBegin, 1);
    EXPECT_EQ(g.nEnd, 1);
    EXPECT_TRUE(g.bPrintingWindowSeen);
    EXPECT_TRUE(g.bMainDisabledWhilePrinting);
    EXPECT_TRUE(::IsWindowEnabled(hFrame()));
    EXPECT_EQ(::FindWindow("#32770", "Printing"), nullptr);
    ASSERT_GE(g.printed.size(), 3u) << "250 lines take several pages";
    for (size_t i = 0; i < g.printed.size(); i++)
        EXPECT_EQ(g.printed[i], i + 1);
    EXPECT_EQ(g.nPrinterDpiY, 300);
    EXPECT_EQ(pvltest::LiveGdiObjects(), nLiveGdi);
    EXPECT_EQ(pvltest::LiveDCs(), nLiveDCs);

    if (!CanReadPdfs())
        GTEST_SKIP() << "the PDF is read back only through tests/mfc/pdftext.sh (ctest)";
    PrintedPdf pdf = FindPdf(strTitle, 30000);
    ASSERT_TRUE(pdf.bFound) << strTitle;
    EXPECT_EQ(pdf.nPages, (int)g.printed.size());
    ASSERT_EQ(pdf.pages.size(), g.printed.size());
    std::vector<int> all;
    for (size_t i = 0; i < pdf.pages.size(); i++) {
        const std::string& page = pdf.pages[i];
        EXPECT_NE(page.find("Print Test Header"), std::string::npos) << "page " << i + 1;
        EXPECT_NE(page.find(strTitle), std::string::npos) << "page " << i + 1;
        EXPECT_NE(page.find("Page " + std::to_string(i + 1)), std::string::npos);
        // Tabs expanded: the columns are apart.
        EXPECT_EQ(page.find("of the textend"), std::string::npos);
        std::vector<int> lines = LineNumbers(page);
        EXPECT_FALSE(lines.empty()) << "page " << i + 1;
        all.insert(all.end(), lines.begin(), lines.end());
    }
    ASSERT_EQ(all.size(), (size_t)TEXT_LINES);
    for (int i = 0; i < TEXT_LINES; i++)
        EXPECT_EQ(all[i], i + 1);
}

// Declining in any of the ways prints nothing, starts nothing and leaves nothing behind.
TEST_F(Print, CancelledDialogOrDecliningViewPrintsNothing) {
    struct Case {
        const char* name;
        BOOL bUsePrepare, bPrepare;
        int nDialogButton;   // 0: no dialog expected
    } cases[] = {
        {"dialog cancelled", TRUE, TRUE, IDCANCEL},
        {"view declines without a dialog", FALSE, FALSE, 0},
        {"view declines after the dialog", TRUE, FALSE, IDOK},
    };
    for (const Case& c : cases) {
        g = Record();
        g.bUsePrepare = c.bUsePrepare;
        g.bPrepare = c.bPrepare;
        DialogAnswerer answer("Print", c.nDialogButton != 0 ? c.nDialogButton : IDCANCEL);
        Command(ID_FILE_PRINT);
        EXPECT_EQ(answer.nSeen, c.nDialogButton != 0 ? 1 : 0) << c.name;
        EXPECT_EQ(g.nBegin, 0) << c.name;
        EXPECT_TRUE(g.printed.empty()) << c.name;
        EXPECT_EQ(pvltest::LiveDCs(), nLiveDCs) << c.name;
    }
    if (CanReadPdfs()) {
        EXPECT_FALSE(FindPdf(strTitle, 5000).bFound);
    }
}

// Printing again and again, with the dialog cancelled or through every page to the printer,
// leaves no window, GDI object, DC or block behind (a few real jobs: each one is a PDF).
TEST_F(Print, PrintingAgainLeavesNothing) {
    const struct {
        const char* name;
        int nButton, nRuns;
    } cases[] = {{"dialog cancelled", IDCANCEL, 20}, {"printed", IDOK, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pvltest::GrowthOver(c.nRuns, [&] {
            g = Record();
            DialogAnswerer answer("Print", c.nButton);
            Command(ID_FILE_PRINT);
            EXPECT_EQ(answer.nSeen, 1);
            EXPECT_EQ(g.printed.empty(), c.nButton == IDCANCEL);
            for (LONG lCount = 0; AfxGetThread()->OnIdle(lCount); lCount++) {
            }
        }), pvltest::LiveCounts());
    }
}

TEST_F(Print, CancelInThePrintingWindowAbortsTheWholeJob) {
    g.nCancelOnPage = 2;
    {
        mfctest::MessageBoxWatcher boxes;
        Command(ID_FILE_PRINT_DIRECT);
        EXPECT_TRUE(boxes.boxes.empty()) << "a user's cancel is no failure: "
                                         << (boxes.boxes.empty() ? "" : boxes.boxes[0].text);
    }
    EXPECT_EQ(g.printed, (std::vector<UINT>{1, 2}));
    EXPECT_EQ(g.nEnd, 1);
    EXPECT_TRUE(::IsWindowEnabled(hFrame()));
    EXPECT_EQ(::FindWindow("#32770", "Printing"), nullptr);
    EXPECT_EQ(pvltest::LiveGdiObjects(), nLiveGdi);
    EXPECT_EQ(pvltest::LiveDCs(), nLiveDCs);
    if (CanReadPdfs()) {
        EXPECT_FALSE(FindPdf(strTitle, 8000).bFound) << "an aborted job leaves no document";
    }
}

// A line wider than the paper goes on on the next lines, broken at blanks, and a word wider
// than the paper is broken where it must: nothing of the text is left off.
TEST_F(Print, LinesWiderThanThePageGoOnOnTheNextLines) {
    std::string text = "Line 001";
    for (int i = 1; i <= 120; i++) {
        char szWord[16];
        sprintf(szWord, " w%03d", i);
        text += szWord;
    }
    text += "\r\nLine 002 " + std::string(300, 'x') + "\r\nLine 003\r\n";
    pView->SetWindowText(text.c_str());
    // A font the printer has as it is (the system font is drawn in a substitute of other
    // widths than Wine measures it with).
    CFont font;
    font.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                    DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, "Courier");
    pView->SendMessage(WM_SETFONT, (WPARAM)(HFONT)font, FALSE);
    Command(ID_FILE_PRINT_DIRECT);
    ASSERT_EQ(g.printed.size(), 1u);
    if (!CanReadPdfs())
        GTEST_SKIP() << "the PDF is read back only through tests/mfc/pdftext.sh (ctest)";
    PrintedPdf pdf = FindPdf(strTitle, 30000);
    ASSERT_TRUE(pdf.bFound);
    ASSERT_EQ(pdf.pages.size(), 1u);
    const std::string& page = pdf.pages[0];
    EXPECT_EQ(LineNumbers(page), (std::vector<int>{1, 2, 3}));
    // Every word once, in order, the long line over several printed lines.
    size_t at = 0;
    std::vector<size_t> lineOf;
    for (int i = 1; i <= 120; i++) {
        char szWord[16];
        sprintf(szWord, "w%03d", i);
        size_t found = page.find(szWord, at);
        ASSERT_NE(found, std::string::npos) << szWord << "\n" << page;
        at = found + 4;
        lineOf.push_back(std::count(page.begin(), page.begin() + found, '\n'));
    }
    EXPECT_GT(lineOf.back(), lineOf.front()) << "the words are on more than one line";
    size_t xs = 0;
    for (char ch : page.substr(at))
        xs += ch == 'x';
    EXPECT_EQ(xs, 300u);
    EXPECT_LT(page.find("Line 002"), page.find("Line 003"));
    pView->SendMessage(WM_SETFONT, 0, FALSE);
}

TEST_F(Print, PrintingFromALaterPageStartsWhereThatPageStarts) {
    // Through preview's pagination the first line of page 3 is known; printing pages 3-3
    // must start there.
    CPrintInfo info;
    info.m_bPreview = TRUE;
    ASSERT_TRUE(pView->OnPreparePrinting(&info));
    CDC dc;
    dc.Attach(info.m_pPD->m_pd.hDC);
    pView->OnBeginPrinting(&dc, &info);
    info.m_nCurPage = 3;
    pView->OnPrepareDC(&dc, &info);
    EXPECT_TRUE(info.m_bContinuePrinting);
    info.m_nCurPage = 40;
    pView->OnPrepareDC(&dc, &info);
    EXPECT_FALSE(info.m_bContinuePrinting) << "no page 40 for 250 lines";
    pView->OnEndPrinting(&dc, &info);
    dc.Detach();

    {
        DialogAnswerer answer("Print", IDOK, [](HWND hWnd) {
            // Pages 3 to 3.
            ::CheckRadioButton(hWnd, 0x420, 0x422, 0x422);
            ::SetDlgItemInt(hWnd, 0x480, 3, FALSE);
            ::SetDlgItemInt(hWnd, 0x481, 3, FALSE);
        });
        Command(ID_FILE_PRINT);
    }
    EXPECT_EQ(g.printed, std::vector<UINT>{3});
    if (!CanReadPdfs())
        GTEST_SKIP() << "the PDF is read back only through tests/mfc/pdftext.sh (ctest)";
    PrintedPdf pdf = FindPdf(strTitle, 30000);
    ASSERT_TRUE(pdf.bFound);
    ASSERT_EQ(pdf.pages.size(), 1u);
    EXPECT_NE(pdf.pages[0].find("Page 3"), std::string::npos);
    std::vector<int> lines = LineNumbers(pdf.pages[0]);
    ASSERT_FALSE(lines.empty());
    // Full pages hold the same number of lines: page 3 starts after two pages' worth.
    EXPECT_EQ(lines.front(), 2 * (int)lines.size() + 1);
}

TEST_F(Print, PrintSetupShowsTheRealDialogAndItsChoiceIsUsedLater) {
    CWinApp& app = mfctest::App();
    std::string strPrinters;
    {
        DialogAnswerer answer("Print Setup", IDCANCEL, [&](HWND hWnd) {
            char sz[256] = "";
            ::GetDlgItemText(hWnd, 0x470, sz, sizeof sz);   // the printer combo box
            strPrinters = sz;
        });
        app.OnFilePrintSetup();
        EXPECT_EQ(answer.nSeen, 1);
    }
    EXPECT_EQ(strPrinters, "PDF");
    ASSERT_NE(app.m_hDevMode, nullptr);
    // Landscape chosen and confirmed: the application keeps it for the next jobs.
    {
        DialogAnswerer answer("Print Setup", IDOK, [](HWND hWnd) {
            ::SendDlgItemMessage(hWnd, 0x421, BM_CLICK, 0, 0);   // Landscape
        });
        app.OnFilePrintSetup();
    }
    DEVMODE* pDevMode = (DEVMODE*)::GlobalLock(app.m_hDevMode);
    ASSERT_NE(pDevMode, nullptr);
    const short nOrientation = pDevMode->dmOrientation;
    ::GlobalUnlock(app.m_hDevMode);
    EXPECT_EQ(nOrientation, DMORIENT_LANDSCAPE);
    // The next job's printer DC is a landscape one. (The PDF printer keeps its pages
    // upright and turns what is printed on them.)
    Command(ID_FILE_PRINT_DIRECT);
    EXPECT_GT(g.rectFirstDraw.Width(), g.rectFirstDraw.Height());
    pDevMode = (DEVMODE*)::GlobalLock(app.m_hDevMode);
    pDevMode->dmOrientation = DMORIENT_PORTRAIT;
    ::GlobalUnlock(app.m_hDevMode);
}

std::string StatusText(CPrintFrame* pFrame) {
    char sz[256] = "";
    pFrame->m_wndStatusBar.SendMessage(SB_GETTEXT, 0, (LPARAM)sz);
    return sz;
}

HWND PreviewButton(HWND hFrame, UINT nID) {
    return ::GetDlgItem(::GetDlgItem(hFrame, AFX_IDW_PREVIEW_BAR), nID);
}

TEST_F(Print, PreviewTakesOverTheFrameAndGivesItBackExactly) {
    HWND hWndView = pView->m_hWnd;
    Command(ID_FILE_PRINT_PREVIEW);
    EXPECT_EQ(g.nBegin, 1);
    HWND hWndPane = ::GetDlgItem(hFrame(), AFX_IDW_PANE_FIRST);
    ASSERT_NE(hWndPane, hWndView);
    CWnd* pPane = CWnd::FromHandlePermanent(hWndPane);
    ASSERT_NE(pPane, nullptr);
    EXPECT_TRUE(pPane->IsKindOf(RUNTIME_CLASS(CPreviewView)));
    EXPECT_EQ(pFrame->GetActiveView(), pPane);
    EXPECT_FALSE(::IsWindowVisible(hWndView));
    EXPECT_FALSE(pFrame->m_wndToolBar.IsWindowVisible());
    EXPECT_TRUE(pFrame->m_wndStatusBar.IsWindowVisible());
    EXPECT_EQ(StatusText(pFrame), "Page 1");
    ::UpdateWindow(hWndPane);
    EXPECT_EQ(g.previewed.front(), 1u);
    EXPECT_TRUE(g.printed.empty());

    // The buttons: enabled as the pages allow, the page-count button named after the switch.
    AfxIdleUpdateCmdUI(pFrame);
    EXPECT_FALSE(::IsWindowEnabled(PreviewButton(hFrame(), AFX_ID_PREVIEW_PREV)));
    EXPECT_TRUE(::IsWindowEnabled(PreviewButton(hFrame(), AFX_ID_PREVIEW_NEXT)));
    EXPECT_FALSE(::IsWindowEnabled(PreviewButton(hFrame(), AFX_ID_PREVIEW_ZOOMOUT)));
    EXPECT_EQ(pvltest::WindowText(PreviewButton(hFrame(), AFX_ID_PREVIEW_NUMPAGE)), "&Two Page");
    // The bar paints its face between the buttons (the hidden toolbar must not show there).
    {
        HWND hWndBar = ::GetDlgItem(hFrame(), AFX_IDW_PREVIEW_BAR);
        RECT rcFirst;
        ::GetWindowRect(PreviewButton(hFrame(), AFX_ID_PREVIEW_PRINT), &rcFirst);
        ::MapWindowPoints(NULL, hWndBar, (POINT*)&rcFirst, 2);
        std::unique_ptr<pvltest::Dib> bar = pvltest::Render(hWndBar);
        EXPECT_EQ(bar->pixel(rcFirst.right + 1, (rcFirst.top + rcFirst.bottom) / 2), ::GetSysColor(COLOR_BTNFACE));
        EXPECT_EQ(bar->pixel(1, 1), ::GetSysColor(COLOR_BTNFACE));
    }

    // Clicking Next to the end: as many pages as printing makes.
    UINT nPages = 1;
    while (::IsWindowEnabled(PreviewButton(hFrame(), AFX_ID_PREVIEW_NEXT)) && nPages < 50) {
        ::SendMessage(PreviewButton(hFrame(), AFX_ID_PREVIEW_NEXT), BM_CLICK, 0, 0);
        mfctest::PumpMessages();
        AfxIdleUpdateCmdUI(pFrame);
        nPages++;
        EXPECT_EQ(StatusText(pFrame), "Page " + std::to_string(nPages));
    }
    // Two pages from the last one, shown alone: Prev shows the two before it.
    ::SendMessage(PreviewButton(hFrame(), AFX_ID_PREVIEW_NUMPAGE), BM_CLICK, 0, 0);
    mfctest::PumpMessages();
    EXPECT_EQ(StatusText(pFrame), "Page " + std::to_string(nPages));
    ::SendMessage(PreviewButton(hFrame(), AFX_ID_PREVIEW_PREV), BM_CLICK, 0, 0);
    mfctest::PumpMessages();
    AfxIdleUpdateCmdUI(pFrame);
    EXPECT_EQ(StatusText(pFrame), "Pages " + std::to_string(nPages - 2) + "-" + std::to_string(nPages - 1));
    EXPECT_EQ(pvltest::WindowText(PreviewButton(hFrame(), AFX_ID_PREVIEW_NUMPAGE)), "&One Page");
    ::SendMessage(PreviewButton(hFrame(), AFX_ID_PREVIEW_ZOOMIN), BM_CLICK, 0, 0);
    mfctest::PumpMessages();
    AfxIdleUpdateCmdUI(pFrame);
    EXPECT_TRUE(::IsWindowEnabled(PreviewButton(hFrame(), AFX_ID_PREVIEW_ZOOMOUT)));
    ::UpdateWindow(hWndPane);
    if (const char* pszLook = getenv("PVLTEST_LOOK_MS")) {
        // Time for a screenshot from outside.
        const DWORD nUntil = ::GetTickCount() + (DWORD)atoi(pszLook);
        while (::GetTickCount() < nUntil) {
            mfctest::PumpMessages();
            ::Sleep(50);
        }
    }

    // Esc closes: the frame is as it was.
    ::SetFocus(hWndPane);
    ::SendMessage(hWndPane, WM_KEYDOWN, VK_ESCAPE, 0);
    mfctest::PumpMessages();
    EXPECT_FALSE(::IsWindow(hWndPane));
    EXPECT_EQ(::GetDlgItem(hFrame(), AFX_IDW_PANE_FIRST), hWndView);
    EXPECT_EQ(::GetDlgItem(hFrame(), AFX_IDW_PREVIEW_BAR), nullptr);
    EXPECT_EQ(pFrame->GetActiveView(), pView);
    EXPECT_TRUE(::IsWindowVisible(hWndView));
    EXPECT_TRUE(pFrame->m_wndToolBar.IsWindowVisible());
    EXPECT_EQ(::GetFocus(), hWndView);
    EXPECT_EQ(g.nEnd, 1);
    EXPECT_TRUE(g.printed.empty());
    EXPECT_EQ(pvltest::LiveGdiObjects(), nLiveGdi);
    EXPECT_EQ(pvltest::LiveDCs(), nLiveDCs);

    // Printing now breaks the pages as the preview did.
    DialogAnswerer answer("Print", IDOK);
    Command(ID_FILE_PRINT);
    EXPECT_EQ(g.printed.size(), nPages);
}

// The preview opened, paged, switched to two pages, zoomed, painted and closed again and again
// leaves no window, GDI object, DC or framework object behind, and the frame as it was.
TEST_F(Print, PreviewOpenedAndClosedAgainLeavesNothing) {
    HWND hWndView = pView->m_hWnd;
    AFX_THREAD_STATE* pState = AfxGetThreadState();
    const size_t nPermanent = pState->m_windowMap.PermanentCount();
    auto click = [this](UINT nID) {
        ::SendMessage(PreviewButton(hFrame(), nID), BM_CLICK, 0, 0);
        mfctest::PumpMessages();
        AfxIdleUpdateCmdUI(pFrame);
    };
    const pvltest::LiveCounts growth = pvltest::GrowthOver(20, [&] {
        Command(ID_FILE_PRINT_PREVIEW);
        HWND hWndPane = ::GetDlgItem(hFrame(), AFX_IDW_PANE_FIRST);
        ASSERT_NE(hWndPane, hWndView);
        ::UpdateWindow(hWndPane);
        AfxIdleUpdateCmdUI(pFrame);
        click(AFX_ID_PREVIEW_NEXT);
        click(AFX_ID_PREVIEW_NUMPAGE);
        click(AFX_ID_PREVIEW_ZOOMIN);
        ::UpdateWindow(hFrame());
        click(AFX_ID_PREVIEW_ZOOMOUT);
        ::SetFocus(hWndPane);
        ::SendMessage(hWndPane, WM_KEYDOWN, VK_ESCAPE, 0);
        mfctest::PumpMessages();
        ASSERT_FALSE(::IsWindow(hWndPane));
        for (LONG lCount = 0; AfxGetThread()->OnIdle(lCount); lCount++) {
        }
    });
    EXPECT_EQ(growth, pvltest::LiveCounts());
    EXPECT_EQ(pState->m_windowMap.PermanentCount(), nPermanent);
    EXPECT_EQ(::GetDlgItem(hFrame(), AFX_IDW_PANE_FIRST), hWndView);
    EXPECT_EQ(g.nBegin, 21);
    EXPECT_EQ(g.nEnd, 21);
}

TEST_F(Print, PreviewPrintButtonClosesThePreviewAndPrints) {
    Command(ID_FILE_PRINT_PREVIEW);
    HWND hWndPane = ::GetDlgItem(hFrame(), AFX_IDW_PANE_FIRST);
    ASSERT_NE(hWndPane, pView->m_hWnd);
    {
        DialogAnswerer answer("Print", IDOK);
        ::SendMessage(PreviewButton(hFrame(), AFX_ID_PREVIEW_PRINT), BM_CLICK, 0, 0);
        mfctest::PumpMessages();
        EXPECT_EQ(answer.nSeen, 1);
    }
    EXPECT_FALSE(::IsWindow(hWndPane));
    EXPECT_EQ(::GetDlgItem(hFrame(), AFX_IDW_PANE_FIRST), pView->m_hWnd);
    EXPECT_FALSE(g.printed.empty());
    EXPECT_EQ(g.nBegin, 2);
    EXPECT_EQ(g.nEnd, 2);
    EXPECT_EQ(pvltest::LiveDCs(), nLiveDCs);
}

// Typed on the keyboard while the preview has the focus, a button's underlined letter presses
// the button, with Alt or alone, before the frame's menu of the same letter; a disabled
// button's letter does nothing. Of two buttons with one letter the first from the focused
// button on (round the row) is pressed, from the first button while the preview view has the
// focus; the view keeps the focus. Close by its letter gives the focus back to the view that
// was previewed.
TEST_F(Print, PreviewButtonsArePressedByTheirLetters) {
    HWND hWndView = pView->m_hWnd;
    HMENU hMenu = ::CreateMenu(), hFile = ::CreatePopupMenu(), hViewMenu = ::CreatePopupMenu();
    ::AppendMenu(hFile, MF_STRING, ID_CMD_TOOL, "&Tool");
    ::AppendMenu(hViewMenu, MF_STRING, ID_CMD_TOOL, "&Tool");
    ::AppendMenu(hMenu, MF_POPUP, (UINT_PTR)hFile, "&File");
    ::AppendMenu(hMenu, MF_POPUP, (UINT_PTR)hViewMenu, "&View");
    ASSERT_TRUE(::SetMenu(hFrame(), hMenu));
    CPreviewView* pPreview = OpenPreview();
    ASSERT_NE(pPreview, nullptr);
    HWND hWndPane = pPreview->m_hWnd;
    ASSERT_EQ(::GetFocus(), hWndPane);
    ASSERT_TRUE(pPreview->PageExists(3)) << "the text takes several pages";

    struct Step {
        const char* name;
        bool bAlt;
        WORD vk;
        UINT nIDFocus;   // the button focused first; 0: the preview view
        UINT nPage, nPages;
        int nZoom;
        HMENU hPopup;    // the popup the key opens, if any
    };
    const Step steps[] = {
        {"Alt+N: Next Page", true, 'N', 0, 2, 1, 0, NULL},
        {"Alt+V: Prev Page, not the View menu", true, 'V', 0, 1, 1, 0, NULL},
        {"Alt+V with Prev Page disabled: nothing", true, 'V', 0, 1, 1, 0, NULL},
        {"N alone: Next Page", false, 'N', 0, 2, 1, 0, NULL},
        {"Alt+T: Two Page", true, 'T', 0, 2, 2, 0, NULL},
        {"Alt+I: Zoom In", true, 'I', 0, 2, 2, 1, NULL},
        {"Alt+O from the view: One Page, the first button of the letter", true, 'O', 0, 2, 1, 0, NULL},
        {"Alt+T: Two Page again", true, 'T', 0, 2, 2, 0, NULL},
        {"Alt+I: Zoom In again", true, 'I', 0, 2, 2, 1, NULL},
        {"Alt+O from Zoom In: Zoom Out, the next button of the letter", true, 'O', AFX_ID_PREVIEW_ZOOMIN, 2, 2,
         0, NULL},
        {"V alone: Prev Page", false, 'V', 0, 1, 2, 0, NULL},
        {"Alt+F, no button's letter: the File menu", true, 'F', 0, 1, 2, 0, hFile},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const HWND hWndFocus = step.nIDFocus != 0 ? PreviewButton(hFrame(), step.nIDFocus) : hWndPane;
        ::SetFocus(hWndFocus);
        pvltest::MenuWatch menu(hFrame());
        if (step.bAlt)
            pvltest::TypeKeys({VK_MENU, step.vk});
        else
            pvltest::TypeKeys({step.vk});
        pvltest::WaitForInput(PumpAsTheProgram);
        EXPECT_EQ(pPreview->m_nCurrentPage, step.nPage);
        EXPECT_EQ(pPreview->m_nPages, step.nPages);
        EXPECT_EQ(pPreview->m_nZoom, step.nZoom);
        EXPECT_EQ(menu.popups, step.hPopup != NULL ? std::vector<HMENU>{step.hPopup} : std::vector<HMENU>{});
        if (step.nIDFocus == 0) {
            EXPECT_EQ(::GetFocus(), hWndPane);
        }
    }

    // Close, typed in the view and on a focused button (which goes with the bar).
    for (UINT nIDFocus : {0u, (UINT)AFX_ID_PREVIEW_NEXT}) {
        SCOPED_TRACE(nIDFocus != 0 ? "Alt+C on Next Page" : "Alt+C in the view");
        if (nIDFocus != 0) {
            Command(ID_FILE_PRINT_PREVIEW);
            hWndPane = ::GetDlgItem(hFrame(), AFX_IDW_PANE_FIRST);
            ASSERT_NE(hWndPane, hWndView);
            PumpAsTheProgram();
        }
        ::SetFocus(nIDFocus != 0 ? PreviewButton(hFrame(), nIDFocus) : hWndPane);
        pvltest::MenuWatch menu(hFrame());
        pvltest::TypeKeys({VK_MENU, 'C'});
        pvltest::WaitForInput(PumpAsTheProgram);
        EXPECT_TRUE(menu.popups.empty());
        EXPECT_FALSE(::IsWindow(hWndPane));
        EXPECT_EQ(::GetDlgItem(hFrame(), AFX_IDW_PANE_FIRST), hWndView);
        EXPECT_EQ(pFrame->GetActiveView(), pView);
        EXPECT_EQ(::GetFocus(), hWndView);
    }
    EXPECT_EQ(g.nEnd, 2);
    EXPECT_TRUE(g.printed.empty());
}

// The centre of a window on the screen.
POINT CentreOf(HWND hWnd) {
    RECT rc;
    ::GetWindowRect(hWnd, &rc);
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

// A button clicked with the mouse hands the focus back to the page, where Page Down, Page Up
// and Esc work at once; so do they after a press on a button let go outside it (no command,
// the button keeps the focus). Esc then gives the focus back to the view that was previewed.
TEST_F(Print, PreviewKeysWorkAfterAClickOnAButton) {
    HWND hWndView = pView->m_hWnd;
    CPreviewView* pPreview = OpenPreview();
    ASSERT_NE(pPreview, nullptr);
    HWND hWndPane = pPreview->m_hWnd;
    ASSERT_TRUE(pPreview->PageExists(3)) << "the text takes several pages";
    const HWND hWndNext = PreviewButton(hFrame(), AFX_ID_PREVIEW_NEXT);
    auto input = [](const std::vector<INPUT>& inputs) {
        pvltest::SendInputs(inputs);
        pvltest::WaitForInput(PumpAsTheProgram);
    };
    auto type = [](WORD vk) {
        pvltest::TypeKeys({vk});
        pvltest::WaitForInput(PumpAsTheProgram);
    };

    input(pvltest::LeftClickAt(CentreOf(hWndNext)));
    EXPECT_EQ(pPreview->m_nCurrentPage, 2u);
    EXPECT_EQ(::GetFocus(), hWndPane);
    type(VK_NEXT);
    EXPECT_EQ(pPreview->m_nCurrentPage, 3u);
    type(VK_PRIOR);
    type(VK_PRIOR);
    EXPECT_EQ(pPreview->m_nCurrentPage, 1u);

    // Pressed on Next Page, let go on the page.
    std::vector<INPUT> press = pvltest::LeftClickAt(CentreOf(hWndNext));
    press[1] = pvltest::LeftClickAt(CentreOf(hWndPane))[1];
    input(press);
    EXPECT_EQ(pPreview->m_nCurrentPage, 1u);
    EXPECT_EQ(::GetFocus(), hWndNext);
    type(VK_NEXT);
    EXPECT_EQ(pPreview->m_nCurrentPage, 2u);

    input(pvltest::LeftClickAt(CentreOf(hWndNext)));
    EXPECT_EQ(pPreview->m_nCurrentPage, 3u);
    type(VK_ESCAPE);
    EXPECT_FALSE(::IsWindow(hWndPane));
    EXPECT_EQ(::GetDlgItem(hFrame(), AFX_IDW_PANE_FIRST), hWndView);
    EXPECT_EQ(pFrame->GetActiveView(), pView);
    EXPECT_EQ(::GetFocus(), hWndView);
    EXPECT_EQ(g.nEnd, 1);
}

// Page Down, Page Up and Esc typed on any button, as on the page; the other keys stay the
// button's (Space presses it).
TEST_F(Print, PreviewKeysWorkOnEveryButton) {
    HWND hWndView = pView->m_hWnd;
    CPreviewView* pPreview = OpenPreview();
    ASSERT_NE(pPreview, nullptr);
    HWND hWndPane = pPreview->m_hWnd;
    ASSERT_TRUE(pPreview->PageExists(3)) << "the text takes several pages";

    const struct {
        UINT nIDFocus;
        WORD vk;
        UINT nPage;
    } steps[] = {
        {AFX_ID_PREVIEW_NEXT, VK_NEXT, 2},     {AFX_ID_PREVIEW_PRINT, VK_NEXT, 3},
        {AFX_ID_PREVIEW_ZOOMIN, VK_PRIOR, 2},  {AFX_ID_PREVIEW_NUMPAGE, VK_PRIOR, 1},
        {AFX_ID_PREVIEW_NEXT, VK_SPACE, 2},    {AFX_ID_PREVIEW_CLOSE, VK_NEXT, 3},
        {AFX_ID_PREVIEW_PREV, VK_PRIOR, 2},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(pvltest::WindowText(PreviewButton(hFrame(), step.nIDFocus)) + ", key " +
                     std::to_string(step.vk));
        ::SetFocus(PreviewButton(hFrame(), step.nIDFocus));
        pvltest::TypeKeys({step.vk});
        pvltest::WaitForInput(PumpAsTheProgram);
        EXPECT_EQ(pPreview->m_nCurrentPage, step.nPage);
        EXPECT_EQ(pPreview->m_nPages, 1u);
        EXPECT_EQ(pPreview->m_nZoom, 0);
        EXPECT_TRUE(::IsWindow(hWndPane));
    }

    ::SetFocus(PreviewButton(hFrame(), AFX_ID_PREVIEW_ZOOMOUT));
    pvltest::TypeKeys({VK_ESCAPE});
    pvltest::WaitForInput(PumpAsTheProgram);
    EXPECT_FALSE(::IsWindow(hWndPane));
    EXPECT_EQ(pFrame->GetActiveView(), pView);
    EXPECT_EQ(::GetFocus(), hWndView);
    EXPECT_TRUE(g.printed.empty());
}

// Next and Prev move by the pages shown, by their buttons and by Page Down and Page Up: Prev
// shows again, in reverse, every view Next showed, down to the first page. The last view holds
// the last page, alone when two pages are shown and their count is odd; past either end the
// button is disabled and the key does nothing. Zoomed in, one page is shown and the step is one.
TEST_F(Print, PreviewPagesBackAsItPagesForward) {
    Command(ID_FILE_PRINT_PREVIEW);
    HWND hWndPane = ::GetDlgItem(hFrame(), AFX_IDW_PANE_FIRST);
    CPreviewView* pPreview = static_cast<CPreviewView*>(CWnd::FromHandlePermanent(hWndPane));
    ASSERT_TRUE(pPreview->PageExists(4)) << "the text takes several pages";
    UINT nAll = 4;
    while (pPreview->PageExists(nAll + 1))
        nAll++;
    Command(AFX_ID_PREVIEW_CLOSE);

    const struct {
        const char* name;
        UINT nPages;
        int nZoom;
        UINT nStep;
    } views[] = {{"one page", 1, 0, 1}, {"two pages", 2, 0, 2}, {"two pages zoomed in", 2, 1, 1}};
    for (UINT nLast : {nAll, nAll - 1}) {
        for (const auto& view : views) {
            for (bool bKeys : {false, true}) {
                SCOPED_TRACE(std::string(view.name) + (bKeys ? " by keys" : " by buttons") + ", " +
                             std::to_string(nLast) + " pages");
                g.nLastPage = nLast;
                Command(ID_FILE_PRINT_PREVIEW);
                hWndPane = ::GetDlgItem(hFrame(), AFX_IDW_PANE_FIRST);
                pPreview = static_cast<CPreviewView*>(CWnd::FromHandlePermanent(hWndPane));
                ASSERT_NE(pPreview, nullptr);
                if (view.nPages == 2)
                    Command(AFX_ID_PREVIEW_NUMPAGE);
                for (int i = 0; i < view.nZoom; i++)
                    Command(AFX_ID_PREVIEW_ZOOMIN);
                PumpAsTheProgram();
                auto step = [&](UINT nID) {
                    if (bKeys) {
                        ::SetFocus(hWndPane);
                        pvltest::TypeKeys({WORD(nID == AFX_ID_PREVIEW_NEXT ? VK_NEXT : VK_PRIOR)});
                        pvltest::WaitForInput(PumpAsTheProgram);
                    } else {
                        ::SendMessage(PreviewButton(hFrame(), nID), BM_CLICK, 0, 0);
                        PumpAsTheProgram();
                    }
                };
                auto walk = [&](UINT nID) {
                    std::vector<UINT> shown{pPreview->m_nCurrentPage};
                    while (::IsWindowEnabled(PreviewButton(hFrame(), nID)) && shown.size() < 50) {
                        step(nID);
                        shown.push_back(pPreview->m_nCurrentPage);
                    }
                    step(nID);   // past the end
                    EXPECT_EQ(pPreview->m_nCurrentPage, shown.back());
                    return shown;
                };

                std::vector<UINT> expected;
                for (UINT nPage = 1; nPage <= nLast; nPage += view.nStep)
                    expected.push_back(nPage);
                EXPECT_EQ(walk(AFX_ID_PREVIEW_NEXT), expected);
                const UINT nShownLast = view.nStep == 2 ? nLast - expected.back() + 1 : 1;
                EXPECT_EQ(StatusText(pFrame), nShownLast == 2 ? "Pages " + std::to_string(nLast - 1) + "-" +
                                                                    std::to_string(nLast)
                                                              : "Page " + std::to_string(nLast));
                std::reverse(expected.begin(), expected.end());
                EXPECT_EQ(walk(AFX_ID_PREVIEW_PREV), expected);
                EXPECT_EQ(pPreview->m_nPages, view.nPages);
                EXPECT_EQ(pPreview->m_nZoom, view.nZoom);
                Command(AFX_ID_PREVIEW_CLOSE);
                ASSERT_FALSE(::IsWindow(hWndPane));
            }
        }
    }

    // Two pages from the second: Prev shows the first two.
    g.nLastPage = 0;
    Command(ID_FILE_PRINT_PREVIEW);
    pPreview = static_cast<CPreviewView*>(CWnd::FromHandlePermanent(::GetDlgItem(hFrame(), AFX_IDW_PANE_FIRST)));
    Command(AFX_ID_PREVIEW_NEXT);
    Command(AFX_ID_PREVIEW_NUMPAGE);
    EXPECT_EQ(StatusText(pFrame), "Pages 2-3");
    Command(AFX_ID_PREVIEW_PREV);
    EXPECT_EQ(StatusText(pFrame), "Pages 1-2");
    EXPECT_EQ(pPreview->m_nCurrentPage, 1u);
    Command(AFX_ID_PREVIEW_CLOSE);
}

TEST_F(Print, ClosingTheFrameEndsThePreviewFirst) {
    Command(ID_FILE_PRINT_PREVIEW);
    ASSERT_NE(::GetDlgItem(hFrame(), AFX_IDW_PANE_FIRST), pView->m_hWnd);
    mfctest::App().m_pMainWnd = NULL;   // the frame goes without ending the test program
    pFrame->SendMessage(WM_CLOSE);
    mfctest::PumpMessages();
    EXPECT_FALSE(::IsWindow(hFrame()));
    EXPECT_EQ(g.nBegin, 1);
    EXPECT_EQ(g.nEnd, 1);
    EXPECT_EQ(pvltest::LiveDCs(), nLiveDCs);
    pFrame = nullptr;
}

TEST_F(Print, PreviewOfADecliningViewChangesNothing) {
    g.bUsePrepare = FALSE;
    g.bPrepare = FALSE;
    HWND hWndView = pView->m_hWnd;
    Command(ID_FILE_PRINT_PREVIEW);
    EXPECT_EQ(::GetDlgItem(hFrame(), AFX_IDW_PANE_FIRST), hWndView);
    EXPECT_TRUE(pFrame->m_wndToolBar.IsWindowVisible());
    EXPECT_EQ(g.nBegin, 0);
    EXPECT_EQ(pvltest::LiveDCs(), nLiveDCs);
}

// The preview's screen DC maps every logical point where the printer DC puts it, scaled onto
// the sheet, whatever mapping the view chooses.
TEST(PrintClasses, PreviewDcFollowsThePrintersMappingAtThePagesScale) {
    CPrintDialog dlg(FALSE);
    dlg.m_pd.Flags |= PD_RETURNDC;
    if (!dlg.GetDefaults())
        GTEST_SKIP() << "no printer";
    HDC hdcScreen = ::GetDC(NULL);
    HDC hdcOut = ::CreateCompatibleDC(hdcScreen);
    ::ReleaseDC(NULL, hdcScreen);
    struct Case {
        int nMapMode;
        POINT ptWindowOrg;
        SIZE sizeWindowExt, sizeViewportExt;   // for MM_ANISOTROPIC
    } cases[] = {
        {MM_TEXT, {0, 0}, {0, 0}, {0, 0}},
        {MM_LOENGLISH, {0, 0}, {0, 0}, {0, 0}},
        {MM_LOMETRIC, {-50, 100}, {0, 0}, {0, 0}},
        {MM_ANISOTROPIC, {10, 20}, {1000, 1000}, {2480, -3508}},
    };
    const POINT ptOrigin = {40, 25};
    const SIZE sizeNum = {200, 283}, sizeDen = {2480, 3508};
    for (const Case& c : cases) {
        CPreviewDC dc;
        dc.m_hDC = hdcOut;
        dc.m_hAttribDC = dlg.m_pd.hDC;
        dc.SaveDC();
        dc.SetScale(ptOrigin, sizeNum, sizeDen);
        dc.SetMapMode(c.nMapMode);
        if (c.nMapMode == MM_ANISOTROPIC) {
            dc.SetWindowExt(c.sizeWindowExt.cx, c.sizeWindowExt.cy);
            dc.SetViewportExt(c.sizeViewportExt.cx, c.sizeViewportExt.cy);
        }
        dc.SetWindowOrg(c.ptWindowOrg.x, c.ptWindowOrg.y);
        for (POINT pt : {POINT{0, 0}, POINT{300, -400}, POINT{1000, 1500}}) {
            POINT ptPrinter = pt, ptScreen = pt;
            ::LPtoDP(dc.m_hAttribDC, &ptPrinter, 1);
            ::LPtoDP(dc.m_hDC, &ptScreen, 1);
            EXPECT_NEAR(ptScreen.x, ptOrigin.x + (double)ptPrinter.x * sizeNum.cx / sizeDen.cx, 1.0)
                << "mode " << c.nMapMode << " x of " << pt.x;
            EXPECT_NEAR(ptScreen.y, ptOrigin.y + (double)ptPrinter.y * sizeNum.cy / sizeDen.cy, 1.0)
                << "mode " << c.nMapMode << " y of " << pt.y;
        }
        dc.RestoreDC(-1);
    }
    ::DeleteDC(hdcOut);
    ::DeleteDC(dlg.m_pd.hDC);
    ::GlobalFree(dlg.m_pd.hDevMode);
    ::GlobalFree(dlg.m_pd.hDevNames);
}

TEST(PrintClasses, CRectSizesAndChanges) {
    struct Case {
        CRect rect;
        int dx, dy;
        CRect inflated, deflated, offset;
    } cases[] = {
        {CRect(10, 20, 110, 70), 5, 3, CRect(5, 17, 115, 73), CRect(15, 23, 105, 67), CRect(15, 23, 115, 73)},
        {CRect(0, 0, 0, 0), 1, 2, CRect(-1, -2, 1, 2), CRect(1, 2, -1, -2), CRect(1, 2, 1, 2)},
    };
    for (const Case& c : cases) {
        CRect r = c.rect;
        r.InflateRect(c.dx, c.dy);
        EXPECT_TRUE(::EqualRect(r, c.inflated));
        r = c.rect;
        r.DeflateRect(c.dx, c.dy);
        EXPECT_TRUE(::EqualRect(r, c.deflated));
        r = c.rect;
        r.OffsetRect(c.dx, c.dy);
        EXPECT_TRUE(::EqualRect(r, c.offset));
    }
    EXPECT_EQ(CRect(10, 20, 110, 70).Width(), 100);
    EXPECT_EQ(CRect(10, 20, 110, 70).Height(), 50);
    EXPECT_TRUE(CRect().IsRectEmpty());
    RECT rc = {1, 2, 3, 4};
    CRect copy(rc);
    EXPECT_TRUE(::EqualRect(copy, &rc));
}

TEST(PrintClasses, BitmapsAndIconsComeFromTheProgramsResources) {
    const long nLive = pvltest::LiveGdiObjects();
    {
        CBitmap bitmap;
        EXPECT_TRUE(bitmap.LoadBitmap(IDB_PRINT_SAMPLE));
        EXPECT_EQ(::GetObjectType(bitmap.m_hObject), (DWORD)OBJ_BITMAP);
        EXPECT_FALSE(bitmap.LoadBitmap(IDB_PRINT_SAMPLE)) << "an object holds one bitmap";
        CBitmap missing;
        EXPECT_FALSE(missing.LoadBitmap(999));
    }
    EXPECT_EQ(pvltest::LiveGdiObjects(), nLive);
    EXPECT_NE(mfctest::App().LoadIcon(IDI_PRINT_SAMPLE), nullptr);
    EXPECT_EQ(mfctest::App().LoadIcon(999), nullptr);
}

// The object a DC had selected comes back as a temporary of its own kind.
TEST(PrintClasses, SelectObjectGivesTheOldObjectBack) {
    HDC hdcScreen = ::GetDC(NULL);
    CDC dc;
    dc.Attach(::CreateCompatibleDC(hdcScreen));
    ::ReleaseDC(NULL, hdcScreen);
    EXPECT_EQ(dc.m_hAttribDC, dc.m_hDC);
    CFont font;
    font.CreateFont(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    HGDIOBJ hDefault = ::GetCurrentObject(dc.m_hDC, OBJ_FONT);
    CFont* pOld = dc.SelectObject(&font);
    ASSERT_NE(pOld, nullptr);
    EXPECT_TRUE(pOld->IsKindOf(RUNTIME_CLASS(CFont)));
    EXPECT_EQ(pOld->m_hObject, hDefault);
    EXPECT_EQ(::GetCurrentObject(dc.m_hDC, OBJ_FONT), font.m_hObject);
    dc.SelectObject(pOld);
    EXPECT_EQ(::GetCurrentObject(dc.m_hDC, OBJ_FONT), hDefault);
    CGdiObject* pOldPen = dc.SelectStockObject(WHITE_PEN);
    EXPECT_EQ(dc.SelectObject(pOldPen)->m_hObject, ::GetStockObject(WHITE_PEN));
    AfxGetThread()->OnIdle(1);
}

}  // namespace
