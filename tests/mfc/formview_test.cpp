// Form views and their controls: a view made from a dialog template that joins its document,
// fills its controls at the initial update and scrolls when it is smaller than the template;
// the control notifications of form pages (CBN_SELCHANGE, EN_CHANGE, UDN_DELTAPOS through
// ON_NOTIFY), the colour of a control from OnCtlColor, the up-down control's members, and the
// activation, sizing-limit and drag-icon rows of a window's map.
#include "mfctest.h"
#include <afxext.h>
#include <afxcmn.h>
#include "tests/mfc/formview_test_rc.h"
#include "tests/support/pvltest.h"
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const COLORREF LABEL_COLOR = RGB(255, 0, 0);

struct Record {
    std::vector<std::string> events;
    std::vector<int> deltaNewPos;   // the positions UDN_DELTAPOS asked for
    std::vector<LPARAM> updates;
    int nDocs = 0;
};
Record g;

class CFormDoc : public CDocument {
public:
    CFormDoc() { g.nDocs++; }
    ~CFormDoc() override { g.nDocs--; }
};

class CTestForm : public CFormView {
public:
    // The dialog template IDD_FORM supplies the controls; m_strName reaches the name edit only
    // through DoDataExchange at the initial update, and the label brush made here lives as long as
    // the form and is deleted by the destructor.
    CTestForm() : CFormView(IDD_FORM), m_strName("Initial name"), m_hbrLabel(::CreateSolidBrush(LABEL_COLOR)) {}
    ~CTestForm() override { ::DeleteObject(m_hbrLabel); }

    CString m_strName;
    CComboBox m_comboChoice;
    CSpinButtonCtrl m_spin;
    HBRUSH m_hbrLabel;
    // Top left corner of a control in the form's client coordinates; MapWindowPoints converts both
    // corners of the rectangle, and the tests compare these points before and after scrolling.
    POINT ControlPos(int nID) {
        RECT rc;
        ::GetWindowRect(::GetDlgItem(m_hWnd, nID), &rc);
        ::MapWindowPoints(NULL, m_hWnd, (LPPOINT)&rc, 2);
        return {rc.left, rc.top};
    }

protected:
    // DDX_Text copies m_strName into the name edit when the form's initial update exchanges data;
    // DDX_Control attaches the combo box and up-down control to their members, so OnInitialUpdate
    // can use them only after the base call has run this.
    void DoDataExchange(CDataExchange* pDX) override {
        CFormView::DoDataExchange(pDX);
        DDX_Text(pDX, IDC_FORM_NAME, m_strName);
        DDX_Control(pDX, IDC_FORM_CHOICE, m_comboChoice);
        DDX_Control(pDX, IDC_FORM_SPIN, m_spin);
    }
    // The base call runs first so the members are attached; the list is filled only while empty,
    // so a second initial update adds no duplicates. Each item's data is its text length: "One" 3,
    // "Two" 3, "Three" 5. The spin range 0..9 and position 2 make the buddy count read "2".
    void OnInitialUpdate() override {
        CFormView::OnInitialUpdate();
        if (m_comboChoice.GetCount() == 0) {
            for (const char* psz : {"One", "Two", "Three"})
                m_comboChoice.SetItemData(m_comboChoice.AddString(psz), (DWORD_PTR)strlen(psz));
        }
        m_comboChoice.SetCurSel(0);
        m_spin.SetRange(0, 9);
        m_spin.SetPos(2);
    }
    // Records only the hint; the initial update reaches this once with hint 0, which the first
    // test expects.
    void OnUpdate(CView*, LPARAM lHint, CObject*) override { g.updates.push_back(lHint); }

    // Logs index and item data; two VK_DOWN presses from index 0 give "selchange 1 3" and then
    // "selchange 2 5".
    afx_msg void OnSelChangeChoice() {
        const int nSel = m_comboChoice.GetCurSel();
        g.events.push_back("selchange " + std::to_string(nSel) + " " +
                           std::to_string((int)m_comboChoice.GetItemData(nSel)));
    }
    afx_msg void OnChangeName() { g.events.push_back("change"); }
    // Positions above 4 are refused.
    afx_msg void OnDeltaPosSpin(NMHDR* pNMHDR, LRESULT* pResult) {
        const NMUPDOWN* pUpDown = (const NMUPDOWN*)pNMHDR;
        // From position 2, three up presses ask for 3, 4 and 5; 5 gets result 1 and is refused, so
        // the control stays at 4.
        const int nNew = pUpDown->iPos + pUpDown->iDelta;
        g.deltaNewPos.push_back(nNew);
        *pResult = nNew > 4 ? 1 : 0;
    }
    // Only the static IDC_FORM_LABEL gets the red background: SetBkColor covers the text cell and
    // the returned brush the rest. The form keeps the brush, so no call deletes it. Every other
    // control falls through to the base class and keeps the dialog face colour.
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
        if (nCtlColor == CTLCOLOR_STATIC && pWnd->GetDlgCtrlID() == IDC_FORM_LABEL) {
            pDC->SetBkColor(LABEL_COLOR);
            return m_hbrLabel;
        }
        return CFormView::OnCtlColor(pDC, pWnd, nCtlColor);
    }
    DECLARE_MESSAGE_MAP()
};
// ON_NOTIFY hands OnDeltaPosSpin the NMHDR and result pointer; a nonzero result for UDN_DELTAPOS
// cancels the move.
BEGIN_MESSAGE_MAP(CTestForm, CFormView)
    ON_CBN_SELCHANGE(IDC_FORM_CHOICE, OnSelChangeChoice)
    ON_EN_CHANGE(IDC_FORM_NAME, OnChangeName)
    ON_NOTIFY(UDN_DELTAPOS, IDC_FORM_SPIN, OnDeltaPosSpin)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

const UINT FORM_ID = 1;   // not the frame's pane: the tests size the form themselves

// Each test gets a fresh visible host frame; the forms it makes are children of that frame and are
// destroyed with it in TearDown.
class Form : public testing::Test {
protected:
    void SetUp() override {
        // Clears the shared record so events, positions, hints and document counts never carry
        // over between tests.
        g = Record();
        pHost = new CFrameWnd;
        const RECT rcHost = {20, 20, 620, 520};
        ASSERT_TRUE(pHost->Create(NULL, "Form Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, rcHost));
    }
    void TearDown() override {
        pHost->DestroyWindow();   // the form goes with it, and its document with the form
        // Lets posted messages run before the document count is checked.
        mfctest::PumpMessages();
        EXPECT_EQ(g.nDocs, 0);
    }
    // The create context's m_pCurrentDoc joins the new view to a fresh document during creation;
    // the form gets the given rectangle and FORM_ID, and nullptr comes back if Create fails.
    CTestForm* MakeForm(const RECT& rc, DWORD dwStyle = WS_CHILD | WS_VISIBLE) {
        pDoc = new CFormDoc;   // it closes with its last view
        CCreateContext context;
        context.m_pCurrentDoc = pDoc;
        CTestForm* pForm = new CTestForm;
        if (!pForm->Create(NULL, NULL, dwStyle, rc, pHost, FORM_ID, &context))
            return nullptr;
        return pForm;
    }
    HWND Item(CWnd* pForm, int nID) { return ::GetDlgItem(pForm->m_hWnd, nID); }

    CFrameWnd* pHost = nullptr;
    CFormDoc* pDoc = nullptr;
};

TEST_F(Form, MadeFromItsTemplateItJoinsTheDocumentAndFillsItsControlsAtTheInitialUpdate) {
    const RECT rc = {5, 6, 405, 306};
    CTestForm* pForm = MakeForm(rc, WS_CHILD | WS_VISIBLE | WS_BORDER);
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(pForm->GetDocument(), pDoc);
    EXPECT_EQ(pForm->GetDlgCtrlID(), (int)FORM_ID);
    EXPECT_EQ(::GetParent(pForm->m_hWnd), pHost->m_hWnd);
    // WS_BORDER was asked for, yet the form shows no border style but a client edge instead, as
    // the next checks require.
    const DWORD dwStyle = pForm->GetStyle();
    EXPECT_TRUE(dwStyle & WS_CHILD);
    EXPECT_TRUE(dwStyle & WS_VISIBLE);
    EXPECT_FALSE(dwStyle & (WS_CAPTION | WS_POPUP | WS_BORDER));
    EXPECT_TRUE(::GetWindowLongPtr(pForm->m_hWnd, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    RECT rcWindow;
    pForm->GetWindowRect(&rcWindow);
    ::MapWindowPoints(NULL, pHost->m_hWnd, (LPPOINT)&rcWindow, 2);
    EXPECT_EQ(rcWindow.left, 5);
    EXPECT_EQ(rcWindow.top, 6);
    EXPECT_EQ(rcWindow.right - rcWindow.left, 400);
    ASSERT_NE(Item(pForm, IDC_FORM_SPIN), (HWND)NULL);
    EXPECT_EQ(pvltest::WindowText(Item(pForm, IDC_FORM_NAME)), "");

    // The initial update fills the controls: the edit receives "Initial name" and the spin buddy
    // shows position 2.
    pForm->SendMessage(WM_INITIALUPDATE);
    EXPECT_EQ(pvltest::WindowText(Item(pForm, IDC_FORM_NAME)), "Initial name");
    EXPECT_EQ(g.updates, std::vector<LPARAM>{0});
    EXPECT_EQ(pvltest::WindowText(Item(pForm, IDC_FORM_COUNT)), "2");
    EXPECT_EQ(g.events, std::vector<std::string>{});   // filling the controls told nobody
}

TEST_F(Form, AFormSmallerThanItsTemplateScrollsItsControls) {
    // A 120 by 90 form is smaller than its template, so it gains both scroll bars.
    const RECT rcSmall = {0, 0, 120, 90};
    CTestForm* pForm = MakeForm(rcSmall);
    ASSERT_NE(pForm, nullptr);
    EXPECT_TRUE(pForm->GetStyle() & WS_VSCROLL);
    EXPECT_TRUE(pForm->GetStyle() & WS_HSCROLL);
    const POINT ptLabel = pForm->ControlPos(IDC_FORM_LABEL);

    SCROLLINFO si = {sizeof(si), SIF_ALL};
    ::GetScrollInfo(pForm->m_hWnd, SB_VERT, &si);
    RECT rcClient;
    pForm->GetClientRect(&rcClient);
    // The page equals the client height, so SB_PAGEDOWN scrolls by exactly that height and the
    // label moves up by the same amount.
    EXPECT_EQ((int)si.nPage, rcClient.bottom);

    pForm->SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_EQ(pForm->ControlPos(IDC_FORM_LABEL).y, ptLabel.y - rcClient.bottom);
    EXPECT_EQ(pForm->ControlPos(IDC_FORM_LABEL).x, ptLabel.x);
    EXPECT_EQ(::GetScrollPos(pForm->m_hWnd, SB_VERT), rcClient.bottom);

    // To the end: the template's bottom right corner is in view, no further.
    pForm->SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
    pForm->SendMessage(WM_HSCROLL, SB_BOTTOM, 0);
    // At the bottom, one more line down changes nothing: the corner control stays within 2 pixels
    // of the client bottom.
    pForm->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    RECT rcCorner;
    ::GetWindowRect(Item(pForm, IDC_FORM_CORNER), &rcCorner);
    ::MapWindowPoints(NULL, pForm->m_hWnd, (LPPOINT)&rcCorner, 2);
    EXPECT_LE(rcCorner.bottom, rcClient.bottom);
    EXPECT_GE(rcCorner.bottom, rcClient.bottom - 2);
    EXPECT_LE(rcCorner.right, rcClient.right);

    // An up-down control's scroll message is not the form's own: nothing scrolls.
    const POINT ptBefore = pForm->ControlPos(IDC_FORM_LABEL);
    // lParam names the spin control as the sender, and the label does not move.
    pForm->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 3), (LPARAM)Item(pForm, IDC_FORM_SPIN));
    EXPECT_EQ(pForm->ControlPos(IDC_FORM_LABEL).y, ptBefore.y);

    // Large enough again: no scroll bars, every control back at its place.
    pForm->MoveWindow(0, 0, 560, 440);
    EXPECT_FALSE(pForm->GetStyle() & (WS_VSCROLL | WS_HSCROLL));
    EXPECT_EQ(pForm->ControlPos(IDC_FORM_LABEL).y, ptLabel.y);
    EXPECT_EQ(pForm->ControlPos(IDC_FORM_LABEL).x, ptLabel.x);
}

TEST_F(Form, ControlNotificationsReachTheirRows) {
    const RECT rc = {0, 0, 500, 400};
    CTestForm* pForm = MakeForm(rc);
    ASSERT_NE(pForm, nullptr);
    pForm->SendMessage(WM_INITIALUPDATE);
    g.events.clear();

    HWND hCombo = Item(pForm, IDC_FORM_CHOICE);
    ::SendMessage(hCombo, WM_KEYDOWN, VK_DOWN, 0);
    ::SendMessage(hCombo, WM_KEYDOWN, VK_DOWN, 0);
    ::SendMessage(Item(pForm, IDC_FORM_NAME), WM_CHAR, 'x', 1);
    // Item data 3 and 5 belong to "Two" and "Three"; one typed character gives one EN_CHANGE.
    const std::vector<std::string> expected = {"selchange 1 3", "selchange 2 5", "change"};
    EXPECT_EQ(g.events, expected);
}

TEST_F(Form, TheUpDownAsksItsParentWhichMayRefuseTheNewPosition) {
    const RECT rc = {0, 0, 500, 400};
    CTestForm* pForm = MakeForm(rc);
    ASSERT_NE(pForm, nullptr);
    pForm->SendMessage(WM_INITIALUPDATE);
    HWND hSpin = Item(pForm, IDC_FORM_SPIN);
    for (int i = 0; i < 3; i++) {
        ::SendMessage(hSpin, WM_KEYDOWN, VK_UP, 0);
        ::SendMessage(hSpin, WM_KEYUP, VK_UP, 0);
    }
    EXPECT_EQ(g.deltaNewPos, (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(LOWORD(pForm->m_spin.GetPos()), 4);   // 5 was refused
    EXPECT_EQ(HIWORD(pForm->m_spin.GetPos()), 0);
    EXPECT_EQ(pvltest::WindowText(Item(pForm, IDC_FORM_COUNT)), "4");
    ::SendMessage(hSpin, WM_KEYDOWN, VK_DOWN, 0);
    ::SendMessage(hSpin, WM_KEYUP, VK_DOWN, 0);
    // Down from 4 asks for 3, which is not above 4 and so is accepted.
    EXPECT_EQ(LOWORD(pForm->m_spin.GetPos()), 3);
}

TEST_F(Form, TheUpDownsMembersSetRangePositionAndBuddy) {
    const RECT rc = {0, 0, 500, 400};
    CTestForm* pForm = MakeForm(rc);
    ASSERT_NE(pForm, nullptr);
    pForm->SendMessage(WM_INITIALUPDATE);
    CSpinButtonCtrl& spin = pForm->m_spin;
    // SetBuddy returns the previous buddy, the count static of the template.
    CWnd* pOld = spin.SetBuddy(CWnd::FromHandle(Item(pForm, IDC_FORM_OTHER)));
    ASSERT_NE(pOld, nullptr);
    EXPECT_EQ(pOld->m_hWnd, Item(pForm, IDC_FORM_COUNT));
    // SetPos returns the old position 2, and the new buddy shows 7.
    EXPECT_EQ(spin.SetPos(7), 2);
    EXPECT_EQ(pvltest::WindowText(Item(pForm, IDC_FORM_OTHER)), "7");
    spin.SetRange(10, 20);
    spin.SetPos(3);   // below the range: the control keeps it inside
    EXPECT_EQ(LOWORD(spin.GetPos()), 10);
    ::SetWindowText(Item(pForm, IDC_FORM_OTHER), "no number");
    EXPECT_NE(HIWORD(spin.GetPos()), 0);   // the buddy's text is no position
}

TEST_F(Form, TheBrushOfOnCtlColorPaintsTheControl) {
    const RECT rc = {0, 0, 500, 400};
    CTestForm* pForm = MakeForm(rc);
    ASSERT_NE(pForm, nullptr);
    std::unique_ptr<pvltest::Dib> label = pvltest::Render(Item(pForm, IDC_FORM_LABEL));
    // A pixel near the bottom right corner, away from the text, samples the background brush.
    EXPECT_EQ(label->pixel(label->width() - 2, label->height() - 2), LABEL_COLOR);
    // Other statics keep the dialog's colour.
    std::unique_ptr<pvltest::Dib> corner = pvltest::Render(Item(pForm, IDC_FORM_CORNER));
    EXPECT_EQ(corner->pixel(1, 1), ::GetSysColor(COLOR_3DFACE));
}

// Forms made (with their documents), painted, scrolled and destroyed again and again leave no
// window, GDI object or block once idle time came.
TEST_F(Form, MadeAndDestroyedAgainLeavesNothing) {
    // Each of 20 rounds makes, scrolls, paints and destroys a form; the growth measured over them
    // must match the live counts.
    EXPECT_EQ(pvltest::GrowthOver(20, [&] {
        const RECT rcSmall = {0, 0, 120, 90};
        CTestForm* pForm = MakeForm(rcSmall);
        ASSERT_NE(pForm, nullptr);
        pForm->SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
        pForm->SendMessage(WM_HSCROLL, SB_BOTTOM, 0);
        pForm->UpdateWindow();
        pvltest::Render(pForm->m_hWnd, true);
        pForm->DestroyWindow();   // the document closes with its last view
        // OnIdle is called with rising counts until it returns FALSE, giving the application its
        // idle processing before the next round.
        for (LONG lCount = 0; mfctest::App().OnIdle(lCount); lCount++) {
        }
    }), pvltest::LiveCounts());
    EXPECT_EQ(g.nDocs, 0);
}

// A frame whose map has the activation, sizing-limit and drag-icon rows.
class CMsgFrame : public CFrameWnd {
public:
    // Each activation's state and the other window's handle; GetSafeHwnd turns a missing window
    // into NULL.
    std::vector<std::pair<UINT, HWND>> activations;
    // A shared system icon, returned for WM_QUERYDRAGICON and never destroyed here.
    HICON m_hIcon = ::LoadIcon(NULL, IDI_APPLICATION);

protected:
    // The base handler runs after recording, so the default focus handling still happens, which
    // the focus check relies on.
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
        activations.push_back({nState, pWndOther->GetSafeHwnd()});
        CFrameWnd::OnActivate(nState, pWndOther, bMinimized);
    }
    // The base fills the structure first; then the minimum track size is raised, and the test
    // expects a 120 by 90 move to end at 300 by 200.
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI) {
        CFrameWnd::OnGetMinMaxInfo(lpMMI);
        lpMMI->ptMinTrackSize.x = 300;
        lpMMI->ptMinTrackSize.y = 200;
    }
    afx_msg HCURSOR OnQueryDragIcon() { return (HCURSOR)m_hIcon; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CMsgFrame, CFrameWnd)
    ON_WM_ACTIVATE()
    ON_WM_GETMINMAXINFO()
    ON_WM_QUERYDRAGICON()
END_MESSAGE_MAP()

TEST_F(Form, ActivationSizeLimitsAndDragIconReachTheirHandlers) {
    // Allocated with new and never deleted here, because DestroyWindow also ends the frame object.
    CMsgFrame* pFrame = new CMsgFrame;
    const RECT rcFrame = {100, 100, 600, 500};
    ASSERT_TRUE(pFrame->Create(NULL, "Messages", WS_OVERLAPPEDWINDOW | WS_VISIBLE, rcFrame));
    HWND hWndFrame = pFrame->m_hWnd;
    ::SetActiveWindow(pHost->m_hWnd);
    pFrame->activations.clear();
    ::SetActiveWindow(hWndFrame);
    ASSERT_FALSE(pFrame->activations.empty());
    // Activation from the host reports the host as the other window.
    EXPECT_NE(pFrame->activations.back().first, (UINT)WA_INACTIVE);
    EXPECT_EQ(pFrame->activations.back().second, pHost->m_hWnd);
    EXPECT_EQ(::GetFocus(), hWndFrame);   // the default activation still ran
    ::SetActiveWindow(pHost->m_hWnd);
    EXPECT_EQ(pFrame->activations.back().first, (UINT)WA_INACTIVE);

    pFrame->MoveWindow(100, 100, 120, 90);
    RECT rc;
    pFrame->GetWindowRect(&rc);
    EXPECT_EQ(rc.right - rc.left, 300);
    EXPECT_EQ(rc.bottom - rc.top, 200);

    EXPECT_EQ((HICON)pFrame->SendMessage(WM_QUERYDRAGICON), pFrame->m_hIcon);
    pFrame->DestroyWindow();
    EXPECT_FALSE(::IsWindow(hWndFrame));
}

}  // namespace
