// The code pages as pages of a tab control: each activation generates the whole text again,
// leaving hides and empties the page, the final leave destroys it; the Edit commands and their
// update state on the page's edit view.
#include <gtest/gtest.h>
#include "gencase.h"
#include "tests/support/pvltest.h"
#include <ccmdui.h>
#include <string>

// EdViewLayout and EdViewSampleTabs return this layout and this sample. Each SetUp refills them,
// and the largest-layout test swaps the sample.
static WIZARD_LAYOUT g_layout;
static HWND g_hwndSample;
const WIZARD_LAYOUT* EdViewLayout() { return &g_layout; }
HWND EdViewSampleTabs() { return g_hwndSample; }

namespace {

class CodePageTest : public ::testing::Test {
protected:
    void SetUp() override {
        GenCase c = { "page", TRUE, TRUE, TRUE, FALSE, FALSE, TRUE, FALSE, FALSE, FALSE };
        MakeCaseLayout(c, g_layout);
        g_hwndSample = CreateCaseSample(c, g_layout);
        // The tab control, number 300, fills the 600 by 400 popup but for a margin.
        ASSERT_TRUE(parent.CreateEx(0, "STATIC", "parent", WS_POPUP | WS_VISIBLE, 0, 0, 600, 400, NULL, NULL));
        RECT rcTabs = { 0, 0, 580, 380 };
        ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, rcTabs, &parent, 300));
        PVLTABS_CONTROL ctl;
        // The info is zeroed, so every field but the row count and client area is 0.
        memset(&ctl, 0, sizeof ctl);
        tabs.SetVersion(PVLTABS_2_1);
        ctl.nRows = 1;
        ctl.fClientArea = TRUE;
        tabs.SetControlInfo(&ctl);
        tabs.AddTab("C");
    }
    void TearDown() override {
        tabs.DestroyWindow();
        parent.DestroyWindow();
        DestroyCaseSample(g_hwndSample);
    }
    static std::string WindowText(HWND hwnd) {
        // The extra character makes room for GetWindowText's terminator. Resizing to the count
        // returned drops it: for "abc", the string of 4 becomes 3.
        std::string text(::GetWindowTextLength(hwnd) + 1, '\0');
        text.resize(::GetWindowText(hwnd, &text[0], (int)text.size()));
        return text;
    }
    // A fresh view of the same kind, never activated, generates the text from the current layout
    // and sample, for comparison with what the page shows.
    template <class View> std::string Expected() {
        View* view = new View;
        CString text;
        view->GenerateText(g_layout, g_hwndSample, text);
        delete view;
        return (LPCSTR)text;
    }
    template <class View> void PageLifecycle() {
        View* view = new View;
        CCreateContext context;
        view->SetCreateContext(&context);
        ASSERT_TRUE(view->ActivatePage(&parent, &tabs));
        HWND hwnd = view->m_hWnd;
        ASSERT_TRUE(::IsWindow(hwnd));
        // 200 is the number the page's window is expected to get from ActivatePage.
        EXPECT_EQ(200, ::GetDlgCtrlID(hwnd));
        EXPECT_TRUE(::IsWindowVisible(hwnd));
        EXPECT_TRUE(::IsWindowEnabled(hwnd));
        EXPECT_EQ(hwnd, ::GetFocus());
        EXPECT_EQ(0, ::GetWindowLongPtr(hwnd, GWL_STYLE) & WS_BORDER);
        EXPECT_EQ(Expected<View>(), WindowText(hwnd));
        // Filling in the text leaves nothing to undo.
        EXPECT_FALSE(::SendMessage(hwnd, EM_CANUNDO, 0, 0));

        // With FALSE, the page is left but kept: its window is hidden, disabled and emptied.
        view->DeactivatePage(&parent, &tabs, FALSE);
        EXPECT_FALSE(::IsWindowVisible(hwnd));
        EXPECT_FALSE(::IsWindowEnabled(hwnd));
        EXPECT_EQ("", WindowText(hwnd));

        // Changes of the layout show at the next activation.
        g_layout.TabsC = "hTabs";
        g_layout.TabsCPP = "m_Tabs";
        PvlTabs_AddTab(g_hwndSample, "Added");
        ASSERT_TRUE(view->ActivatePage(&parent, &tabs));
        // The second activation reuses the same window.
        EXPECT_EQ(hwnd, view->m_hWnd);
        std::string text = WindowText(hwnd);
        EXPECT_EQ(Expected<View>(), text);
        EXPECT_NE(std::string::npos, text.find("\"Added\""));

        view->DeactivatePage(&parent, &tabs, TRUE);   // destroys the window and the view
        EXPECT_FALSE(::IsWindow(hwnd));
    }
    CWnd parent;
    CPvlTabs tabs;
};

TEST_F(CodePageTest, CPageRegeneratesOnActivationAndEmptiesOnLeaving) { PageLifecycle<CCEdView>(); }
TEST_F(CodePageTest, MFCPageRegeneratesOnActivationAndEmptiesOnLeaving) { PageLifecycle<CMFCEdView>(); }
TEST_F(CodePageTest, OWLPageRegeneratesOnActivationAndEmptiesOnLeaving) { PageLifecycle<COWLEdView>(); }

TEST_F(CodePageTest, APageNeverShownDeletesItselfAtTheFinalLeave) {
    COWLEdView* view = new COWLEdView;
    view->DeactivatePage(&parent, &tabs, TRUE);   // no window: deleted at once (no leak, no crash)
    SUCCEED();
}

// The state an Edit command's menu item would get from the view.
class CStateCmdUI : public CCmdUI {
public:
    BOOL m_bOn = FALSE;
    // Setting m_bEnableChanged tells DoUpdate a handler chose the state.
    void Enable(BOOL bOn) override {
        m_bOn = bOn;
        m_bEnableChanged = TRUE;
    }
};

static BOOL CommandEnabled(CCmdTarget* pTarget, UINT nID) {
    CStateCmdUI state;
    state.m_nID = nID;
    // With TRUE, a command that no handler updates is disabled. CommandEnabled then reports FALSE
    // both for a disabled command and for one with no handler.
    state.DoUpdate(pTarget, TRUE);
    return state.m_bOn;
}

TEST_F(CodePageTest, EditCommandsWorkOnTheText) {
    CCEdView* view = new CCEdView;
    CCreateContext context;
    view->SetCreateContext(&context);
    ASSERT_TRUE(view->ActivatePage(&parent, &tabs));
    HWND hwnd = view->m_hWnd;
    ::SendMessage(hwnd, EM_SETSEL, 0, 0);
    EXPECT_FALSE(CommandEnabled(view, ID_EDIT_COPY));
    EXPECT_FALSE(CommandEnabled(view, ID_EDIT_UNDO));
    ::SendMessage(hwnd, EM_SETSEL, 0, 2);   // "/*"
    EXPECT_TRUE(CommandEnabled(view, ID_EDIT_COPY));
    EXPECT_TRUE(CommandEnabled(view, ID_EDIT_CUT));
    pvltest::CutUntil(hwnd, [&] { ::SendMessage(hwnd, WM_COMMAND, ID_EDIT_CUT, 0); });
    EXPECT_EQ(0, WindowText(hwnd).find("---"));
    EXPECT_TRUE(CommandEnabled(view, ID_EDIT_PASTE));
    EXPECT_TRUE(CommandEnabled(view, ID_EDIT_UNDO));
    ::SendMessage(hwnd, WM_COMMAND, ID_EDIT_UNDO, 0);
    EXPECT_EQ(0, WindowText(hwnd).find("/*---"));
    ::SendMessage(hwnd, EM_SETSEL, 0, 0);
    pvltest::PasteUntil(hwnd, [&] { ::SendMessage(hwnd, WM_COMMAND, ID_EDIT_PASTE, 0); }, "/*");
    EXPECT_EQ(0, WindowText(hwnd).find("/*/*---")) << WindowText(hwnd).substr(0, 8);
    view->DeactivatePage(&parent, &tabs, TRUE);
}

// The largest layout the wizard makes: each page's edit control takes its whole text (several
// times the first size of the output buffer, within the control's limit for typing) and Copy
// gives all of it.
TEST_F(CodePageTest, PagesOfTheLargestLayoutHoldAndCopyTheWholeText) {
    // The fixture's sample is replaced by the full case's; TearDown destroys the new one.
    DestroyCaseSample(g_hwndSample);
    const GenCase* full = NULL;
    // Of the cases marked fFull, the last one is used.
    for (int i = 0; i < g_nGenCases; i++)
        if (g_genCases[i].fFull)
            full = &g_genCases[i];
    ASSERT_NE(nullptr, full);
    MakeCaseLayout(*full, g_layout);
    g_hwndSample = CreateCaseSample(*full, g_layout);
    ASSERT_EQ(PVLTABS_MAXTABS, PvlTabs_GetTabCount(g_hwndSample));
    struct { CEdView* view; std::string expected; } pages[] = {
        { new CCEdView, Expected<CCEdView>() },
        { new CMFCEdView, Expected<CMFCEdView>() },
        { new COWLEdView, Expected<COWLEdView>() },
    };
    for (auto& page : pages) {
        // ActivatePage and DeactivatePage are called through the page base class.
        CPvlTabsWindowPage* pPage = dynamic_cast<CPvlTabsWindowPage*>(page.view);
        CCreateContext context;
        page.view->SetCreateContext(&context);
        ASSERT_TRUE(pPage->ActivatePage(&parent, &tabs));
        HWND hwnd = page.view->m_hWnd;
        // The text outgrows the output buffer's first size, so the buffer must have grown.
        EXPECT_GT(page.expected.size(), (size_t)EDVIEW_OUTBUFFER);
        std::string shown = WindowText(hwnd);
        EXPECT_EQ(page.expected.size(), shown.size());
        // A plain comparison keeps a failure from printing both huge texts.
        EXPECT_TRUE(page.expected == shown) << "the page shows another text";
        // The limit is at least the text's size, so the control holds the text whole.
        EXPECT_GE((size_t)::SendMessage(hwnd, EM_GETLIMITTEXT, 0, 0), page.expected.size());

        ::SendMessage(hwnd, EM_SETSEL, 0, -1);
        pvltest::CopyUntil(hwnd, [&] { ::SendMessage(hwnd, WM_COMMAND, ID_EDIT_COPY, 0); });
        const std::string copied = pvltest::ClipboardText();
        EXPECT_EQ(page.expected.size(), copied.size());
        EXPECT_TRUE(page.expected == copied) << "Copy gave another text";
        pPage->DeactivatePage(&parent, &tabs, TRUE);
    }
}

}  // namespace
