// tabview.cpp - the tabbed view: its tabs and pages, the page area, switching, and the
// document applied to the sample on every update.
#include "wizard/tabview.h"

#include <algorithm>

#include "wizard/resource.h"
#include "wizard/sampletabs.h"
#include "wizard/stylepage.h"
#include "wizard/tabspage.h"
#include "wizard/tipspage.h"
#include "wizard/windowclass.h"
#include "wizard/fontpage.h"
#include "wizard/colorpage.h"
#include "wizard/classpage.h"
#include "wizard/eventspage.h"
#include "wizard/controlpage.h"
#include "wizard/edview.h"
#include "wizard/wizardapp.h"

// Registered in the constructor; PreCreateWindow uses the registered class only when registration
// returned a name, else the default view class stays.
static const char TABVIEW_CLASS[] = "PvlWizardTabView";
// The tab control is never narrower than this; the page area starts this far below its rows.
static const int MIN_TABS_WIDTH = 500;
// Pixels between the bottom of the tab rows and the top of the page area: with a natural height of
// 40 and a view 300 high, the page frame sits at y 45 and is 255 high.
static const int PAGE_GAP = 5;
// The same grey as the stock LTGRAY_BRUSH that OnCtlColorStatic returns, so text background and
// brush agree.
static const COLORREF TABVIEW_BACKGROUND = RGB(192, 192, 192);

// One tab of the view: label, tooltip, the colours of its text (normal and selected alike)
// and the page made for it.
struct WizardTab {
    LPCSTR lpszLabel;
    LPCSTR lpszToolTip;
    COLORREF colorBg, colorFg;
    // Called once per tab in OnCreate; the page it returns is stored in m_pPages at the same index
    // as its entry here.
    CView* (*pfnCreatePage)();
};

static CView* CreateStylePage() { return new CStylePage; }
static CView* CreateFontPage() { return new CFontPage; }
static CView* CreateColorPage() { return new CColorPage; }
static CView* CreateClassPage() { return new CClassPage; }
static CView* CreateEventsPage() { return new CEventsPage; }
static CView* CreateControlPage() { return new CControlPage; }
static CView* CreateTabsPage() { return new CTabsPage; }
static CView* CreateToolTipsPage() { return new CToolTipsPage; }
static CView* CreateCCodePage() { return new CCEdView; }
static CView* CreateMFCCodePage() { return new CMFCEdView; }
static CView* CreateOWLCodePage() { return new COWLEdView; }

// Entry order is tab order: OnCreate adds them in sequence, so an entry's index is its page's
// index in m_pPages.
static const WizardTab s_tabs[CTabView::NTABS] = {
    {"&Style", "Define overall tab control styles", PVLTABS_NOCOLOR, PVLTABS_NOCOLOR, CreateStylePage},
    {"&Tabs", "Define individual tabs", PVLTABS_NOCOLOR, PVLTABS_NOCOLOR, CreateTabsPage},
    {"Too&lTips", "Define ToolTips for each tab", PVLTABS_NOCOLOR, PVLTABS_NOCOLOR, CreateToolTipsPage},
    {"Fo&nts", "Define tab control font attribute", PVLTABS_NOCOLOR, PVLTABS_NOCOLOR, CreateFontPage},
    {"Colo&rs", "Define tab control colors", PVLTABS_NOCOLOR, PVLTABS_NOCOLOR, CreateColorPage},
    {"Class &Info", "Define information for code generation", PVLTABS_NOCOLOR, PVLTABS_NOCOLOR, CreateClassPage},
    {" &C ", "Generate C source code", RGB(255, 255, 255), RGB(0, 0, 255), CreateCCodePage},
    {" C++/&MFC ", "Generate C++ source code for use with MFC", RGB(255, 255, 255), RGB(255, 0, 0), CreateMFCCodePage},
    {" C++/&OWL ", "Generate C++ source code for use with OWL", RGB(255, 255, 255), RGB(0, 0, 128), CreateOWLCodePage},
    {"E&vents", "View events", PVLTABS_NOCOLOR, PVLTABS_NOCOLOR, CreateEventsPage},
    {"&Control", "View PVLTABS_CONTROL structure information", PVLTABS_NOCOLOR, PVLTABS_NOCOLOR, CreateControlPage},
};

IMPLEMENT_DYNAMIC(CTabView, CView)

BEGIN_MESSAGE_MAP(CTabView, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_PVLTABSN_SWITCHING(IDC_VIEWTABS, OnTabSwitching)
    ON_PVLTABSN_SWITCHED(IDC_VIEWTABS, OnTabSwitched)
    ON_MESSAGE(WM_CTLCOLORSTATIC, OnCtlColorStatic)
END_MESSAGE_MAP()

CTabView::CTabView()
{
    for (CView*& pPage : m_pPages) pPage = NULL;
    // Double clicks are delivered and the background is the stock light grey brush.
    m_lpszClassName = RegisterWizardClass(TABVIEW_CLASS, CS_DBLCLKS, NULL,
                                          (HBRUSH)::GetStockObject(LTGRAY_BRUSH), NULL);
}

BOOL CTabView::PreCreateWindow(CREATESTRUCT& cs)
{
    if (m_lpszClassName != NULL) cs.lpszClass = m_lpszClassName;
    return CView::PreCreateWindow(cs);
}

int CTabView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Pages made with this context join the document but make no view of their own.
    CCreateContext* pContext = (CCreateContext*)lpCreateStruct->lpCreateParams;
    if (pContext != NULL) m_createContext = *pContext;
    m_createContext.m_pNewViewClass = NULL;
    m_createContext.m_pLastView = this;
    m_createContext.m_pCurrentFrame = NULL;

    // The base class creates the window only after the pages' context is prepared, and it runs
    // before any child is made.
    if (CView::OnCreate(lpCreateStruct) == -1) return -1;

    RECT rcEmpty = {0, 0, 0, 0};
    // Hidden and empty at first: only its rectangle matters, and OnSize gives it that.
    if (!m_wndPageFrame.Create("", WS_CHILD | SS_SIMPLE, rcEmpty, this, IDC_PAGEFRAME)) return -1;
    RECT rcTabs = {0, 0, MIN_TABS_WIDTH, 0};
    if (!m_wndTabs.Create(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_GROUP | WS_TABSTOP, rcTabs, this, IDC_VIEWTABS))
        return -1;

    m_wndTabs.SendMessage(WM_SETFONT, (WPARAM)(HFONT)WizardApp()->m_fontDialog, TRUE);
    // Drawing is held off while the tabs and control style are set, then turned back on and the
    // whole control repainted once.
    m_wndTabs.SetRedraw(FALSE);
    m_wndTabs.SetVersion(PVLTABS_2_1);

    for (int i = 0; i < NTABS; i++) {
        const WizardTab& tab = s_tabs[i];
        int index = m_wndTabs.AddTab(tab.lpszLabel);
        // A tab the control refuses is skipped: its page is never made and its m_pPages slot stays
        // NULL.
        if (index < 0) continue;
        m_wndTabs.SetToolTip(index, tab.lpszToolTip);
        PVLTABS_TAB info;
        ZeroMemory(&info, sizeof(info));
        // Zeroed, then read back from the control, so fields not set below keep the control's own
        // values.
        m_wndTabs.GetTabInfo(index, &info);
        info.colorBg = info.colorBgSel = tab.colorBg;
        info.colorFg = info.colorFgSel = tab.colorFg;
        info.graph.location = PVLTABS_GRAPH_NONE;
        info.graph.type = 0;
        info.graph.item.hBitmap = NULL;
        info.fEnabled = TRUE;
        info.userData = 0;
        m_wndTabs.SetTabInfo(index, &info);
        CView* pPage = tab.pfnCreatePage();
        m_pPages[i] = pPage;
        // A page that is not a CPvlTabsWindowPage is handed over as NULL.
        m_wndTabs.SetTabWindowPage(index, dynamic_cast<CPvlTabsWindowPage*>(pPage), 0);
        // Form pages and code pages both get the shared context before any of their windows exist.
        if (CFormPage* pForm = dynamic_cast<CFormPage*>(pPage)) pForm->SetCreateContext(&m_createContext);
        if (CEdView* pCode = dynamic_cast<CEdView*>(pPage)) pCode->SetCreateContext(&m_createContext);
    }

    PVLTABS_CONTROL ctl;
    ZeroMemory(&ctl, sizeof(ctl));
    // Two rows of bold, text-only tabs with tooltips and 5-pixel side margins.
    ctl.style = PVLTABSSTYLE_MODERN_I;
    ctl.nRows = 2;
    ctl.leftMargin = 5;
    ctl.rightMargin = 5;
    ctl.fDialog = TRUE;
    ctl.fTextOnly = TRUE;
    ctl.fBoldFont = TRUE;
    ctl.fToolTips = TRUE;
    m_wndTabs.SetControlInfo(&ctl);
    m_wndTabs.SetRedraw(TRUE);
    m_wndTabs.Invalidate(TRUE);

    // Called only after every tab has its page and the control its style, tying this sheet to the
    // tab control and the page frame.
    InitializeTabControl(this, 0, &m_wndTabs, &m_wndPageFrame);
    PvlTabs_RegisterWindow(m_hWnd);
    return 0;
}

void CTabView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    PVLTABS_CONTROL ctl;
    ZeroMemory(&ctl, sizeof(ctl));
    // Without the control's info neither window is moved.
    if (!m_wndTabs.GetControlInfo(&ctl)) return;
    // The tab control is at least MIN_TABS_WIDTH wide even in a narrower view (cx 400 gives a
    // 500-wide control, clipped), while the page area takes exactly the view's width.
    m_wndTabs.MoveWindow(0, 0, std::max(cx, MIN_TABS_WIDTH), ctl.naturalSize, TRUE);
    m_wndPageFrame.MoveWindow(0, ctl.naturalSize + PAGE_GAP, cx, cy - ctl.naturalSize - PAGE_GAP, TRUE);
    // Run after the frame moved, so the shown page is fitted to the new page area.
    m_wndTabs.AdjustPage();
}

void CTabView::OnSetFocus(CWnd* pOldWnd)
{
    CView::OnSetFocus(pOldWnd);
    // Focus goes on to the tab control once it has a window.
    if (m_wndTabs.m_hWnd != NULL) m_wndTabs.SetFocus();
}

void CTabView::OnDestroy()
{
    CView::OnDestroy();
    // The tab control is torn down after the view's own destruction; the pages are not deleted
    // here.
    TerminateTabControl(this, &m_wndTabs);
    for (CView*& pPage : m_pPages) pPage = NULL;   // deleted with their windows or by their final deactivation
    PvlTabs_UnregisterWindow(m_hWnd);
}

// The tabbed view is no window the user closes.
void CTabView::OnClose()
{
}

void CTabView::OnTabSwitching()
{
    TabSwitching(this, &m_wndTabs);
}

void CTabView::OnTabSwitched()
{
    // A wait cursor is shown while the chosen page is brought up, then the old cursor is put back.
    HCURSOR hOldCursor = ::SetCursor(::LoadCursor(NULL, IDC_WAIT));
    TabSwitched(this, &m_wndTabs);
    ::SetCursor(hOldCursor);
    // Commands such as Copy and Print reach the page that is shown.
    PVLTABS_CONTROL ctl;
    ZeroMemory(&ctl, sizeof(ctl));
    // With no page window shown, the frame's active view is left as it was.
    if (!m_wndTabs.GetControlInfo(&ctl) || !::IsWindow(ctl.hwndSubDlg)) return;
    CWnd* pPage = CWnd::FromHandlePermanent(ctl.hwndSubDlg);
    CFrameWnd* pFrame = GetParentFrame();
    // Only a page that is a CView becomes the frame's active view.
    if (pPage != NULL && pFrame != NULL && pPage->IsKindOf(RUNTIME_CLASS(CView)))
        pFrame->SetActiveView(static_cast<CView*>(pPage), TRUE);
}

// The tab control asks for its background this way when it has no colours of its own.
LRESULT CTabView::OnCtlColorStatic(WPARAM wParam, LPARAM)
{
    ::SetBkColor((HDC)wParam, TABVIEW_BACKGROUND);
    // A stock brush, so it is never deleted.
    return (LRESULT)::GetStockObject(LTGRAY_BRUSH);
}

void CTabView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    // The first tab is selected, then the sample is brought in line with the document.
    m_wndTabs.SetCurrentTab(0);
    if (WizardApp()->m_pSampleTabs != NULL) WizardApp()->m_pSampleTabs->ApplyDocument();
}

void CTabView::OnUpdate(CView*, LPARAM, CObject*)
{
    // Every document update is applied to the sample whenever the sample exists.
    if (WizardApp()->m_pSampleTabs != NULL) WizardApp()->m_pSampleTabs->ApplyDocument();
}

void CTabView::OnDraw(CDC*)
{
}

LRESULT CTabView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    // The tab library sees each message first; one it handles returns its result without reaching
    // CView.
    if (PvlTabs_HandleWindowMessage(m_hWnd, message, wParam, lParam, &lResult)) return lResult;
    return CView::WindowProc(message, wParam, lParam);
}

BOOL CTabView::PreTranslateMessage(MSG* pMsg)
{
    // The frame's accelerators first: IsDialogMessage takes every key it is given.
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) {
        CFrameWnd* pFrame = GetParentFrame();
        if (pFrame != NULL && pFrame->PreTranslateMessage(pMsg)) return TRUE;
    }
    // Gives Tab and arrow key navigation among the view's child controls.
    if (::IsDialogMessage(m_hWnd, pMsg)) return TRUE;
    return CView::PreTranslateMessage(pMsg);
}
