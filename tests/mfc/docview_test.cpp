// Document/view: a single-document template making its document, frame and view from real
// resources, the initial update, titles, layout, focus, the command route view -> document ->
// frame -> application, and the lifetimes of the three objects when the frame closes, when
// the view goes alone and when the creation fails.
#include "mfctest.h"
#include "tests/mfc/docview_test_rc.h"
#include "tests/mfc/mfctest_res.h"
#include "tests/support/pvltest.h"
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// What the objects below report.
struct Record {
    // Constructors raise these counts and destructors lower them; TearDown expects all three back
    // at zero, so a count left over after a test shows an object that was not deleted.
    int nDocs = 0, nViews = 0, nFrames = 0;   // objects alive
    int nNewDocument = 0;
    int nInitialUpdate = 0;
    // Each view's OnUpdate appends its hint here, so the order of entries is the order of the
    // calls.
    std::vector<LPARAM> updates;              // OnUpdate hints, in order
    // Each handler below appends the name of its object, so a routed command should leave exactly
    // one entry.
    std::vector<std::string> handled;         // which object handled a command
    bool bFailViewCreate = false;       // the view's creation fails before it joins the document
    bool bFailViewAfterJoining = false; // ... or after
    bool bFailNewDocument = false;
};
// SetUp assigns a fresh Record, so every test starts with zero counts, empty lists and all failure
// flags cleared.
Record g;

class CTestDoc : public CDocument {
    DECLARE_DYNCREATE(CTestDoc)
public:
    CTestDoc() { g.nDocs++; }
    ~CTestDoc() override { g.nDocs--; }
    // Counts the call before checking the flag, so a refused start still shows as an attempt; with
    // the flag set the base class is never called and the result is FALSE.
    BOOL OnNewDocument() override {
        g.nNewDocument++;
        return !g.bFailNewDocument && CDocument::OnNewDocument();
    }

protected:
    // The document also handles ID_CMD_ALL, but the view handles that command too and is asked
    // first, so the routing test expects only "view" for it.
    afx_msg void OnAll() { g.handled.push_back("doc"); }
    afx_msg void OnDocFrame() { g.handled.push_back("doc"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CTestDoc, CDocument)
BEGIN_MESSAGE_MAP(CTestDoc, CDocument)
    ON_COMMAND(ID_CMD_ALL, OnAll)
    ON_COMMAND(ID_CMD_DOCFRAME, OnDocFrame)
END_MESSAGE_MAP()

class CTestView : public CView {
    DECLARE_DYNCREATE(CTestView)
public:
    CTestView() { g.nViews++; }
    ~CTestView() override { g.nViews--; }
    // Counts the call, then leaves the rest to the base class; in the tests below that yields one
    // OnUpdate with hint 0.
    void OnInitialUpdate() override {
        g.nInitialUpdate++;
        CView::OnInitialUpdate();
    }

protected:
    void OnDraw(CDC*) override {}
    void OnUpdate(CView*, LPARAM lHint, CObject*) override { g.updates.push_back(lHint); }
    // Three outcomes: fail before the base class runs, fail after it has run, or succeed; both
    // failure paths must leave no document, view or frame alive.
    afx_msg int OnCreate(LPCREATESTRUCT lpcs) {
        if (g.bFailViewCreate)
            return -1;
        if (CView::OnCreate(lpcs) == -1)
            return -1;
        return g.bFailViewAfterJoining ? -1 : 0;
    }
    afx_msg void OnAll() { g.handled.push_back("view"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CTestView, CView)
BEGIN_MESSAGE_MAP(CTestView, CView)
    ON_WM_CREATE()
    ON_COMMAND(ID_CMD_ALL, OnAll)
END_MESSAGE_MAP()

class CTestFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CTestFrame)
public:
    CTestFrame() { g.nFrames++; }
    ~CTestFrame() override { g.nFrames--; }

protected:
    // The frame handles every command id; only ID_CMD_FRAME should reach it by routing, and
    // ID_CMD_ACCEL should reach it through the accelerator table.
    afx_msg void OnAll() { g.handled.push_back("frame"); }
    afx_msg void OnDocFrame() { g.handled.push_back("frame"); }
    afx_msg void OnFrame() { g.handled.push_back("frame"); }
    afx_msg void OnAccel() { g.handled.push_back("accelerator"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CTestFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(CTestFrame, CFrameWnd)
    ON_COMMAND(ID_CMD_ALL, OnAll)
    ON_COMMAND(ID_CMD_DOCFRAME, OnDocFrame)
    ON_COMMAND(ID_CMD_FRAME, OnFrame)
    ON_COMMAND(ID_CMD_ACCEL, OnAccel)
END_MESSAGE_MAP()

// Messages through the framework's own pump (pre-translation included) until none is left.
void PumpThroughFramework() {
    MSG msg;
    // Peeks without removing so PumpMessage takes the message itself and runs pre-translation on
    // it; stopping at WM_QUIT leaves the quit in the queue for TakeQuit.
    while (::PeekMessage(&msg, NULL, 0, 0, PM_NOREMOVE) && msg.message != WM_QUIT)
        AfxGetThread()->PumpMessage();
}

// Takes away the WM_QUIT the main window's destruction posts; TRUE when there was one.
bool TakeQuit() {
    MSG msg;
    bool bQuit = false;
    // Removes every WM_QUIT in the queue, not just the first.
    while (::PeekMessage(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE))
        bQuit = true;
    return bQuit;
}

class DocView : public testing::Test {
protected:
    void SetUp() override {
        g = Record();
        // A new template for every test; the unique_ptr deletes it when the fixture is destroyed,
        // after TearDown has run.
        pTemplate.reset(new CSingleDocTemplate(IDR_TESTDOC, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CTestFrame),
                                               RUNTIME_CLASS(CTestView)));
    }
    void TearDown() override {
        // Destroying the main window first should take its view and document with it, so the
        // counts checked below can reach zero; the WM_QUIT this posts is then removed so it cannot
        // end a later test's message loop.
        if (CWnd* pMain = AfxGetMainWnd())
            pMain->DestroyWindow();
        mfctest::App().m_pMainWnd = NULL;
        TakeQuit();
        EXPECT_EQ(g.nDocs, 0);
        EXPECT_EQ(g.nViews, 0);
        EXPECT_EQ(g.nFrames, 0);
    }
    // A new document, its frame and its view; the frame is the main window.
    void Open() {
        // A NULL path asks for a new, untitled document rather than opening a file.
        pDoc = pTemplate->OpenDocumentFile(NULL);
        ASSERT_NE(pDoc, nullptr);
        pFrame = static_cast<CFrameWnd*>(AfxGetMainWnd());
        ASSERT_NE(pFrame, nullptr);
        pView = pFrame->GetActiveView();
        ASSERT_NE(pView, nullptr);
    }

    std::unique_ptr<CSingleDocTemplate> pTemplate;
    CDocument* pDoc = nullptr;
    CFrameWnd* pFrame = nullptr;
    CView* pView = nullptr;
};

TEST_F(DocView, NewDocumentMakesDocumentFrameAndViewAndRunsTheInitialUpdate) {
    Open();
    EXPECT_TRUE(pDoc->IsKindOf(RUNTIME_CLASS(CTestDoc)));
    EXPECT_TRUE(pFrame->IsKindOf(RUNTIME_CLASS(CTestFrame)));
    EXPECT_TRUE(pView->IsKindOf(RUNTIME_CLASS(CTestView)));
    EXPECT_EQ(pView->GetDocument(), pDoc);
    EXPECT_EQ(pDoc->GetDocTemplate(), pTemplate.get());
    EXPECT_EQ(pView->GetParentFrame(), pFrame);
    EXPECT_EQ(::GetParent(pView->m_hWnd), pFrame->m_hWnd);
    EXPECT_EQ(pView->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    EXPECT_EQ(pFrame->GetActiveDocument(), pDoc);
    EXPECT_EQ(g.nNewDocument, 1);
    EXPECT_EQ(g.nInitialUpdate, 1);                       // WM_INITIALUPDATE reached the view
    EXPECT_EQ(g.updates, std::vector<LPARAM>{0});         // through OnInitialUpdate -> OnUpdate
    EXPECT_TRUE(pFrame->IsWindowVisible());
    EXPECT_EQ(pvltest::ClassName(pFrame->m_hWnd), "AfxFrameOrView40s");
    EXPECT_EQ(pvltest::ClassName(pView->m_hWnd), "AfxFrameOrView40s");
    EXPECT_TRUE(::GetWindowLongPtr(pView->m_hWnd, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    EXPECT_FALSE(::GetWindowLongPtr(pView->m_hWnd, GWL_STYLE) & WS_BORDER);
}

TEST_F(DocView, TheFrameTakesTitleMenuAndIconFromTheResourceNumber) {
    Open();
    EXPECT_EQ(pvltest::WindowText(pFrame->m_hWnd), "TestDoc - Test Window Application");
    HMENU hMenu = ::GetMenu(pFrame->m_hWnd);
    ASSERT_NE(hMenu, (HMENU)NULL);
    EXPECT_EQ(::GetMenuItemCount(hMenu), 2);
    EXPECT_EQ(::GetMenuItemID(hMenu, 1), (UINT)ID_APP_EXIT);
    EXPECT_NE(pFrame->SendMessage(WM_GETICON, ICON_BIG, 0), 0);
    EXPECT_TRUE(pFrame->GetStyle() & FWS_ADDTOTITLE);

    // The frame's FWS_ADDTOTITLE style is why a new document title shows up in the window text
    // straight away.
    pDoc->SetTitle("Renamed");
    EXPECT_EQ(pvltest::WindowText(pFrame->m_hWnd), "Renamed - Test Window Application");
}

TEST_F(DocView, ADocumentStringWithoutDocumentNameGivesUntitledAndTheFrameNeedsNoMenu) {
    pTemplate.reset(new CSingleDocTemplate(IDR_PLAINDOC, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CTestFrame),
                                           RUNTIME_CLASS(CTestView)));
    Open();
    EXPECT_EQ(pDoc->GetTitle(), "Untitled");
    EXPECT_EQ(pvltest::WindowText(pFrame->m_hWnd), "Untitled - Plain Application");
    EXPECT_EQ(::GetMenu(pFrame->m_hWnd), (HMENU)NULL);
}

TEST_F(DocView, DocumentStringParts) {
    const struct {
        CDocTemplate::DocStringIndex index;
        const char* text;
    } parts[] = {
        {CDocTemplate::windowTitle, "Test Window Application"},
        {CDocTemplate::docName, "TestDoc"},
        {CDocTemplate::fileNewName, "TestNew"},
        {CDocTemplate::filterName, "Test Files (*.tst)"},
        {CDocTemplate::filterExt, ".tst"},
        {CDocTemplate::regFileTypeId, "Test.Document"},
        {CDocTemplate::regFileTypeName, "Test Document"},
    };
    for (const auto& part : parts) {
        CString str;
        EXPECT_TRUE(pTemplate->GetDocString(str, part.index));
        EXPECT_EQ(str, part.text);
    }
    CSingleDocTemplate plain(IDR_PLAINDOC, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CTestFrame),
                             RUNTIME_CLASS(CTestView));
    // Preset to a non-empty value so the check after the failing call shows that GetDocString
    // clears its output.
    CString str = "x";
    EXPECT_TRUE(plain.GetDocString(str, CDocTemplate::windowTitle));
    EXPECT_EQ(str, "Plain Application");
    EXPECT_FALSE(plain.GetDocString(str, CDocTemplate::docName));
    EXPECT_TRUE(str.IsEmpty());
}

TEST_F(DocView, CommandsGoToTheViewThenTheDocumentThenTheFrameThenTheApplication) {
    Open();
    const struct {
        UINT nID;
        const char* handler;
    } routes[] = {
        {ID_CMD_ALL, "view"},
        {ID_CMD_DOCFRAME, "doc"},
        {ID_CMD_FRAME, "frame"},
    };
    for (const auto& route : routes) {
        g.handled.clear();
        // Each command is sent to the frame; the single expected handler shows which object in the
        // route took it first.
        pFrame->SendMessage(WM_COMMAND, route.nID, 0);
        EXPECT_EQ(g.handled, std::vector<std::string>{route.handler}) << route.nID;
    }
    // Exit is the application's: it asks the main window to close.
    g.handled.clear();
    // None of the three classes handles ID_APP_EXIT; the check is that a WM_CLOSE was posted to
    // the frame, and removing it keeps the frame from closing later.
    pFrame->SendMessage(WM_COMMAND, ID_APP_EXIT, 0);
    EXPECT_TRUE(g.handled.empty());
    MSG msg;
    EXPECT_TRUE(::PeekMessage(&msg, pFrame->m_hWnd, WM_CLOSE, WM_CLOSE, PM_REMOVE));
}

TEST_F(DocView, TheFramesAcceleratorsTranslateKeysOfTheView) {
    Open();
    ::SetForegroundWindow(pFrame->m_hWnd);
    pView->SetFocus();
    BYTE state[256], saved[256];
    ::GetKeyboardState(saved);
    // Copies the current state and marks Control as down, so the posted T key is read as Control+T
    // when accelerators are translated; the saved state is put back afterwards.
    memcpy(state, saved, sizeof(state));
    state[VK_CONTROL] |= 0x80;
    state[VK_LCONTROL] |= 0x80;
    ::SetKeyboardState(state);
    ::PostMessage(pView->m_hWnd, WM_KEYDOWN, 'T', 1 | ((LPARAM)::MapVirtualKey('T', 0) << 16));
    // Goes through the framework's pump because accelerators are translated during
    // pre-translation, which a plain dispatch would skip.
    PumpThroughFramework();
    ::SetKeyboardState(saved);
    EXPECT_EQ(g.handled, std::vector<std::string>{"accelerator"});
}

TEST_F(DocView, TheFocusGoesOnToTheView) {
    Open();
    ::SetForegroundWindow(pFrame->m_hWnd);
    // Lets the activation messages run before the focus is checked.
    mfctest::PumpMessages();
    EXPECT_EQ(::GetFocus(), pView->m_hWnd);   // the initial update activated it
    ::SetFocus(NULL);
    // The test expects that focusing the frame passes the focus on to its view.
    pFrame->SetFocus();
    EXPECT_EQ(::GetFocus(), pView->m_hWnd);
}

// A modal dialog over the frame: the frame is its owner, disabled meanwhile, and when the
// dialog goes the frame is active again with the focus back in its view.
class CCancelAtOnce : public CDialog {
public:
    CCancelAtOnce() : CDialog(IDD_TEST_DIALOG) {}
    HWND hWndOwner = NULL;
    BOOL bFrameEnabled = TRUE;

protected:
    // Reads the owner and its enabled state while the modal loop is running, since the frame is
    // enabled again once DoModal returns; the posted IDCANCEL closes the dialog as soon as its
    // loop handles it.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        hWndOwner = ::GetWindow(m_hWnd, GW_OWNER);
        bFrameEnabled = ::IsWindowEnabled(hWndOwner);
        PostMessage(WM_COMMAND, IDCANCEL);
        return TRUE;
    }
};

TEST_F(DocView, AfterAModalDialogTheFrameIsActiveWithTheFocusInTheView) {
    Open();
    ::SetForegroundWindow(pFrame->m_hWnd);
    mfctest::PumpMessages();
    CCancelAtOnce dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.hWndOwner, pFrame->m_hWnd);
    EXPECT_FALSE(dlg.bFrameEnabled);
    mfctest::PumpMessages();
    EXPECT_TRUE(pFrame->IsWindowEnabled());
    EXPECT_EQ(::GetActiveWindow(), pFrame->m_hWnd);
    EXPECT_EQ(::GetFocus(), pView->m_hWnd);
}

TEST_F(DocView, TheViewCoversTheClientAreaAsTheFrameIsResized) {
    Open();
    // One size wider than tall and one taller than wide, so the view must follow changes in both
    // directions.
    for (SIZE size : {SIZE{400, 300}, SIZE{250, 420}}) {
        pFrame->MoveWindow(10, 10, size.cx, size.cy);
        RECT rcClient, rcView;
        pFrame->GetClientRect(&rcClient);
        ::MapWindowPoints(pFrame->m_hWnd, NULL, (POINT*)&rcClient, 2);
        pView->GetWindowRect(&rcView);
        EXPECT_TRUE(::EqualRect(&rcClient, &rcView)) << size.cx;
    }
}

TEST_F(DocView, UpdateAllViewsPassesTheHintToEveryViewButTheSender) {
    Open();
    g.updates.clear();
    pDoc->UpdateAllViews(NULL, 5);
    // The only view is the sender here, so it is skipped and the list keeps just the hint 5.
    pDoc->UpdateAllViews(pView, 6);
    EXPECT_EQ(g.updates, std::vector<LPARAM>{5});
}

TEST_F(DocView, ASecondNewDocumentReusesTheDocumentAndTheFrame) {
    Open();
    pDoc->SetModifiedFlag();
    // Answers No to the save prompt that the modified flag causes, so the old contents are
    // discarded without writing a file.
    mfctest::MessageBoxWatcher watcher(IDNO);   // the changes are let go
    CDocument* pSecond = pTemplate->OpenDocumentFile(NULL);
    ASSERT_EQ(watcher.boxes.size(), 1u);
    EXPECT_EQ(watcher.boxes[0].text, "Save changes to TestDoc?");
    EXPECT_EQ(pSecond, pDoc);
    EXPECT_EQ(AfxGetMainWnd(), pFrame);
    EXPECT_EQ(g.nFrames, 1);
    EXPECT_EQ(g.nNewDocument, 2);
    EXPECT_EQ(g.nInitialUpdate, 2);
    EXPECT_FALSE(pDoc->IsModified());
}

TEST_F(DocView, ClosingTheMainFrameClosesTheDocumentAndEndsTheProgram) {
    Open();
    // SendMessage is synchronous, so the whole teardown has finished before the counts are
    // checked.
    pFrame->SendMessage(WM_CLOSE);
    EXPECT_EQ(g.nDocs, 0);
    EXPECT_EQ(g.nViews, 0);
    EXPECT_EQ(g.nFrames, 0);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    // Destroying the main window posted a WM_QUIT, and TakeQuit removes it so the second Open
    // below runs against an empty queue.
    EXPECT_TRUE(TakeQuit());
    // The template has no document any more: the next one is new.
    Open();
    EXPECT_EQ(g.nDocs, 1);
}

TEST_F(DocView, AViewDestroyedAloneIsDeletedAndItsDocumentClosesWithIt) {
    Open();
    // With the only view gone, the document is deleted as well, while the frame stays until it is
    // closed.
    pView->DestroyWindow();
    EXPECT_EQ(g.nViews, 0);
    EXPECT_EQ(g.nDocs, 0);
    EXPECT_EQ(pFrame->GetActiveView(), nullptr);
    EXPECT_EQ(g.nFrames, 1);
    pFrame->SendMessage(WM_CLOSE);   // a frame without document just goes
    EXPECT_EQ(g.nFrames, 0);
}

TEST_F(DocView, AViewThatCannotBeCreatedFailsTheNewDocumentWithoutLeftovers) {
    // Covers both failure points; each pass expects everything cleaned up, so the second pass
    // starts from zero counts.
    for (bool bAfterJoining : {false, true}) {
        SCOPED_TRACE(bAfterJoining);
        g.bFailViewCreate = !bAfterJoining;
        g.bFailViewAfterJoining = bAfterJoining;
        mfctest::MessageBoxWatcher watcher;
        EXPECT_EQ(pTemplate->OpenDocumentFile(NULL), nullptr);
        ASSERT_EQ(watcher.boxes.size(), 1u);
        EXPECT_EQ(watcher.boxes[0].text, "Failed to create empty document.");
        EXPECT_EQ(g.nDocs, 0);
        EXPECT_EQ(g.nViews, 0);
        EXPECT_EQ(g.nFrames, 0);
        EXPECT_EQ(AfxGetMainWnd(), nullptr);
    }
}

TEST_F(DocView, ADocumentThatRefusesToStartTakesItsFrameWithIt) {
    // This failure is expected to end the new document without showing any message box, unlike a
    // failed view.
    g.bFailNewDocument = true;
    mfctest::MessageBoxWatcher watcher;
    EXPECT_EQ(pTemplate->OpenDocumentFile(NULL), nullptr);
    EXPECT_TRUE(watcher.boxes.empty());
    EXPECT_EQ(g.nDocs, 0);
    EXPECT_EQ(g.nViews, 0);
    EXPECT_EQ(g.nFrames, 0);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
}

// A template whose memory is poisoned when it is deleted: a document that still called it
// would jump through a poisoned table.
class CPoisonedTemplate : public CSingleDocTemplate, public mfctest::Poisoned {
public:
    CPoisonedTemplate()
        : CSingleDocTemplate(IDR_TESTDOC, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CTestFrame),
                             RUNTIME_CLASS(CTestView)) {}
};

TEST_F(DocView, ADocumentOutlivingItsTemplateNoLongerCallsIt) {
    pTemplate.reset(new CPoisonedTemplate);
    Open();
    // Deletes the template while its document is still open; the document must already have
    // dropped its pointer, and closing the frame must not call the deleted template.
    pTemplate.reset();
    EXPECT_EQ(pDoc->GetDocTemplate(), nullptr);
    pFrame->SendMessage(WM_CLOSE);
    EXPECT_EQ(g.nDocs, 0);
}

TEST_F(DocView, FileNewOfTheApplicationUsesItsTemplate) {
    CWinApp& app = mfctest::App();
    // Compared with the earlier count because the application object is shared and its list can
    // already hold templates; the template added here stays in that list after this test.
    const size_t nBefore = app.m_templateList.size();
    app.AddDocTemplate(new CSingleDocTemplate(IDR_TESTDOC, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CTestFrame),
                                              RUNTIME_CLASS(CTestView)));
    ASSERT_EQ(app.m_templateList.size(), nBefore + 1);
    app.OnFileNew();
    ASSERT_NE(AfxGetMainWnd(), nullptr);
    EXPECT_EQ(g.nDocs, 1);
    EXPECT_EQ(g.nInitialUpdate, 1);
}

}  // namespace
