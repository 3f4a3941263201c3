// Frames with bars: a frame made from one resource number with menu, accelerators (reached
// from modeless dialogs too), toolbar and status bar; the layout of bars and view as bars come
// and go; the View menu's toggles; menus and toolbar buttons updated through the command route
// (unhandled commands disabled); menu prompts in the status bar; toolbar tooltips and clicks;
// closing through the document's save question; help requests through the replaceable WinHelp
// pointer, and the main window's end telling the help viewer to quit.
#include "mfctest.h"
#include <afxext.h>
#include "tests/mfc/frame_test_rc.h"
#include "tests/mfc/mfctest_res.h"
#include "tests/support/pvltest.h"
#include "tests/support/scopedvalue.h"
#include "afxstate.h"
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Shared state for the handlers and the tests. The framework creates the document, frame and view
// from RUNTIME_CLASS, so a global is the only route between them. handled lists the names of the
// handlers that ran, in order. nSaveModified counts the save questions. bSaveAnswer is what each
// question returns. nDocs counts the live CBarDoc objects.
struct Record {
    std::vector<std::string> handled;
    int nSaveModified = 0;
    BOOL bSaveAnswer = TRUE;
    int nDocs = 0;
};
// Reset to a fresh Record by each fixture SetUp and by the repeated test, so nothing carries over
// between tests.
Record g;

// Counts itself in its constructor and destructor, which lets tests check that closing or
// destroying the frame deleted the document. It never asks the user whether to save.
class CBarDoc : public CDocument {
    DECLARE_DYNCREATE(CBarDoc)
public:
    CBarDoc() { g.nDocs++; }
    ~CBarDoc() override { g.nDocs--; }
    // The close tests show that closing the frame calls this. Returning FALSE keeps the document
    // and frame; TRUE lets the close go on. Each call is counted.
    BOOL SaveModified() override {
        g.nSaveModified++;
        return g.bSaveAnswer;
    }
};
IMPLEMENT_DYNCREATE(CBarDoc, CDocument)

class CBarView : public CView {
    DECLARE_DYNCREATE(CBarView)
protected:
    // CView::OnDraw is pure virtual, so it must be overridden; the view draws nothing.
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(CBarView, CView)

const UINT s_buttons[] = {ID_CMD_HANDLED, ID_CMD_UNHANDLED, ID_SEPARATOR, ID_CMD_UPDATED};
// The first ID_SEPARATOR is the message pane that shows prompts (pane 0). CAP, NUM and SCRL follow
// as panes 1 to 3. In s_buttons, the ID_SEPARATOR at index 2 becomes a separator without an image,
// so ID_CMD_UPDATED gets image 2.
const UINT s_indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

// The frame the document template creates. OnCreate adds the toolbar and status bar. The message
// map sends commands to handlers that record their names in g.handled. ID_CMD_UNHANDLED has no
// entry, so nothing on the command route handles it.
class CBarFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CBarFrame)
public:
    CToolBar m_wndToolBar;
    CStatusBar m_wndStatusBar;

protected:
    // The base OnCreate runs first so the frame window exists before its bars. Any -1 returned
    // here makes the frame's creation fail.
    afx_msg int OnCreate(LPCREATESTRUCT lpcs) {
        if (CFrameWnd::OnCreate(lpcs) == -1)
            return -1;
        // A 23x22 button holds a 16x15 image. The height of 22 is what the first test reads back
        // through TB_GETBUTTONSIZE.
        const SIZE sizeButton = {23, 22}, sizeImage = {16, 15};
        if (!m_wndToolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS) ||
            !m_wndToolBar.LoadBitmap(IDR_BARFRAME) ||
            !m_wndToolBar.SetButtons(s_buttons, sizeof(s_buttons) / sizeof(s_buttons[0])))
            return -1;
        // SetSizes comes after LoadBitmap, so the loaded images are made again at the new size.
        m_wndToolBar.SetSizes(sizeButton, sizeImage);
        // SetIndicators takes one id per pane, in order; the count is computed from the array so
        // the two stay in step.
        if (!m_wndStatusBar.Create(this) ||
            !m_wndStatusBar.SetIndicators(s_indicators, sizeof(s_indicators) / sizeof(s_indicators[0])))
            return -1;
        return 0;
    }
    afx_msg void OnHandled() { g.handled.push_back("handled"); }
    afx_msg void OnUpdated() { g.handled.push_back("updated"); }
    afx_msg void OnForbidden() { g.handled.push_back("forbidden"); }
    afx_msg void OnAccel() { g.handled.push_back("accelerator"); }
    afx_msg void OnHelpCommand() { g.handled.push_back("help"); }
    // The CCmdUI stands for whichever item is being updated, a menu item or a toolbar button. Both
    // get checked, and a menu item is renamed with its & mnemonic kept.
    afx_msg void OnUpdateUpdated(CCmdUI* pCmdUI) {
        pCmdUI->SetCheck(1);
        pCmdUI->SetText("Re&named");
    }
    // The update handler disables ID_CMD_FORBIDDEN even though OnForbidden handles the command.
    afx_msg void OnUpdateForbidden(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CBarFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(CBarFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND(ID_CMD_HANDLED, OnHandled)
    ON_COMMAND(ID_CMD_UPDATED, OnUpdated)
    ON_COMMAND(ID_CMD_FORBIDDEN, OnForbidden)
    ON_COMMAND(ID_CMD_ACCEL, OnAccel)
    ON_COMMAND(ID_HELP, OnHelpCommand)
    ON_UPDATE_COMMAND_UI(ID_CMD_UPDATED, OnUpdateUpdated)
    ON_UPDATE_COMMAND_UI(ID_CMD_FORBIDDEN, OnUpdateForbidden)
END_MESSAGE_MAP()

void PumpThroughFramework() {
    // Sends each message through the thread's PumpMessage, so PreTranslateMessage runs: frame
    // accelerators, dialog navigation and F1 handling. It stops on an empty queue or when WM_QUIT
    // is next. PM_NOREMOVE leaves WM_QUIT queued, so PumpMessage never sees it.
    MSG msg;
    while (::PeekMessage(&msg, NULL, 0, 0, PM_NOREMOVE) && msg.message != WM_QUIT)
        AfxGetThread()->PumpMessage();
}

// Removes every WM_QUIT from the queue, such as one left when a main window was destroyed, so
// later pumps are not cut short.
void TakeQuit() {
    MSG msg;
    while (::PeekMessage(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}

// Takes the window rectangle in screen coordinates and maps it into the parent's client
// coordinates. The RECT is treated as two POINTs, hence the count of 2.
RECT ChildRect(HWND hWndParent, HWND hWnd) {
    RECT rc;
    ::GetWindowRect(hWnd, &rc);
    ::MapWindowPoints(NULL, hWndParent, (LPPOINT)&rc, 2);
    return rc;
}

// SB_GETTEXT copies the pane's text into sz. An empty pane gives an empty string.
std::string PaneText(HWND hWndStatus, int nPane) {
    char sz[256] = "";
    ::SendMessage(hWndStatus, SB_GETTEXT, nPane, (LPARAM)sz);
    return sz;
}

class Frame : public testing::Test {
protected:
    // IDR_BARFRAME is the one resource number behind the frame's menu, accelerators, icon, title
    // string and toolbar bitmap. OpenDocumentFile(NULL) makes a new document, frame and view. The
    // frame is then read back as the main window. It is moved to a fixed 500x300 so layouts can be
    // measured, and the pump lets pending layout and activation messages run.
    void SetUp() override {
        g = Record();
        pTemplate.reset(new CSingleDocTemplate(IDR_BARFRAME, RUNTIME_CLASS(CBarDoc), RUNTIME_CLASS(CBarFrame),
                                               RUNTIME_CLASS(CBarView)));
        pDoc = pTemplate->OpenDocumentFile(NULL);
        ASSERT_NE(pDoc, nullptr);
        pFrame = static_cast<CBarFrame*>(AfxGetMainWnd());
        ASSERT_NE(pFrame, nullptr);
        pView = pFrame->GetActiveView();
        ASSERT_NE(pView, nullptr);
        pFrame->MoveWindow(10, 10, 500, 300);
        mfctest::PumpMessages();
    }
    // Destroying the main frame takes its view and document with it, which the nDocs check
    // confirms. m_pMainWnd is cleared and any WM_QUIT the destruction posted is removed, so the
    // next test starts clean.
    void TearDown() override {
        if (CWnd* pMain = AfxGetMainWnd())
            pMain->DestroyWindow();
        mfctest::App().m_pMainWnd = NULL;
        TakeQuit();
        EXPECT_EQ(g.nDocs, 0);
    }
    // The menu's popup as the system opens it: WM_INITMENUPOPUP first.
    HMENU OpenPopup(int nIndex) {
        // nIndex is the position in the menu bar: 0 is the commands popup and 1 is the View popup.
        HMENU hPopup = ::GetSubMenu(::GetMenu(pFrame->m_hWnd), nIndex);
        // The low word of lParam is the popup's index and the high word FALSE means it is not the
        // system menu. This lets the frame run update handlers for every item, as the system would
        // when the menu opens.
        pFrame->SendMessage(WM_INITMENUPOPUP, (WPARAM)hPopup, MAKELPARAM(nIndex, FALSE));
        return hPopup;
    }
    // Returns the item's flags, such as MF_CHECKED and MF_GRAYED, looked up by command id.
    UINT ItemState(HMENU hMenu, UINT nID) { return ::GetMenuState(hMenu, nID, MF_BYCOMMAND); }
    HWND ToolBar() { return pFrame->m_wndToolBar.m_hWnd; }
    HWND StatusBar() { return pFrame->m_wndStatusBar.m_hWnd; }

    std::unique_ptr<CSingleDocTemplate> pTemplate;
    // These pointers do not own their objects; the framework deletes them when the frame is
    // destroyed.
    CDocument* pDoc = nullptr;
    CBarFrame* pFrame = nullptr;
    CView* pView = nullptr;
};

TEST_F(Frame, LoadFrameGivesTitleMenuIconAndBarsWithTheirIds) {
    // The title is the default document name, "Untitled", joined to the frame's string from the
    // resource.
    EXPECT_EQ(pvltest::WindowText(pFrame->m_hWnd), "Untitled - Bar Frame");
    HMENU hMenu = ::GetMenu(pFrame->m_hWnd);
    ASSERT_NE(hMenu, (HMENU)NULL);
    EXPECT_EQ(::GetMenuItemCount(hMenu), 2);
    EXPECT_NE(pFrame->SendMessage(WM_GETICON, ICON_BIG, 0), 0);
    // The bars carry the framework ids AFX_IDW_TOOLBAR and AFX_IDW_STATUS_BAR as child ids. The
    // View menu's toggles find the bars by these ids.
    EXPECT_EQ(::GetDlgItem(pFrame->m_hWnd, AFX_IDW_TOOLBAR), ToolBar());
    EXPECT_EQ(::GetDlgItem(pFrame->m_hWnd, AFX_IDW_STATUS_BAR), StatusBar());
    EXPECT_EQ(pvltest::ClassName(ToolBar()), TOOLBARCLASSNAME);
    EXPECT_EQ(pvltest::ClassName(StatusBar()), STATUSCLASSNAME);
    // Four buttons (one a separator) with the commands in order.
    ASSERT_EQ(::SendMessage(ToolBar(), TB_BUTTONCOUNT, 0, 0), 4);
    TBBUTTON button;
    ::SendMessage(ToolBar(), TB_GETBUTTON, 3, (LPARAM)&button);
    EXPECT_EQ(button.idCommand, ID_CMD_UPDATED);
    EXPECT_EQ(button.iBitmap, 2);   // the separator takes no image
    EXPECT_EQ(HIWORD(::SendMessage(ToolBar(), TB_GETBUTTONSIZE, 0, 0)), 22);
    // One part for each of the four indicators.
    EXPECT_EQ(::SendMessage(StatusBar(), SB_GETPARTS, 0, 0), 4);
}

// The frame sized its images after loading them (SetSizes after LoadBitmap): the images made
// again still show the bitmap's grey background as the button face.
TEST_F(Frame, ToolbarImagesMadeAgainKeepTheirBackgroundTransparent) {
    // Image 0, the image of ID_CMD_HANDLED, is drawn onto a 16x15 white bitmap. Pixel (0,0)
    // staying white shows the grey background drew as transparent. Pixel (5,7) shows the picture
    // itself.
    HIMAGELIST hImageList = (HIMAGELIST)::SendMessage(ToolBar(), TB_GETIMAGELIST, 0, 0);
    ASSERT_NE(hImageList, (HIMAGELIST)NULL);
    HDC hdcScreen = ::GetDC(NULL);
    HDC hdc = ::CreateCompatibleDC(hdcScreen);
    HBITMAP hbm = ::CreateCompatibleBitmap(hdcScreen, 16, 15);
    ::ReleaseDC(NULL, hdcScreen);
    HGDIOBJ hOld = ::SelectObject(hdc, hbm);
    const RECT rc = {0, 0, 16, 15};
    ::FillRect(hdc, &rc, (HBRUSH)::GetStockObject(WHITE_BRUSH));
    ImageList_Draw(hImageList, 0, hdc, 0, 0, ILD_NORMAL);
    EXPECT_EQ(::GetPixel(hdc, 0, 0), RGB(255, 255, 255));   // the background
    EXPECT_EQ(::GetPixel(hdc, 5, 7), RGB(255, 0, 0));       // the picture
    ::SelectObject(hdc, hOld);
    ::DeleteObject(hbm);
    ::DeleteDC(hdc);
}

TEST_F(Frame, AnAcceleratorOfTheFrameReachesItsCommandThroughThePump) {
    // The key is posted to the view, a child of the frame. The accelerator is found only because
    // the frame's PreTranslateMessage runs during the pump.
    pView->SetFocus();
    BYTE keys[256];
    ::GetKeyboardState(keys);
    BYTE keysCtrl[256];
    memcpy(keysCtrl, keys, sizeof(keys));
    // Setting the high bit marks the key as down, so accelerator translation sees Ctrl held. The
    // real state is put back afterwards.
    keysCtrl[VK_CONTROL] = 0x80;
    ::SetKeyboardState(keysCtrl);
    ::PostMessage(pView->m_hWnd, WM_KEYDOWN, 'K', 1);
    PumpThroughFramework();
    ::SetKeyboardState(keys);
    EXPECT_EQ(g.handled, std::vector<std::string>{"accelerator"});
}

// A modeless dialog of the program, owned by the frame or by nobody, leaves the keys it has no
// use for to the main window's accelerators; its own navigation keys and the keys of a text
// box in it stay with the dialog, also where the frame has an accelerator for them (Tab).
TEST_F(Frame, AModelessDialogLeavesTheFramesAcceleratorsTheKeysItHasNoUseFor) {
    struct Case {
        bool bOwned;
        int nIDFocus;
        WORD vk;
        bool bCtrl;
        std::vector<std::string> handled;
        int nIDFocusAfter;
    };
    // Ctrl+K from a button reaches the frame's accelerator whether or not the dialog has an owner.
    // Tab from the button moves the focus to the read-only field and runs nothing. Ctrl+K typed
    // into the edit stays with the edit, and the focus stays put.
    const Case cases[] = {
        {true, IDC_TEST_BUTTON, 'K', true, {"accelerator"}, IDC_TEST_BUTTON},
        {false, IDC_TEST_BUTTON, 'K', true, {"accelerator"}, IDC_TEST_BUTTON},
        {true, IDC_TEST_BUTTON, VK_TAB, false, {}, IDC_TEST_READONLY},
        {false, IDC_TEST_BUTTON, VK_TAB, false, {}, IDC_TEST_READONLY},
        {true, IDC_TEST_EDIT, 'K', true, {}, IDC_TEST_EDIT},
    };
    BYTE keys[256];
    ::GetKeyboardState(keys);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.bOwned ? "owned" : "unowned") << " focus " << c.nIDFocus
                                        << " key " << c.vk);
        CDialog dlg;
        ASSERT_TRUE(dlg.Create(IDD_TEST_DIALOG, c.bOwned ? pFrame : NULL));
        // Confirms that the dialog's owner matches the case, so the unowned cases really have no
        // owner.
        ASSERT_EQ(::GetWindow(dlg.m_hWnd, GW_OWNER), c.bOwned ? pFrame->m_hWnd : NULL);
        dlg.ShowWindow(SW_SHOW);
        ::SetActiveWindow(dlg.m_hWnd);
        HWND hWndFocus = ::GetDlgItem(dlg.m_hWnd, c.nIDFocus);
        ::SetFocus(hWndFocus);
        // Lets activation and focus settle before the focus is checked.
        PumpThroughFramework();
        ASSERT_EQ(::GetFocus(), hWndFocus);
        // Clears anything recorded while the dialog was being set up, so only the key's effect is
        // compared.
        g.handled.clear();

        BYTE keysPressed[256];
        memcpy(keysPressed, keys, sizeof(keys));
        // Ctrl is cleared explicitly in the Tab cases, so a Ctrl held in the real keyboard state
        // cannot turn Tab into Ctrl+Tab.
        keysPressed[VK_CONTROL] = c.bCtrl ? 0x80 : 0;
        ::SetKeyboardState(keysPressed);
        ::PostMessage(hWndFocus, WM_KEYDOWN, c.vk, 1);
        PumpThroughFramework();
        ::SetKeyboardState(keys);
        EXPECT_EQ(g.handled, c.handled);
        EXPECT_EQ(::GetFocus(), ::GetDlgItem(dlg.m_hWnd, c.nIDFocusAfter));
    }
}

// F1 asks for help (WM_HELP, passed on from the focused child to its top-level window); there the
// framework makes it its Help command to the main window, unless Shift, Ctrl or Alt is held.
TEST_F(Frame, F1BecomesTheHelpCommandOfTheMainWindow) {
    struct Case {
        BYTE modifier;   // 0: none
        bool help;
    };
    // The first case, with no modifier, is the only one expected to give the Help command.
    const Case cases[] = {{0, true}, {VK_SHIFT, false}, {VK_CONTROL, false}, {VK_MENU, false}};
    ::SetForegroundWindow(pFrame->m_hWnd);
    for (const Case& c : cases) {
        g.handled.clear();
        // The focus starts in a child each time, so WM_HELP has to be passed up to the frame.
        pView->SetFocus();
        PumpThroughFramework();
        // Typed on the keyboard: the system makes WM_HELP of real key input only.
        if (c.modifier)
            pvltest::TypeKeys({c.modifier, VK_F1});
        else
            pvltest::TypeKeys({VK_F1});
        // PumpThroughFramework is passed in so the typed keys go through the framework's message
        // handling.
        pvltest::WaitForInput(PumpThroughFramework);
        EXPECT_EQ(g.handled, c.help ? std::vector<std::string>{"help"} : std::vector<std::string>{})
            << (int)c.modifier;
    }
}

TEST_F(Frame, TheViewFillsWhatTheVisibleBarsLeave) {
    RECT rcClient;
    pFrame->GetClientRect(&rcClient);
    const RECT rcTool = ChildRect(pFrame->m_hWnd, ToolBar());
    const RECT rcStatus = ChildRect(pFrame->m_hWnd, StatusBar());
    // The toolbar sits at the top across the whole client width. It is taller than its 22-pixel
    // buttons because of its borders.
    EXPECT_EQ(rcTool.top, 0);
    EXPECT_EQ(rcTool.right - rcTool.left, rcClient.right);
    EXPECT_GT(rcTool.bottom, 22);
    EXPECT_EQ(rcStatus.bottom, rcClient.bottom);
    EXPECT_GT(rcStatus.bottom - rcStatus.top, 10);

    struct Case {
        bool bTool, bStatus;
    } cases[] = {{true, true}, {false, true}, {false, false}, {true, false}, {true, true}};
    for (const Case& c : cases) {
        // Passing FALSE as the delay argument recalculates the layout at once, so the view can be
        // measured straight after.
        pFrame->ShowControlBar(&pFrame->m_wndToolBar, c.bTool, FALSE);
        pFrame->ShowControlBar(&pFrame->m_wndStatusBar, c.bStatus, FALSE);
        const RECT rcView = ChildRect(pFrame->m_hWnd, pView->m_hWnd);
        // rcTool and rcStatus, measured before the loop, stay valid because the bars' sizes do not
        // change when other bars come and go.
        EXPECT_EQ(rcView.top, c.bTool ? rcTool.bottom : 0) << c.bTool << c.bStatus;
        EXPECT_EQ(rcView.bottom, c.bStatus ? rcStatus.top : rcClient.bottom) << c.bTool << c.bStatus;
        EXPECT_EQ(rcView.right - rcView.left, rcClient.right);
    }

    // A new frame size keeps the layout.
    pFrame->MoveWindow(10, 10, 400, 360);
    // The client rectangle is read again after the frame's size changes.
    pFrame->GetClientRect(&rcClient);
    EXPECT_EQ(ChildRect(pFrame->m_hWnd, StatusBar()).bottom, rcClient.bottom);
    EXPECT_EQ(ChildRect(pFrame->m_hWnd, pView->m_hWnd).bottom, ChildRect(pFrame->m_hWnd, StatusBar()).top);
}

TEST_F(Frame, TheViewMenuTogglesTheBarsAndChecksTheirItems) {
    HMENU hView = OpenPopup(1);
    EXPECT_TRUE(ItemState(hView, ID_VIEW_TOOLBAR) & MF_CHECKED);
    EXPECT_TRUE(ItemState(hView, ID_VIEW_STATUS_BAR) & MF_CHECKED);
    EXPECT_FALSE(ItemState(hView, ID_VIEW_TOOLBAR) & MF_GRAYED);

    // A WM_COMMAND with lParam 0 is what a menu choice sends. The view moving up to 0 shows the
    // layout was redone.
    pFrame->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR, 0);
    EXPECT_FALSE(::IsWindowVisible(ToolBar()));
    EXPECT_EQ(ChildRect(pFrame->m_hWnd, pView->m_hWnd).top, 0);
    hView = OpenPopup(1);
    EXPECT_FALSE(ItemState(hView, ID_VIEW_TOOLBAR) & MF_CHECKED);
    EXPECT_TRUE(ItemState(hView, ID_VIEW_STATUS_BAR) & MF_CHECKED);

    // Hides the status bar, then shows the toolbar again, to check each toggle on its own.
    pFrame->SendMessage(WM_COMMAND, ID_VIEW_STATUS_BAR, 0);
    pFrame->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR, 0);
    EXPECT_TRUE(::IsWindowVisible(ToolBar()));
    EXPECT_FALSE(::IsWindowVisible(StatusBar()));
    hView = OpenPopup(1);
    EXPECT_TRUE(ItemState(hView, ID_VIEW_TOOLBAR) & MF_CHECKED);
    EXPECT_FALSE(ItemState(hView, ID_VIEW_STATUS_BAR) & MF_CHECKED);
}

TEST_F(Frame, WithoutTheBarItsToggleIsNobodysCommandAndDisabled) {
    // With the status bar's window gone, nothing on the route handles its toggle, while the
    // toolbar's toggle stays enabled.
    pFrame->m_wndStatusBar.DestroyWindow();
    HMENU hView = OpenPopup(1);
    EXPECT_TRUE(ItemState(hView, ID_VIEW_STATUS_BAR) & MF_GRAYED);
    EXPECT_FALSE(ItemState(hView, ID_VIEW_TOOLBAR) & MF_GRAYED);
}

TEST_F(Frame, AnOpeningMenuAsksTheCommandRouteForEveryItem) {
    HMENU hCommands = OpenPopup(0);
    EXPECT_FALSE(ItemState(hCommands, ID_CMD_HANDLED) & MF_GRAYED);
    EXPECT_TRUE(ItemState(hCommands, ID_CMD_UNHANDLED) & MF_GRAYED);     // nobody handles it
    EXPECT_TRUE(ItemState(hCommands, ID_CMD_FORBIDDEN) & MF_GRAYED);     // its update handler
    EXPECT_FALSE(ItemState(hCommands, ID_APP_EXIT) & MF_GRAYED);         // the application's
    EXPECT_TRUE(ItemState(hCommands, ID_CMD_UPDATED) & MF_CHECKED);
    EXPECT_FALSE(ItemState(hCommands, ID_CMD_UPDATED) & MF_GRAYED);
    char szText[64] = "";
    ::GetMenuString(hCommands, ID_CMD_UPDATED, szText, sizeof(szText), MF_BYCOMMAND);
    EXPECT_STREQ(szText, "Re&named");
    // A separator has id 0, and the update pass leaves it a separator.
    EXPECT_EQ(::GetMenuItemID(hCommands, 2), 0u);   // the separator stays one

    // The system menu is left alone.
    HMENU hSys = ::GetSystemMenu(pFrame->m_hWnd, FALSE);
    const UINT nCloseState = ItemState(hSys, SC_CLOSE);
    // A high word of TRUE marks the system menu, whose items the frame does not update.
    pFrame->SendMessage(WM_INITMENUPOPUP, (WPARAM)hSys, MAKELPARAM(0, TRUE));
    EXPECT_EQ(ItemState(hSys, SC_CLOSE), nCloseState);
}

TEST_F(Frame, AtIdleTimeTheToolbarButtonsFollowTheCommandRoute) {
    ASSERT_TRUE(pFrame->IsWindowVisible());
    // OnIdle(0) sends the idle update to visible bars, so each button takes the state its command
    // route gives.
    AfxGetApp()->OnIdle(0);
    EXPECT_TRUE(::SendMessage(ToolBar(), TB_ISBUTTONENABLED, ID_CMD_HANDLED, 0));
    EXPECT_FALSE(::SendMessage(ToolBar(), TB_ISBUTTONENABLED, ID_CMD_UNHANDLED, 0));
    EXPECT_TRUE(::SendMessage(ToolBar(), TB_ISBUTTONCHECKED, ID_CMD_UPDATED, 0));
    EXPECT_FALSE(::SendMessage(ToolBar(), TB_ISBUTTONCHECKED, ID_CMD_HANDLED, 0));

    // A hidden toolbar is not updated; shown again, the next idle time updates it.
    ::SendMessage(ToolBar(), TB_ENABLEBUTTON, ID_CMD_UNHANDLED, TRUE);
    pFrame->ShowControlBar(&pFrame->m_wndToolBar, FALSE, FALSE);
    AfxGetApp()->OnIdle(0);
    EXPECT_TRUE(::SendMessage(ToolBar(), TB_ISBUTTONENABLED, ID_CMD_UNHANDLED, 0));
    pFrame->ShowControlBar(&pFrame->m_wndToolBar, TRUE, FALSE);
    AfxGetApp()->OnIdle(0);
    EXPECT_FALSE(::SendMessage(ToolBar(), TB_ISBUTTONENABLED, ID_CMD_UNHANDLED, 0));
}

TEST_F(Frame, AClickOnAToolbarButtonRunsItsCommand) {
    // The idle update runs first so button 0 (ID_CMD_HANDLED) is enabled before the click.
    AfxGetApp()->OnIdle(0);
    pvltest::PumpMessages();
    RECT rc;
    ASSERT_TRUE(::SendMessage(ToolBar(), TB_GETITEMRECT, 0, (LPARAM)&rc));
    // The click point is the center of button 0, in the toolbar's client coordinates.
    const LPARAM lPoint = MAKELPARAM((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    ::SendMessage(ToolBar(), WM_LBUTTONDOWN, MK_LBUTTON, lPoint);
    ::SendMessage(ToolBar(), WM_LBUTTONUP, 0, lPoint);
    // Runs any messages that followed the click.
    pvltest::PumpMessages();
    EXPECT_EQ(g.handled, std::vector<std::string>{"handled"});
}

TEST_F(Frame, ToolTipsAreTheSecondLineOfTheCommandsStrings) {
    HWND hWndTip = (HWND)::SendMessage(ToolBar(), TB_GETTOOLTIPS, 0, 0);
    ASSERT_NE(hWndTip, (HWND)NULL);
    const struct {
        UINT nID;
        const char* tip;
    } cases[] = {{ID_CMD_HANDLED, "Handled"}, {ID_CMD_UNHANDLED, "Unhandled"}, {ID_CMD_UPDATED, ""}};
    for (const auto& c : cases) {
        // The buffer starts as "?", so a request that writes nothing fails the empty-string case
        // instead of passing it.
        char szTip[128] = "?";
        TOOLINFOA ti;
        ZeroMemory(&ti, sizeof(ti));
        ti.cbSize = sizeof(ti);
        ti.hwnd = ToolBar();
        ti.uId = c.nID;
        ti.lpszText = szTip;
        ::SendMessage(hWndTip, TTM_GETTEXTA, sizeof(szTip), (LPARAM)&ti);
        EXPECT_STREQ(szTip, c.tip) << c.nID;
    }
}

TEST_F(Frame, TheStatusBarShowsTheIdlePromptAndTheMenuItemsPrompts) {
    AfxGetApp()->OnIdle(0);
    // With no menu open, the idle time puts the idle message into pane 0.
    EXPECT_EQ(PaneText(StatusBar(), 0), "Waiting for you");
    HMENU hCommands = ::GetSubMenu(::GetMenu(pFrame->m_hWnd), 0);
    const struct {
        UINT nItem, nFlags;
        const char* text;
    } steps[] = {
        {ID_CMD_HANDLED, MF_HILITE, "Runs the handled command"},    // the first line only
        {ID_CMD_UPDATED, MF_HILITE, "A prompt without a tooltip"},  // a string of one line
        {ID_CMD_FORBIDDEN, MF_HILITE | MF_GRAYED, ""},              // no string
        {0, MF_HILITE | MF_POPUP, ""},                              // a popup
        {ID_CMD_UNHANDLED, MF_HILITE | MF_GRAYED, "Nobody runs this"},
    };
    for (const auto& s : steps) {
        // The low word of wParam is the item's id (0 for a popup), the high word its flags, and
        // lParam the menu that holds it.
        pFrame->SendMessage(WM_MENUSELECT, MAKEWPARAM(s.nItem, s.nFlags), (LPARAM)hCommands);
        EXPECT_EQ(PaneText(StatusBar(), 0), s.text) << s.nItem;
        AfxGetApp()->OnIdle(0);   // idle time while the menu is open changes nothing
        EXPECT_EQ(PaneText(StatusBar(), 0), s.text) << s.nItem;
    }
    // The menu closes.
    pFrame->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    // Flags of 0xFFFF with no menu mean the menu closed, and the idle message comes back.
    EXPECT_EQ(PaneText(StatusBar(), 0), "Waiting for you");
}

TEST_F(Frame, KeyIndicatorsShowWhileTheirLightsAreOn) {
    BYTE keys[256];
    ::GetKeyboardState(keys);
    BYTE keysSet[256];
    memcpy(keysSet, keys, sizeof(keys));
    // The low bit is the toggle state, the key's light. Caps and Scroll are on and Num is off; the
    // next step reverses Caps and Num.
    keysSet[VK_CAPITAL] = 0x01;
    keysSet[VK_NUMLOCK] = 0x00;
    keysSet[VK_SCROLL] = 0x01;
    ::SetKeyboardState(keysSet);
    AfxGetApp()->OnIdle(0);
    EXPECT_EQ(PaneText(StatusBar(), 1), "CAP");
    EXPECT_EQ(PaneText(StatusBar(), 2), "");
    EXPECT_EQ(PaneText(StatusBar(), 3), "SCRL");
    keysSet[VK_CAPITAL] = 0x00;
    keysSet[VK_NUMLOCK] = 0x01;
    ::SetKeyboardState(keysSet);
    AfxGetApp()->OnIdle(0);
    ::SetKeyboardState(keys);
    EXPECT_EQ(PaneText(StatusBar(), 1), "");
    EXPECT_EQ(PaneText(StatusBar(), 2), "NUM");
    // The message pane is the widest; each indicator is wide enough for its text.
    RECT rcMessage, rcCaps;
    ::SendMessage(StatusBar(), SB_GETRECT, 0, (LPARAM)&rcMessage);
    ::SendMessage(StatusBar(), SB_GETRECT, 1, (LPARAM)&rcCaps);
    EXPECT_GT(rcMessage.right - rcMessage.left, 200);
    EXPECT_GT(rcCaps.right - rcCaps.left, 10);
}

TEST_F(Frame, ClosingAsksTheDocumentAndACancelKeepsTheFrame) {
    HWND hWndFrame = pFrame->m_hWnd;
    // FALSE answers the save question with a cancel, so the frame stays.
    g.bSaveAnswer = FALSE;
    pFrame->SendMessage(WM_CLOSE);
    EXPECT_EQ(g.nSaveModified, 1);
    ASSERT_TRUE(::IsWindow(hWndFrame));
    EXPECT_EQ(AfxGetMainWnd(), pFrame);

    // With no active view (a view that went) the pane's document is still asked.
    pFrame->SetActiveView(NULL, FALSE);
    pFrame->SendMessage(WM_CLOSE);
    EXPECT_EQ(g.nSaveModified, 2);
    EXPECT_TRUE(::IsWindow(hWndFrame));

    g.bSaveAnswer = TRUE;
    // The save question now answers TRUE, so the close goes on. The frame is destroyed and the
    // framework clears the main window pointer.
    pFrame->SendMessage(WM_CLOSE);
    EXPECT_EQ(g.nSaveModified, 3);
    EXPECT_FALSE(::IsWindow(hWndFrame));
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
}

// The replaced help procedure records the requests.
// A frame with its toolbar and status bar made, laid out, shown, idled, toggled and painted,
// then destroyed, again and again: every window, GDI object, document and framework object
// (permanent or temporary) goes with it.
TEST(FrameRepeated, GivesBackWhatItMade) {
    // This test has no fixture, so it resets the shared record itself.
    g = Record();
    CSingleDocTemplate docTemplate(IDR_BARFRAME, RUNTIME_CLASS(CBarDoc), RUNTIME_CLASS(CBarFrame),
                                   RUNTIME_CLASS(CBarView));
    AFX_THREAD_STATE* pState = AfxGetThreadState();
    // The permanent window-map count before any round, checked again at the end.
    const size_t nPermanent = pState->m_windowMap.PermanentCount();
    // The lambda is one full round; it runs 20 times, and the growth of live counts over them must
    // equal a default LiveCounts.
    const pvltest::LiveCounts growth = pvltest::GrowthOver(20, [&] {
        ASSERT_NE(docTemplate.OpenDocumentFile(NULL), nullptr);
        auto* pFrame = static_cast<CBarFrame*>(AfxGetMainWnd());
        ASSERT_NE(pFrame, nullptr);
        pFrame->MoveWindow(10, 10, 500, 300);
        // An lParam of 0 means index 0 and not the system menu.
        pFrame->SendMessage(WM_INITMENUPOPUP, (WPARAM)::GetSubMenu(::GetMenu(pFrame->m_hWnd), 0), 0);
        pFrame->SendMessage(WM_MENUSELECT, MAKEWPARAM(ID_CMD_HANDLED, MF_HILITE),
                            (LPARAM)::GetSubMenu(::GetMenu(pFrame->m_hWnd), 0));
        pFrame->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
        pFrame->ShowControlBar(&pFrame->m_wndToolBar, FALSE, FALSE);
        pFrame->ShowControlBar(&pFrame->m_wndToolBar, TRUE, FALSE);
        pFrame->UpdateWindow();
        pvltest::Render(pFrame->m_hWnd, true);
        PumpThroughFramework();
        // OnIdle is called with a rising count until it returns FALSE, so every idle stage runs,
        // including the one that frees temporary objects.
        for (LONG lCount = 0; AfxGetApp()->OnIdle(lCount); lCount++) {
        }
        pFrame->DestroyWindow();
        // As in TearDown: the main window pointer is cleared and the WM_QUIT removed before the
        // next round.
        mfctest::App().m_pMainWnd = NULL;
        TakeQuit();
    });
    EXPECT_EQ(growth, pvltest::LiveCounts());
    EXPECT_EQ(g.nDocs, 0);
    EXPECT_EQ(pState->m_windowMap.PermanentCount(), nPermanent);
    // Temporary window, GDI and menu objects left over would show as non-zero counts in these
    // maps.
    EXPECT_EQ(pState->m_windowMap.TemporaryCount(), 0u);
    EXPECT_EQ(pState->m_gdiMap.TemporaryCount(), 0u);
    EXPECT_EQ(pState->m_menuMap.TemporaryCount(), 0u);
}

// One request as RecordHelp received it. The file name is copied into a string, so the record does
// not depend on the caller's buffer.
struct HelpCall {
    HWND hWnd;
    std::string file;
    UINT uCommand;
    ULONG_PTR dwData;
};
std::vector<HelpCall> s_helpCalls;
// A null file name is recorded as an empty string. Returning TRUE reports success to the caller.
BOOL WINAPI RecordHelp(HWND hWnd, LPCSTR lpszHelp, UINT uCommand, ULONG_PTR dwData) {
    s_helpCalls.push_back({hWnd, lpszHelp != NULL ? lpszHelp : "", uCommand, dwData});
    return TRUE;
}

TEST_F(Frame, HelpRequestsGoThroughTheReplaceablePointerWithTheApplicationsHelpFile) {
    // The old pointer is put back before any ASSERT, so a failed check cannot leave RecordHelp
    // installed for later tests.
    AFX_WINHELPPROC pfnOld = AfxWinHelpProc;
    AfxWinHelpProc = RecordHelp;
    s_helpCalls.clear();
    CWinApp* pApp = AfxGetApp();
    const std::string defaultPath = pApp->m_pszHelpFilePath;
    // The default help path ends in ".HLP" and contains the program's name.
    EXPECT_EQ(defaultPath.substr(defaultPath.size() - 4), ".HLP");
    EXPECT_NE(defaultPath.find("mfc_frame_test"), std::string::npos);
    pApp->WinHelp(0, HELP_FINDER);
    // dwData carries a pointer to an empty string, which the check reads back through the recorded
    // value.
    pApp->WinHelp((DWORD_PTR) "", HELP_PARTIALKEY);
    AfxWinHelpProc = pfnOld;
    ASSERT_EQ(s_helpCalls.size(), 2u);
    // The request comes from the main frame.
    EXPECT_EQ(s_helpCalls[0].hWnd, pFrame->m_hWnd);
    EXPECT_EQ(s_helpCalls[0].file, defaultPath);
    EXPECT_EQ(s_helpCalls[0].uCommand, (UINT)HELP_FINDER);
    EXPECT_EQ(s_helpCalls[0].dwData, 0u);
    EXPECT_EQ(s_helpCalls[1].uCommand, (UINT)HELP_PARTIALKEY);
    EXPECT_STREQ((const char*)s_helpCalls[1].dwData, "");
}

// The help viewer goes with the program: the main window, as it is destroyed, tells WinHelp
// once that it is done with the application's help file; another frame going tells it nothing.
TEST_F(Frame, DestroyedTheMainWindowTellsTheHelpViewerToQuit) {
    pvltest::ScopedValue<AFX_WINHELPPROC> recording(AfxWinHelpProc, RecordHelp);
    s_helpCalls.clear();
    // A top-level frame that is not the main window. Its destruction must not tell the help viewer
    // anything.
    CFrameWnd* pOther = new CFrameWnd;
    ASSERT_TRUE(pOther->Create(NULL, "Other"));
    pOther->DestroyWindow();   // it deletes itself
    EXPECT_EQ(s_helpCalls.size(), 0u);
    EXPECT_EQ(AfxGetMainWnd(), pFrame);

    const HWND hWndMain = pFrame->m_hWnd;
    // The path is copied before the close, while the application is known to hold it.
    const std::string helpFile = AfxGetApp()->m_pszHelpFilePath;
    pFrame->SendMessage(WM_CLOSE);   // closes the document, which destroys the frame
    ASSERT_FALSE(::IsWindow(hWndMain));
    ASSERT_EQ(s_helpCalls.size(), 1u);
    EXPECT_EQ(s_helpCalls[0].uCommand, (UINT)HELP_QUIT);
    EXPECT_EQ(s_helpCalls[0].hWnd, hWndMain);
    EXPECT_EQ(s_helpCalls[0].file, helpFile);
    EXPECT_EQ(s_helpCalls[0].dwData, 0u);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The focus across activations.

void Minimize(HWND hWndFrame, HWND) {
    ::SendMessage(hWndFrame, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    // Pumps the activation and focus messages the size change causes.
    mfctest::PumpMessages();
}
void Restore(HWND hWndFrame, HWND) {
    ::SendMessage(hWndFrame, WM_SYSCOMMAND, SC_RESTORE, 0);
    mfctest::PumpMessages();
}
// Both calls are made so the frame becomes both foreground and active; the pump then lets
// activation run its course.
void Activate(HWND hWnd, HWND) {
    ::SetForegroundWindow(hWnd);
    ::SetActiveWindow(hWnd);
    mfctest::PumpMessages();
}
// Swaps the arguments, so a table entry can activate the other window with the same signature as
// the rest.
void ActivateOther(HWND, HWND hWndOther) { Activate(hWndOther, NULL); }

// Gives "(none)" for a null window. It is used only in failure messages.
std::string ClassOf(HWND hWnd) {
    char sz[64] = "(none)";
    if (hWnd != NULL)
        ::GetClassName(hWnd, sz, sizeof sz);
    return sz;
}

// Whether the frame stays active while minimized depends on whether the system finds another
// window to activate: both come back the same way.
TEST_F(Frame, ActivatedAgainTheFrameGivesTheFocusBackWhereItWas) {
    // A plain top-level window the system can activate instead of the frame.
    HWND hWndOther = ::CreateWindow("STATIC", "other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 600, 10, 200, 100, NULL,
                                    NULL, NULL, NULL);
    ASSERT_NE(hWndOther, nullptr);
    // Each way has a leave step and a back step, both called with the frame and the other window.
    const struct {
        const char* name;
        void (*leave)(HWND hWndFrame, HWND hWndOther);
        void (*back)(HWND hWndFrame, HWND hWndOther);
    } ways[] = {
        {"minimized and restored", Minimize, Restore},
        {"minimized while another window is active, then restored", [](HWND hWndFrame, HWND hWndOther) {
             Minimize(hWndFrame, hWndOther);
             ActivateOther(hWndFrame, hWndOther);
         }, Restore},
        {"another window active, then the frame again", ActivateOther, Activate},
        // Activated while minimized, the frame gives up the focus it takes.
        {"minimized, activated again while minimized, then restored", [](HWND hWndFrame, HWND hWndOther) {
             Minimize(hWndFrame, hWndOther);
             ActivateOther(hWndFrame, hWndOther);
             Activate(hWndFrame, hWndOther);
         }, Restore},
    };
    for (const auto& way : ways) {
        // In the bGone run, the focused edit is destroyed while the frame is away.
        for (const bool bGone : {false, true}) {
            SCOPED_TRACE(std::string(way.name) + (bGone ? ", the focused window gone meanwhile" : ""));
            // Two edits in the view; the focus goes to the second. Coming back to the first edit,
            // or to the frame itself, would then be visible.
            HWND hWndFirst = ::CreateWindow("EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 100, 20,
                                            pView->m_hWnd, (HMENU)1, NULL, NULL);
            HWND hWndSecond = ::CreateWindow("EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 30, 100, 20,
                                             pView->m_hWnd, (HMENU)2, NULL, NULL);
            Activate(pFrame->m_hWnd, hWndOther);
            ::SetFocus(hWndSecond);
            ASSERT_EQ(::GetFocus(), hWndSecond);
            way.leave(pFrame->m_hWnd, hWndOther);
            // Minimized, neither the frame nor a window inside it has the focus to take keys.
            if (::IsIconic(pFrame->m_hWnd)) {
                HWND hWndFocus = ::GetFocus();
                // GA_ROOT gives the top-level window, so any focus inside the frame counts, not
                // only the frame.
                EXPECT_TRUE(hWndFocus == NULL || ::GetAncestor(hWndFocus, GA_ROOT) != pFrame->m_hWnd)
                    << ClassOf(hWndFocus);
            }
            if (bGone)
                ::DestroyWindow(hWndSecond);
            way.back(pFrame->m_hWnd, hWndOther);
            EXPECT_FALSE(::IsIconic(pFrame->m_hWnd));
            EXPECT_EQ(::GetActiveWindow(), pFrame->m_hWnd);
            // Never the frame itself: the view takes the place of a window that went.
            EXPECT_EQ(::GetFocus(), bGone ? pView->m_hWnd : hWndSecond) << ClassOf(::GetFocus());
            // The active view is unchanged, whichever way the frame came back.
            EXPECT_EQ(pFrame->GetActiveView(), pView);
            ::DestroyWindow(hWndFirst);
            ::DestroyWindow(hWndSecond);
        }
    }
    ::DestroyWindow(hWndOther);
}
