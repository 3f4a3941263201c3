// Documents and their files: New, Open, Save and Save As round trips through a small document
// class, the save prompt and its three answers, a failed open falling back to a new document,
// failed saves (read-only target, a writer that throws) with the document still modified,
// user exceptions staying silent, the reports of the file errors, the recent-file list in the
// frame's menu and its commands, File Open through the real dialog, and the initial update
// reaching hidden views.
#include "mfctest.h"
#include "tests/mfc/docfile_test_rc.h"
#include <gtest/gtest.h>

#include <memory>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Record {
    int nDocs = 0, nViews = 0, nFrames = 0;
    int nNewDocument = 0;
    std::vector<std::pair<int, LPARAM>> updates;   // (view number, hint), in order
    enum { none, userException, otherException };
    int loadFault = none, storeFault = none;
};
Record g;

// Its file: "LAYOUT", a text and a number.
class CLayoutDoc : public CDocument {
    DECLARE_DYNCREATE(CLayoutDoc)
public:
    CLayoutDoc() { g.nDocs++; }
    ~CLayoutDoc() override { g.nDocs--; }
    CString m_strText;
    LONG m_nValue = 0;

    BOOL OnNewDocument() override {
        g.nNewDocument++;
        if (!CDocument::OnNewDocument())
            return FALSE;
        m_strText = "new";
        m_nValue = 1;
        return TRUE;
    }
    void DeleteContents() override {
        m_strText.Empty();
        m_nValue = 0;
    }
    void Serialize(CArchive& ar) override {
        const int fault = ar.IsStoring() ? g.storeFault : g.loadFault;
        if (fault == Record::userException) {
            AfxMessageBox("The reader's own message.");
            AfxThrowUserException();
        }
        if (fault == Record::otherException)
            throw new CException;
        if (ar.IsStoring()) {
            ar << CString("LAYOUT") << m_strText << m_nValue;
        } else {
            CString strMagic;
            ar >> strMagic;
            if (strMagic != "LAYOUT")
                throw new CException;
            ar >> m_strText >> m_nValue;
        }
    }
};
IMPLEMENT_DYNCREATE(CLayoutDoc, CDocument)

class CLayoutView : public CView {
    DECLARE_DYNCREATE(CLayoutView)
public:
    CLayoutView() : m_nNumber(++s_nCreated) { g.nViews++; }
    ~CLayoutView() override { g.nViews--; }
    static int s_nCreated;
    int m_nNumber;

protected:
    void OnDraw(CDC*) override {}
    void OnUpdate(CView*, LPARAM lHint, CObject*) override { g.updates.push_back({m_nNumber, lHint}); }
};
int CLayoutView::s_nCreated = 0;
IMPLEMENT_DYNCREATE(CLayoutView, CView)

class CLayoutFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CLayoutFrame)
public:
    CLayoutFrame() { g.nFrames++; }
    ~CLayoutFrame() override { g.nFrames--; }
};
IMPLEMENT_DYNCREATE(CLayoutFrame, CFrameWnd)

std::string ReadWhole(const std::string& path) {
    std::string s;
    HANDLE h = ::CreateFile(path.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (h == INVALID_HANDLE_VALUE)
        return "<none>";
    char buf[4096];
    DWORD n;
    while (::ReadFile(h, buf, sizeof(buf), &n, NULL) && n > 0)
        s.append(buf, n);
    ::CloseHandle(h);
    return s;
}

void WriteWhole(const std::string& path, const std::string& data) {
    HANDLE h = ::CreateFile(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    DWORD n;
    ::WriteFile(h, data.data(), (DWORD)data.size(), &n, NULL);
    ::CloseHandle(h);
}

bool TakeQuit() {
    MSG msg;
    bool bQuit = false;
    while (::PeekMessage(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE))
        bQuit = true;
    return bQuit;
}

using mfctest::DialogDriver;

class DocFile : public testing::Test {
protected:
    void SetUp() override {
        g = Record();
        CLayoutView::s_nCreated = 0;
        app.WriteProfileString("Recent File List", NULL, NULL);
        app.LoadStdProfileSettings(8);
        pTemplate = new CSingleDocTemplate(IDR_LAYOUTDOC, RUNTIME_CLASS(CLayoutDoc), RUNTIME_CLASS(CLayoutFrame),
                                           RUNTIME_CLASS(CLayoutView));
        app.AddDocTemplate(pTemplate);
    }
    void TearDown() override {
        if (CWnd* pMain = AfxGetMainWnd())
            pMain->DestroyWindow();
        app.m_pMainWnd = NULL;
        TakeQuit();
        app.m_templateList.erase(std::find(app.m_templateList.begin(), app.m_templateList.end(), pTemplate));
        delete pTemplate;
        app.WriteProfileString("Recent File List", NULL, NULL);
        delete app.m_pRecentFileList;
        app.m_pRecentFileList = NULL;
        EXPECT_EQ(g.nDocs, 0);
        EXPECT_EQ(g.nViews, 0);
        EXPECT_EQ(g.nFrames, 0);
    }
    void New() {
        pDoc = static_cast<CLayoutDoc*>(pTemplate->OpenDocumentFile(NULL));
        ASSERT_NE(pDoc, nullptr);
        pFrame = static_cast<CFrameWnd*>(AfxGetMainWnd());
        ASSERT_NE(pFrame, nullptr);
    }
    // A saved file of the given text; the document is left with that file's path.
    void Saved(const std::string& path, const char* text) {
        pDoc->m_strText = text;
        pDoc->SetModifiedFlag();
        ASSERT_TRUE(pDoc->DoSave(path.c_str()));
    }
    std::string Title() {
        char sz[300] = "";
        ::GetWindowText(pFrame->m_hWnd, sz, sizeof(sz));
        return sz;
    }

    CWinApp& app = mfctest::App();
    CSingleDocTemplate* pTemplate = nullptr;
    CLayoutDoc* pDoc = nullptr;
    CFrameWnd* pFrame = nullptr;
    pvltest::ScratchFolder dir;
};

TEST_F(DocFile, SaveThenOpenAndNewReuseTheOneDocumentWithItsPathTitleAndFlag) {
    New();
    EXPECT_STREQ(pDoc->GetTitle(), "Untitled");
    EXPECT_TRUE(pDoc->GetPathName().IsEmpty());
    EXPECT_STREQ(pDoc->m_strText, "new");
    const std::string path = dir.file("first.tab");
    pDoc->m_strText = "hello";
    pDoc->m_nValue = 42;
    pDoc->SetModifiedFlag();
    ASSERT_TRUE(pDoc->DoSave(path.c_str()));
    EXPECT_FALSE(pDoc->IsModified());
    EXPECT_STREQ(pDoc->GetPathName(), path.c_str());
    EXPECT_STREQ(pDoc->GetTitle(), "first.tab");
    EXPECT_NE(Title().find("first.tab"), std::string::npos);
    EXPECT_STREQ((*app.m_pRecentFileList)[0], path.c_str());

    // New: a new untitled document in the same object.
    g.updates.clear();
    ASSERT_EQ(pTemplate->OpenDocumentFile(NULL), pDoc);
    EXPECT_TRUE(pDoc->GetPathName().IsEmpty());
    EXPECT_STREQ(pDoc->GetTitle(), "Untitled");
    EXPECT_STREQ(pDoc->m_strText, "new");
    EXPECT_EQ(g.updates, (std::vector<std::pair<int, LPARAM>>{{1, 0}}));   // the initial update

    // Open: the file's contents, its path and title, not modified, and the initial update.
    g.updates.clear();
    ASSERT_EQ(pTemplate->OpenDocumentFile(path.c_str()), pDoc);
    EXPECT_STREQ(pDoc->m_strText, "hello");
    EXPECT_EQ(pDoc->m_nValue, 42);
    EXPECT_FALSE(pDoc->IsModified());
    EXPECT_STREQ(pDoc->GetPathName(), path.c_str());
    EXPECT_NE(Title().find("first.tab"), std::string::npos);
    EXPECT_EQ(g.updates, (std::vector<std::pair<int, LPARAM>>{{1, 0}}));
    EXPECT_EQ(g.nDocs, 1);
    EXPECT_EQ(g.nFrames, 1);
}

TEST_F(DocFile, SaveAsProposesTheTitleWithTheTemplatesExtensionAndSaveUsesThePath) {
    New();
    pDoc->m_strText = "as";
    pDoc->SetModifiedFlag();
    {
        DialogDriver driver(dir.file("chosen"));   // the extension comes from the template
        pFrame->SendMessage(WM_COMMAND, ID_FILE_SAVE, 0);   // no path yet: Save As
        EXPECT_TRUE(DialogDriver::s_bShown);
    }
    EXPECT_EQ(DialogDriver::s_title, "Save As");
    EXPECT_EQ(DialogDriver::s_proposed, "Untitled.tab");
    EXPECT_STREQ(pDoc->GetPathName(), dir.file("chosen.tab").c_str());
    EXPECT_FALSE(pDoc->IsModified());
    EXPECT_NE(ReadWhole(dir.file("chosen.tab")).find("as"), std::string::npos);

    // Save with a path writes there without a dialog.
    pDoc->m_strText = "again";
    pDoc->SetModifiedFlag();
    {
        DialogDriver driver("", true);
        pFrame->SendMessage(WM_COMMAND, ID_FILE_SAVE, 0);
        mfctest::PumpMessages();
        EXPECT_FALSE(DialogDriver::s_bShown);
    }
    EXPECT_NE(ReadWhole(dir.file("chosen.tab")).find("again"), std::string::npos);

    // Save As cancelled: nothing changes.
    pDoc->SetModifiedFlag();
    {
        DialogDriver driver("", true);
        pFrame->SendMessage(WM_COMMAND, ID_FILE_SAVE_AS, 0);
        EXPECT_TRUE(DialogDriver::s_bShown);
    }
    EXPECT_TRUE(pDoc->IsModified());
    EXPECT_STREQ(pDoc->GetPathName(), dir.file("chosen.tab").c_str());
}

TEST_F(DocFile, TheSavePromptBeforeNewAndItsThreeAnswers) {
    const std::string path = dir.file("prompt.tab");
    const struct {
        int nAnswer;
        bool bNewMade;
        const char* fileText;   // what the file holds afterwards
    } cases[] = {
        {IDYES, true, "changed"},
        {IDNO, true, "saved"},
        {IDCANCEL, false, "saved"},
    };
    New();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nAnswer);
        pTemplate->OpenDocumentFile(NULL);
        Saved(path, "saved");
        pDoc->m_strText = "changed";
        pDoc->SetModifiedFlag();
        mfctest::MessageBoxWatcher watcher(c.nAnswer);
        CDocument* pResult = pTemplate->OpenDocumentFile(NULL);
        ASSERT_EQ(watcher.boxes.size(), 1u);
        EXPECT_EQ(watcher.boxes[0].text, "Save changes to " + path + "?");
        EXPECT_EQ(watcher.boxes[0].caption, "Framework Test Application");
        EXPECT_EQ(pResult != NULL, c.bNewMade);
        EXPECT_NE(ReadWhole(path).find(c.fileText), std::string::npos);
        if (c.bNewMade) {
            EXPECT_STREQ(pDoc->m_strText, "new");
            EXPECT_FALSE(pDoc->IsModified());
        } else {
            EXPECT_STREQ(pDoc->m_strText, "changed");
            EXPECT_TRUE(pDoc->IsModified());
            EXPECT_STREQ(pDoc->GetPathName(), path.c_str());
        }
    }
    // An untitled document is named by its title; an unmodified one is not asked about.
    pDoc->SetModifiedFlag(FALSE);
    pTemplate->OpenDocumentFile(NULL);
    pDoc->SetModifiedFlag();
    {
        mfctest::MessageBoxWatcher watcher(IDNO);
        EXPECT_TRUE(pDoc->SaveModified());
        ASSERT_EQ(watcher.boxes.size(), 1u);
        EXPECT_EQ(watcher.boxes[0].text, "Save changes to Untitled?");
    }
    pDoc->SetModifiedFlag(FALSE);
    mfctest::MessageBoxWatcher watcher(IDCANCEL);
    EXPECT_TRUE(pDoc->SaveModified());
    EXPECT_TRUE(watcher.boxes.empty());
}

TEST_F(DocFile, AFailedOpenLeavesAnUntouchedDocumentAloneAndReplacesAChangedOneByANewDocument) {
    New();
    const std::string good = dir.file("good.tab");
    Saved(good, "kept");
    pDoc->SetModifiedFlag();   // modified, and the user says No to saving
    const int nNewBefore = g.nNewDocument;

    // A file that is not there: its error, and the document as it was (still modified).
    {
        mfctest::MessageBoxWatcher watcher(IDNO);
        EXPECT_EQ(pTemplate->OpenDocumentFile(dir.file("missing.tab").c_str()), nullptr);
        ASSERT_EQ(watcher.boxes.size(), 2u);   // the save prompt, then the error
        EXPECT_EQ(watcher.boxes[1].text, dir.file("missing.tab") + " was not found or its path is not valid.");
    }
    EXPECT_STREQ(pDoc->m_strText, "kept");
    EXPECT_TRUE(pDoc->IsModified());
    EXPECT_STREQ(pDoc->GetPathName(), good.c_str());
    EXPECT_EQ(g.nNewDocument, nNewBefore);

    // A file the document refuses after it was cleared: "Failed to open document." and a
    // new untitled document; the refused file does not join the recent files.
    const std::string bad = dir.file("bad.tab");
    WriteWhole(bad, std::string("\x06\0\0\0GARBAGE", 11));
    pDoc->SetModifiedFlag(FALSE);
    {
        mfctest::MessageBoxWatcher watcher(IDOK);
        EXPECT_EQ(pTemplate->OpenDocumentFile(bad.c_str()), nullptr);
        ASSERT_EQ(watcher.boxes.size(), 1u);
        EXPECT_EQ(watcher.boxes[0].text, "Failed to open document.");
    }
    EXPECT_EQ(g.nNewDocument, nNewBefore + 1);
    EXPECT_STREQ(pDoc->m_strText, "new");
    EXPECT_STREQ(pDoc->GetTitle(), "Untitled");
    EXPECT_TRUE(pDoc->GetPathName().IsEmpty());
    EXPECT_FALSE(pDoc->IsModified());
    EXPECT_STRNE((*app.m_pRecentFileList)[0], bad.c_str());

    // An empty file is read like any other and refused the same way.
    const std::string empty = dir.file("empty.tab");
    WriteWhole(empty, "");
    {
        mfctest::MessageBoxWatcher watcher(IDOK);
        EXPECT_EQ(pTemplate->OpenDocumentFile(empty.c_str()), nullptr);
        ASSERT_EQ(watcher.boxes.size(), 1u);
        EXPECT_EQ(watcher.boxes[0].text, "An unexpected error occurred while reading " + empty + ".");
    }
    EXPECT_EQ(g.nNewDocument, nNewBefore + 2);

    // A reader that told the user itself (user exception): only its own message.
    g.loadFault = Record::userException;
    {
        mfctest::MessageBoxWatcher watcher(IDOK);
        EXPECT_EQ(pTemplate->OpenDocumentFile(good.c_str()), nullptr);
        ASSERT_EQ(watcher.boxes.size(), 1u);
        EXPECT_EQ(watcher.boxes[0].text, "The reader's own message.");
    }
    EXPECT_EQ(g.nNewDocument, nNewBefore + 3);
    EXPECT_STREQ(pDoc->GetTitle(), "Untitled");
    // The file is free again after every failure.
    EXPECT_TRUE(::DeleteFile(good.c_str()));
    EXPECT_TRUE(::DeleteFile(bad.c_str()));
}

TEST_F(DocFile, AFailedSaveIsReportedOnceAndTheDocumentStaysModified) {
    New();
    // A target another program holds open (a read-only attribute does not stop the root user
    // the tests may run as; the report is the same).
    const std::string locked = dir.file("readonly.tab");
    WriteWhole(locked, "old");
    HANDLE hHolder = ::CreateFile(locked.c_str(), GENERIC_READ, 0, NULL, OPEN_EXISTING, 0, NULL);
    ASSERT_NE(hHolder, INVALID_HANDLE_VALUE);
    const std::string path = dir.file("target.tab");
    Saved(path, "first");
    const struct {
        const char* what;
        std::string target;
        int fault;
        std::vector<std::string> texts;
    } cases[] = {
        {"target held open", locked, Record::none,
         {"Unable to write to " + locked + ": it is read-only or opened by someone else."}},
        {"folder missing", dir.file("nofolder\\x.tab"), Record::none,
         {dir.file("nofolder\\x.tab") + " was not found or its path is not valid."}},
        {"writer throws", path, Record::otherException, {"Failed to save document."}},
        {"writer told the user", path, Record::userException, {"The reader's own message."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g.storeFault = c.fault;
        pDoc->m_strText = "second";
        pDoc->SetModifiedFlag();
        mfctest::MessageBoxWatcher watcher(IDOK);
        EXPECT_FALSE(pDoc->DoSave(c.target.c_str()));
        std::vector<std::string> texts;
        for (const auto& box : watcher.boxes)
            texts.push_back(box.text);
        EXPECT_EQ(texts, c.texts);
        EXPECT_TRUE(pDoc->IsModified());
        EXPECT_STREQ(pDoc->GetPathName(), path.c_str());
    }
    ::CloseHandle(hHolder);
    EXPECT_EQ(ReadWhole(locked), "old");
    // Save of a read-only file asks for another name (cancelled here).
    ::SetFileAttributes(locked.c_str(), FILE_ATTRIBUTE_READONLY);
    g.storeFault = Record::none;
    pDoc->SetPathName(locked.c_str());
    {
        DialogDriver driver("", true);
        EXPECT_FALSE(pDoc->DoFileSave());
        EXPECT_TRUE(DialogDriver::s_bShown);
    }
    EXPECT_TRUE(pDoc->IsModified());
}

// New, Save, Open and the failures of Open and Save (each with its report), again and again,
// leave no window, GDI object, block or exception object behind once idle time came.
TEST_F(DocFile, RepeatedNewOpenSaveAndTheirFailuresLeaveNothing) {
    New();
    const std::string good = dir.file("good.tab"), bad = dir.file("bad.tab");
    Saved(good, "kept");
    WriteWhole(bad, std::string("\x06\0\0\0GARBAGE", 11));
    struct Case {
        const char* name;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"new", [&] { EXPECT_EQ(pTemplate->OpenDocumentFile(NULL), pDoc); }},
        {"save and open", [&] {
             Saved(good, "again");
             EXPECT_EQ(pTemplate->OpenDocumentFile(good.c_str()), pDoc);
         }},
        {"open of a missing file", [&] {
             EXPECT_EQ(pTemplate->OpenDocumentFile(dir.file("missing.tab").c_str()), nullptr);
         }},
        {"open of a refused file", [&] { EXPECT_EQ(pTemplate->OpenDocumentFile(bad.c_str()), nullptr); }},
        {"open, the reader told the user", [&] {
             g.loadFault = Record::userException;
             EXPECT_EQ(pTemplate->OpenDocumentFile(good.c_str()), nullptr);
             g.loadFault = Record::none;
         }},
        {"save, the writer throws", [&] {
             g.storeFault = Record::otherException;
             pDoc->SetModifiedFlag();
             EXPECT_FALSE(pDoc->DoSave(good.c_str()));
             g.storeFault = Record::none;
         }},
        {"save into a missing folder", [&] {
             pDoc->SetModifiedFlag();
             EXPECT_FALSE(pDoc->DoSave(dir.file("nofolder\\x.tab").c_str()));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pvltest::GrowthOver(20, [&] {
            g.updates.clear();
            pDoc->SetModifiedFlag(FALSE);
            {
                mfctest::MessageBoxWatcher watcher(IDOK);
                c.run();
            }
            // The temporary objects of the windows the reports activated go at idle time.
            for (LONG lCount = 0; app.OnIdle(lCount); lCount++) {
            }
        }), pvltest::LiveCounts());
    }
    EXPECT_EQ(g.nDocs, 1);
    EXPECT_EQ(g.nFrames, 1);
}

TEST_F(DocFile, TheReportPicksTheTextByExceptionAndStaysSilentForUserExceptions) {
    New();
    CFileException generic(CFileException::generic, ERROR_INVALID_FUNCTION, "C:\\x.tab");
    CFileException denied(CFileException::accessDenied, ERROR_ACCESS_DENIED, "C:\\x.tab");
    CFileException full(CFileException::diskFull, ERROR_DISK_FULL, "C:\\x.tab");
    CFileException eof(CFileException::endOfFile, ERROR_HANDLE_EOF, "C:\\x.tab");
    CException other;
    CUserException user;
    const struct {
        CException* e;
        BOOL bSaving;
        UINT nIDP;
        const char* text;   // NULL: no box
    } cases[] = {
        {NULL, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC, "Failed to open document."},
        {&other, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC, "Failed to save document."},
        {&generic, TRUE, AFX_IDP_INVALID_FILENAME, "Invalid filename."},
        {&denied, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC, "Unable to read from C:\\x.tab: it is opened by someone else."},
        {&full, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC, "C:\\x.tab could not be saved because the disk is full."},
        {&eof, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC, "An unexpected error occurred while reading C:\\x.tab."},
        {&user, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC, NULL},
    };
    for (const auto& c : cases) {
        mfctest::MessageBoxWatcher watcher(IDOK);
        pDoc->ReportSaveLoadException("C:\\x.tab", c.e, c.bSaving, c.nIDP);
        if (c.text == NULL) {
            EXPECT_TRUE(watcher.boxes.empty());
        } else {
            ASSERT_EQ(watcher.boxes.size(), 1u) << c.text;
            EXPECT_EQ(watcher.boxes[0].text, c.text);
        }
    }
}

TEST_F(DocFile, RecentFilesInTheFramesMenuOpenFromTheirCommandsAndFileOpenUsesTheDialog) {
    app.OnFileNew();
    pFrame = static_cast<CFrameWnd*>(AfxGetMainWnd());
    ASSERT_NE(pFrame, nullptr);
    pDoc = static_cast<CLayoutDoc*>(pFrame->GetActiveDocument());
    HMENU hFile = ::GetSubMenu(::GetMenu(pFrame->m_hWnd), 0);
    auto Item = [&](UINT nID) {
        char sz[300] = "";
        ::GetMenuString(hFile, nID, sz, sizeof(sz), MF_BYCOMMAND);
        return std::string(sz);
    };
    EXPECT_EQ(Item(ID_FILE_MRU_FILE1), "Recent File");
    EXPECT_TRUE(::GetMenuState(hFile, ID_FILE_MRU_FILE1, MF_BYCOMMAND) & MF_GRAYED);

    const std::string one = dir.file("one.tab"), two = dir.file("two.tab");
    Saved(one, "one");
    Saved(two, "two");
    EXPECT_EQ(Item(ID_FILE_MRU_FILE1), "&1 " + two);
    EXPECT_EQ(Item(ID_FILE_MRU_FILE1 + 1), "&2 " + one);
    EXPECT_FALSE(::GetMenuState(hFile, ID_FILE_MRU_FILE1, MF_BYCOMMAND) & MF_GRAYED);

    // The second entry's command (from the menu) opens it, which puts it at the top.
    pFrame->SendMessage(WM_COMMAND, ID_FILE_MRU_FILE1 + 1, 0);
    EXPECT_STREQ(pDoc->GetPathName(), one.c_str());
    EXPECT_STREQ(pDoc->m_strText, "one");
    EXPECT_EQ(Item(ID_FILE_MRU_FILE1), "&1 " + one);

    // An entry whose file is gone: the error, and it leaves the list and the menu.
    ::DeleteFile(two.c_str());
    {
        mfctest::MessageBoxWatcher watcher(IDOK);
        pFrame->SendMessage(WM_COMMAND, ID_FILE_MRU_FILE1 + 1, 0);
        EXPECT_EQ(watcher.boxes.size(), 1u);
    }
    EXPECT_EQ(Item(ID_FILE_MRU_FILE1), "&1 " + one);
    EXPECT_EQ(::GetMenuState(hFile, ID_FILE_MRU_FILE1 + 1, MF_BYCOMMAND), (UINT)-1);
    // An entry kept when the user cancels at the save prompt.
    Saved(two, "two");
    pDoc->SetModifiedFlag();
    {
        mfctest::MessageBoxWatcher watcher(IDCANCEL);
        pFrame->SendMessage(WM_COMMAND, ID_FILE_MRU_FILE1 + 1, 0);
    }
    EXPECT_STREQ(pDoc->GetPathName(), two.c_str());
    EXPECT_EQ(Item(ID_FILE_MRU_FILE1 + 1), "&2 " + one);

    // File Open: the real dialog with the template's filter, the typed file opened.
    pDoc->SetModifiedFlag(FALSE);
    {
        DialogDriver driver(one);
        app.OnFileOpen();
        EXPECT_TRUE(DialogDriver::s_bShown);
    }
    EXPECT_EQ(DialogDriver::s_title, "Open");
    EXPECT_STREQ(pDoc->GetPathName(), one.c_str());
    EXPECT_STREQ(pDoc->m_strText, "one");
}

TEST_F(DocFile, TheInitialUpdateReachesEveryViewHiddenOnesIncludedAndHintsGoInViewOrder) {
    New();
    // A second view, hidden, like a page that is not shown.
    CCreateContext context;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = RUNTIME_CLASS(CLayoutView);
    CWnd* pSecond = pFrame->CreateView(&context, AFX_IDW_PANE_FIRST + 1);
    ASSERT_NE(pSecond, nullptr);
    pSecond->ShowWindow(SW_HIDE);
    g.updates.clear();
    pTemplate->OpenDocumentFile(NULL);
    EXPECT_EQ(g.updates, (std::vector<std::pair<int, LPARAM>>{{1, 0}, {2, 0}}));
    g.updates.clear();
    pDoc->UpdateAllViews(NULL, 7);
    pDoc->UpdateAllViews(static_cast<CView*>(pSecond), 8);
    EXPECT_EQ(g.updates, (std::vector<std::pair<int, LPARAM>>{{1, 7}, {2, 7}, {1, 8}}));
}

}  // namespace
