// "Widget Maker" run in-process from pvlwidget's own dialog and page classes and resources,
// with its second and third pages given a data exchange that checks them: Back, Next and
// Finish ask the page being left, and a page that refuses keeps the wizard where it was, the
// buttons as they were and the focus on what the user has to correct.
#include "pvltbm.cpp"
#include "samples/widget/resource.h"
#include "samples/widget/widgetdlg.h"
#include "samples/widget/widgetpages.h"
#include "tests/mfcwrap/mfcwrap_fixture.h"
#include <map>
#include <vector>

namespace {

std::map<const void*, int> g_deleted;   // destructor calls per page object

// A page of the wizard whose data exchange, when it reads the page, accepts it only while
// accept() says so; a refusal puts the focus on the page's first choice (when it has
// choices), as a failed check of a field would.
template <class Page>
class CheckedPage : public Page {
public:
    explicit CheckedPage(CWnd* pParent) : Page(pParent) {}
    ~CheckedPage() override { g_deleted[this]++; }

    std::function<bool(CheckedPage&)> accept = [](CheckedPage&) { return true; };
    int checks = 0;

    bool Checked(int nID) { return ::IsDlgButtonChecked(this->m_hWnd, nID) == BST_CHECKED; }

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        if (!pDX->m_bSaveAndValidate) return;
        checks++;
        if (accept(*this)) return;
        if (::GetDlgItem(this->m_hWnd, IDC_CHOICE1)) pDX->PrepareCtrl(IDC_CHOICE1);
        pDX->Fail();
    }
};

using CheckedColorPage = CheckedPage<CWidgetColorPage>;
using CheckedDonePage = CheckedPage<CWidgetDonePage>;

// The wizard with its last two pages (which have no windows before the user gets there)
// replaced by checked ones; a script runs inside its modal loop.
class TestWidget : public CWidgetDialog {
public:
    TestWidget() : CWidgetDialog(NULL) {}

    CheckedColorPage* color = nullptr;
    CheckedDonePage* done = nullptr;
    std::function<void(TestWidget&)> script;

    CPvlTabs* Tabs() { return static_cast<CPvlTabs*>(CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, IDC_TABS))); }
    int Current() { return Tabs()->GetCurrentTab(); }
    HWND Page() {
        PVLTABS_CONTROL ctl = {};
        Tabs()->GetControlInfo(&ctl);
        return ctl.hwndSubDlg;
    }
    void Press(int nID) {
        HWND hwndButton = ::GetDlgItem(m_hWnd, nID);
        if (::IsWindowEnabled(hwndButton))
            SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), reinterpret_cast<LPARAM>(hwndButton));
    }
    bool Enabled(int nID) { return ::IsWindowEnabled(::GetDlgItem(m_hWnd, nID)) != FALSE; }

protected:
    BOOL OnInitDialog() override {
        BOOL fResult = CWidgetDialog::OnInitDialog();
        CPvlTabs* pTabs = Tabs();
        delete pTabs->GetTabDialog(1);
        delete pTabs->GetTabDialog(2);
        color = new CheckedColorPage(this);
        done = new CheckedDonePage(this);
        pTabs->SetTabDialog(1, color);
        pTabs->SetTabDialog(2, done);
        PostMessage(WM_APP);
        return fResult;
    }
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
        if (wraptest::RunPostedScript(msg, script, *this)) return 0;
        return CWidgetDialog::WindowProc(msg, wParam, lParam);
    }
};

class WidgetDialog : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        wraptest::RegisterLibrary();
    }
    void SetUp() override { g_deleted.clear(); }
};

// The colour page wants a colour: without one neither Next nor Back leaves it, and the
// buttons stay those of the colour page. With one, Next goes on to the last page.
TEST_F(WidgetDialog, APageThatRefusesKeepsThePageTheButtonsAndTheFocus) {
    TestWidget dlg;
    struct Seen { int tab; bool back, next, finish; HWND focus, page; int checks; };
    std::map<std::string, Seen> seen;
    HWND colorPage = nullptr, firstColor = nullptr;
    dlg.script = [&](TestWidget& w) {
        w.color->accept = [](CheckedColorPage& p) {
            return p.Checked(IDC_CHOICE1) || p.Checked(IDC_CHOICE2) || p.Checked(IDC_CHOICE3);
        };
        auto note = [&](const char* step) {
            seen[step] = {w.Current(), w.Enabled(IDC_BACK), w.Enabled(IDC_NEXT), w.Enabled(IDOK),
                          ::GetFocus(), w.Page(), w.color->checks};
        };
        w.Press(IDC_NEXT);
        colorPage = w.Page();
        firstColor = ::GetDlgItem(colorPage, IDC_CHOICE1);
        ::SetFocus(::GetDlgItem(w.m_hWnd, IDC_NEXT));
        w.Press(IDC_NEXT);
        note("Next refused");
        ::SetFocus(::GetDlgItem(w.m_hWnd, IDC_BACK));
        w.Press(IDC_BACK);
        note("Back refused");
        ::CheckRadioButton(colorPage, IDC_CHOICE1, IDC_CHOICE3, IDC_CHOICE2);
        w.Press(IDC_NEXT);
        note("Next accepted");
        w.Press(IDCANCEL);
    };
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);

    ASSERT_NE(firstColor, nullptr);
    int checks = 0;
    for (const char* step : {"Next refused", "Back refused"}) {
        const Seen& s = seen[step];
        EXPECT_EQ(s.checks, ++checks) << step;
        EXPECT_EQ(s.tab, 1) << step;
        EXPECT_EQ(s.page, colorPage) << step;
        EXPECT_TRUE(s.back && s.next && !s.finish) << step;
        EXPECT_EQ(s.focus, firstColor) << step;
    }
    const Seen& s = seen["Next accepted"];
    EXPECT_EQ(s.checks, 3);
    EXPECT_EQ(s.tab, 2);
    EXPECT_NE(s.page, colorPage);
    EXPECT_NE(s.page, nullptr);
    EXPECT_TRUE(s.back && !s.next && s.finish);
    EXPECT_EQ(dlg.m_hWnd, nullptr);
}

// Finish asks the last page: a refusal keeps the wizard open on it; once the page accepts,
// the wizard ends with IDOK and every page object goes with it, also the checked ones.
// Cancel asks no page. Either way the wizard leaves no GDI object behind.
TEST_F(WidgetDialog, FinishAsksTheLastPageAndCancelAsksNone) {
    const long gdiBefore = pvltest::LiveGdiObjects();
    for (int button : {IDOK, IDCANCEL}) {
        g_deleted.clear();
        TestWidget dlg;
        bool openAfterRefusal = false;
        int doneChecks = -1;
        const void *color = nullptr, *done = nullptr;
        dlg.script = [&](TestWidget& w) {
            color = w.color;
            done = w.done;
            w.Press(IDC_NEXT);
            w.Press(IDC_NEXT);
            if (w.Current() != 2) {   // not on the last page: the run ends unlike either button
                w.EndDialog(IDABORT);
                return;
            }
            w.done->accept = [](CheckedDonePage&) { return false; };
            if (button == IDOK) {
                w.Press(IDOK);
                openAfterRefusal = ::IsWindow(w.m_hWnd) && w.IsWindowVisible() && w.Current() == 2;
                w.done->accept = [](CheckedDonePage&) { return true; };
            }
            w.Press(button);
            doneChecks = w.done->checks;   // the pages go only with the window
        };
        EXPECT_EQ(dlg.DoModal(), button);
        if (button == IDOK) {
            EXPECT_TRUE(openAfterRefusal);
            EXPECT_EQ(doneChecks, 2);
        } else {
            EXPECT_EQ(doneChecks, 0);
        }
        EXPECT_EQ(g_deleted[color], 1) << button;
        EXPECT_EQ(g_deleted[done], 1) << button;
    }
    EXPECT_EQ(pvltest::LiveGdiObjects(), gdiBefore);
}

// Widget Maker run again and again, through its pages forth and back and ended by Finish or
// Cancel (also at once, on its first page), leaves no window, GDI object or page object behind.
TEST_F(WidgetDialog, RunAgainAndAgainLeavesNothing) {
    struct Case {
        const char* name;
        std::vector<int> presses;   // the last one ends the run
        int result;
    };
    const Case cases[] = {
        {"finished", {IDC_NEXT, IDC_NEXT, IDC_BACK, IDC_BACK, IDC_NEXT, IDC_NEXT, IDOK}, IDOK},
        {"cancelled on the last page", {IDC_NEXT, IDC_NEXT, IDC_BACK, IDC_NEXT, IDCANCEL}, IDCANCEL},
        {"cancelled at once", {IDCANCEL}, IDCANCEL},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        int runs = 0;
        EXPECT_EQ(pvltest::GrowthOver(15, [&] {
            g_deleted.clear();
            TestWidget dlg;
            const void *color = nullptr, *done = nullptr;
            dlg.script = [&](TestWidget& w) {
                color = w.color;
                done = w.done;
                for (int nID : k.presses) w.Press(nID);
            };
            EXPECT_EQ(dlg.DoModal(), k.result);
            EXPECT_EQ(g_deleted[color], 1);
            EXPECT_EQ(g_deleted[done], 1);
            CWnd::DeleteTempMap();
            runs++;
        }), pvltest::LiveCounts());
        EXPECT_EQ(runs, 16);
    }
}

}  // namespace
