// Files of documents: CFile and CArchive (round trips, buffer sizes, Close and Abort repeated,
// the sequence of a document that closes both to reach the file by name), CFileException
// (causes from system errors, texts), the wait cursor's count, the recent-file list (order,
// duplicates, length, profile, menu) and CFileDialog on the real common dialog; the file and
// font dialogs answered and cancelled again and again leave nothing behind.
#include "mfctest.h"
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

std::string ReadWhole(const std::string& path) {
    std::string s;
    HANDLE h = ::CreateFile(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING, 0, NULL);
    if (h == INVALID_HANDLE_VALUE)
        return "<none>";
    char buf[4096];
    DWORD n;
    while (::ReadFile(h, buf, sizeof(buf), &n, NULL) && n > 0)
        s.append(buf, n);
    ::CloseHandle(h);
    return s;
}

TEST(File, OpenReportsTheCauseTheSystemErrorAndTheFullPath) {
    pvltest::ScratchFolder dir;
    CFile file;
    CFileException fe;
    EXPECT_FALSE(file.Open(dir.file("missing.tab").c_str(), CFile::modeRead | CFile::shareDenyWrite, &fe));
    EXPECT_EQ(fe.m_cause, CFileException::fileNotFound);
    EXPECT_EQ(fe.m_lOsError, ERROR_FILE_NOT_FOUND);
    EXPECT_STREQ(fe.m_strFileName, dir.file("missing.tab").c_str());
    char szText[512];
    ASSERT_TRUE(fe.GetErrorMessage(szText, sizeof(szText)));
    EXPECT_NE(std::string(szText).find(dir.file("missing.tab")), std::string::npos);

    CFileException fePath;
    EXPECT_FALSE(file.Open(dir.file("nofolder\\x.tab").c_str(), CFile::modeCreate | CFile::modeReadWrite, &fePath));
    EXPECT_EQ(fePath.m_cause, CFileException::badPath);
    EXPECT_EQ(file.m_hFile, CFile::hFileNull);

    // An exclusive open shuts out a second one: a sharing violation.
    CFile first;
    ASSERT_TRUE(first.Open(dir.file("busy.tab").c_str(), CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive));
    CFileException feBusy;
    EXPECT_FALSE(file.Open(dir.file("busy.tab").c_str(), CFile::modeRead | CFile::shareDenyWrite, &feBusy));
    EXPECT_EQ(feBusy.m_cause, CFileException::sharingViolation);
}

TEST(File, CausesOfSystemErrors) {
    const struct {
        LONG lOsError;
        int cause;
    } cases[] = {
        {NO_ERROR, CFileException::none},
        {ERROR_FILE_NOT_FOUND, CFileException::fileNotFound},
        {ERROR_PATH_NOT_FOUND, CFileException::badPath},
        {ERROR_ACCESS_DENIED, CFileException::accessDenied},
        {ERROR_SHARING_VIOLATION, CFileException::sharingViolation},
        {ERROR_DISK_FULL, CFileException::diskFull},
        {ERROR_HANDLE_EOF, CFileException::endOfFile},
        {ERROR_NOT_ENOUGH_MEMORY, CFileException::generic},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFileException::OsErrorToException(c.lOsError), c.cause) << c.lOsError;

    // ThrowOsError throws a CFileException carrying the error and name; no error throws nothing.
    EXPECT_NO_THROW(CFileException::ThrowOsError(0, "x"));
    try {
        CFileException::ThrowOsError(ERROR_ACCESS_DENIED, "C:\\a.tab");
        FAIL() << "nothing thrown";
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::accessDenied);
        EXPECT_EQ(e->m_lOsError, ERROR_ACCESS_DENIED);
        EXPECT_STREQ(e->m_strFileName, "C:\\a.tab");
        e->Delete();
    }
    // Cause none has no text.
    CFileException none;
    char szText[64] = "x";
    EXPECT_FALSE(none.GetErrorMessage(szText, sizeof(szText)));
    EXPECT_STREQ(szText, "");
}

TEST(File, ArchiveRoundTripAcrossBufferSizesAndTheStreamEnd) {
    pvltest::ScratchFolder dir;
    const std::string path = dir.file("round.bin");
    std::string big(10000, 'x');
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = (char)('a' + i % 26);
    for (int nBufSize : {1, 128, 4096}) {
        {
            CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
            CArchive ar(&file, CArchive::store, nBufSize);
            EXPECT_TRUE(ar.IsStoring());
            EXPECT_EQ(ar.GetBufferSize(), nBufSize < 128 ? 128 : nBufSize);
            ar << (LONG)-5 << CString("") << CString(big.c_str()) << (LONG)0x12345678;
            ar.Close();
            file.Close();
        }
        EXPECT_EQ(ReadWhole(path).size(), 4u + 4u + 4u + big.size() + 4u);
        CFile file(path.c_str(), CFile::modeRead);
        CArchive ar(&file, CArchive::load, nBufSize);
        EXPECT_TRUE(ar.IsLoading());
        LONG a = 0, b = 0;
        CString s1("junk"), s2;
        ar >> a >> s1 >> s2 >> b;
        EXPECT_EQ(a, -5);
        EXPECT_STREQ(s1, "");
        EXPECT_EQ(std::string(s2), big);
        EXPECT_EQ(b, 0x12345678);
        // Past the end: a file exception of cause endOfFile.
        try {
            ar >> a;
            ADD_FAILURE() << "read past the end";
        } catch (CFileException* e) {
            EXPECT_EQ(e->m_cause, CFileException::endOfFile);
            e->Delete();
        }
    }
    // A string length the file cannot hold is refused without a huge allocation.
    {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        ar << (LONG)0x7FFFFFF0;
    }
    CFile file(path.c_str(), CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    CString s;
    try {
        ar >> s;
        ADD_FAILURE() << "huge length accepted";
    } catch (CFileException* e) {
        e->Delete();
    }
}

TEST(File, CloseAndAbortMayBeRepeatedAndTheFileCanBeOpenedByNameRightAfter) {
    pvltest::ScratchFolder dir;
    const std::string path = dir.file("layout.tab");
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive));
    {
        CArchive ar(&file, CArchive::store, 4096);
        ar << CString("buffered");
        // What a document that reaches its file by name does: path, mode, then close both.
        CString strPath = ar.GetFile()->GetFilePath();
        EXPECT_STREQ(strPath, path.c_str());
        CFile* pFile = ar.GetFile();
        ar.Close();
        EXPECT_EQ(ar.GetFile(), nullptr);
        pFile->Close();
        ar.Close();     // again: nothing
        ar.Abort();
        file.Close();   // again: nothing
        file.Abort();
        EXPECT_EQ(file.m_hFile, CFile::hFileNull);
        EXPECT_NE(ReadWhole(path).find("buffered"), std::string::npos);   // flushed by Close
        // No handle is left: the profile functions can write the file by name.
        EXPECT_TRUE(::WritePrivateProfileString("Section", "Key", "Value", strPath));
        ::WritePrivateProfileString(NULL, NULL, NULL, strPath);
    }   // the archive's destructor writes nothing more
    EXPECT_EQ(file.GetFilePath(), CString(path.c_str()));
    EXPECT_NE(ReadWhole(path).find("Key=Value"), std::string::npos);
    // The file can be deleted: nothing holds it.
    EXPECT_TRUE(::DeleteFile(path.c_str()));
}

TEST(File, AnArchiveNotClosedFlushesOnDeleteUnlessToldNot) {
    pvltest::ScratchFolder dir;
    const std::string path = dir.file("flush.bin");
    for (UINT nFlag : {0u, (UINT)CArchive::bNoFlushOnDelete}) {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        {
            CArchive ar(&file, CArchive::store | nFlag);
            ar << (LONG)1;
        }
        file.Close();
        EXPECT_EQ(ReadWhole(path).size(), nFlag ? 0u : 4u);
    }
}

TEST(File, TheWaitCursorIsCountedAndTheOldCursorComesBack) {
    HCURSOR hArrow = ::LoadCursor(NULL, IDC_ARROW);
    HCURSOR hWait = ::LoadCursor(NULL, IDC_WAIT);
    ::SetCursor(hArrow);
    {
        CWaitCursor outer;
        EXPECT_EQ(::GetCursor(), hWait);
        mfctest::App().BeginWaitCursor();
        ::SetCursor(hArrow);   // something else changed it meanwhile
        outer.Restore();
        EXPECT_EQ(::GetCursor(), hWait);
        mfctest::App().EndWaitCursor();
        EXPECT_EQ(::GetCursor(), hWait);   // the outer wait still runs
    }
    EXPECT_EQ(::GetCursor(), hArrow);
    EXPECT_EQ(mfctest::App().m_nWaitCursorCount, 0);
    mfctest::App().EndWaitCursor();   // one end too many changes nothing
    EXPECT_EQ(mfctest::App().m_nWaitCursorCount, 0);
}

// The recent-file list of the test application, in a clean profile section.
class RecentFiles : public testing::Test {
protected:
    void SetUp() override {
        app.WriteProfileString("Recent File List", NULL, NULL);
        app.LoadStdProfileSettings(8);
        ASSERT_NE(app.m_pRecentFileList, nullptr);
    }
    void TearDown() override {
        app.WriteProfileString("Recent File List", NULL, NULL);
        delete app.m_pRecentFileList;
        app.m_pRecentFileList = NULL;
    }
    static std::string Name(int i) { return "C:\\docs\\file" + std::to_string(i) + ".tab"; }
    std::vector<std::string> List() {
        std::vector<std::string> v;
        for (int i = 0; i < app.m_pRecentFileList->GetSize(); ++i)
            v.push_back((LPCTSTR)(*app.m_pRecentFileList)[i]);
        return v;
    }
    CWinApp& app = mfctest::App();
};

TEST_F(RecentFiles, NewestFirstADuplicateMovesUpTheOldestFallsOffAndTheProfileKeepsThem) {
    EXPECT_EQ(app.m_pRecentFileList->GetSize(), 8);
    for (int i = 1; i <= 9; ++i)
        app.AddToRecentFileList(Name(i).c_str());
    EXPECT_EQ(List(), (std::vector<std::string>{Name(9), Name(8), Name(7), Name(6), Name(5), Name(4), Name(3), Name(2)}));
    app.AddToRecentFileList("c:\\DOCS\\FILE5.TAB");   // the same file in other case: moves up
    EXPECT_EQ(List(), (std::vector<std::string>{"c:\\DOCS\\FILE5.TAB", Name(9), Name(8), Name(7), Name(6), Name(4),
                                                Name(3), Name(2)}));
    app.AddToRecentFileList(Name(2).c_str());   // the last one moves to the top, nothing falls off
    EXPECT_EQ(List().front(), Name(2));
    EXPECT_EQ(List().back(), Name(3));

    // Saved at exit, under "File1".."File8", and read back at the next start.
    app.ExitInstance();
    EXPECT_STREQ(app.GetProfileString("Recent File List", "File1"), Name(2).c_str());
    EXPECT_STREQ(app.GetProfileString("Recent File List", "File8"), Name(3).c_str());
    const std::vector<std::string> saved = List();
    app.LoadStdProfileSettings(8);
    EXPECT_EQ(List(), saved);
    // A shorter list reads only its first entries.
    app.LoadStdProfileSettings(4);
    EXPECT_EQ(List(), std::vector<std::string>(saved.begin(), saved.begin() + 4));
}

TEST_F(RecentFiles, GapsInTheProfileLeaveNoEmptyEntriesAndEmptyEntriesAreNotWritten) {
    app.WriteProfileString("Recent File List", "File2", "C:\\b.tab");
    app.WriteProfileString("Recent File List", "File5", "C:\\e.tab");
    app.LoadStdProfileSettings(8);
    EXPECT_STREQ((*app.m_pRecentFileList)[0], "C:\\b.tab");
    EXPECT_STREQ((*app.m_pRecentFileList)[1], "C:\\e.tab");
    EXPECT_TRUE((*app.m_pRecentFileList)[2].IsEmpty());
    app.SaveStdProfileSettings();
    EXPECT_STREQ(app.GetProfileString("Recent File List", "File2", "none"), "C:\\e.tab");
    EXPECT_STREQ(app.GetProfileString("Recent File List", "File5", "none"), "none");
}

// A menu bar "&File" with New, the placeholder "Recent File" and Exit.
HMENU MakeMenu() {
    HMENU hBar = ::CreateMenu();
    HMENU hFile = ::CreatePopupMenu();
    ::AppendMenu(hFile, MF_STRING, ID_FILE_NEW, "&New");
    ::AppendMenu(hFile, MF_SEPARATOR, 0, NULL);
    ::AppendMenu(hFile, MF_STRING | MF_GRAYED, ID_FILE_MRU_FILE1, "Recent File");
    ::AppendMenu(hFile, MF_SEPARATOR, 0, NULL);
    ::AppendMenu(hFile, MF_STRING, ID_APP_EXIT, "E&xit");
    ::AppendMenu(hBar, MF_POPUP, (UINT_PTR)hFile, "&File");
    return hBar;
}

std::vector<std::string> Items(HMENU hPopup) {
    std::vector<std::string> v;
    for (int i = 0; i < ::GetMenuItemCount(hPopup); ++i) {
        char sz[300] = "";
        ::GetMenuString(hPopup, i, sz, sizeof(sz), MF_BYPOSITION);
        UINT state = ::GetMenuState(hPopup, i, MF_BYPOSITION);
        std::string s = std::to_string(::GetMenuItemID(hPopup, i)) + ":" + sz;
        if ((state & MF_GRAYED) && !(state & MF_SEPARATOR))
            s += " (grayed)";
        v.push_back(s);
    }
    return v;
}

TEST_F(RecentFiles, TheMenuShowsNumberedEntriesInPlaceOfThePlaceholderAndTheCommandsOpenThem) {
    HMENU hBar = MakeMenu();
    HMENU hFile = ::GetSubMenu(hBar, 0);
    ASSERT_TRUE(app.UpdateRecentFileMenu(hBar));
    // Empty list: the placeholder stays, grayed.
    EXPECT_EQ(Items(hFile), (std::vector<std::string>{"57600:&New", "0:", "57616:Recent File (grayed)", "0:", "57665:E&xit"}));

    app.AddToRecentFileList("C:\\one.tab");
    app.AddToRecentFileList("C:\\R&D\\two.tab");
    ASSERT_TRUE(app.UpdateRecentFileMenu(hBar));
    EXPECT_EQ(Items(hFile), (std::vector<std::string>{"57600:&New", "0:", "57616:&1 C:\\R&&D\\two.tab", "57617:&2 C:\\one.tab",
                                                      "0:", "57665:E&xit"}));
    // Ten entries number 1..9 then 0; then the list shrinks and the menu with it.
    app.LoadStdProfileSettings(10);
    for (int i = 1; i <= 10; ++i)
        app.AddToRecentFileList(Name(i).c_str());
    ASSERT_TRUE(app.UpdateRecentFileMenu(hFile));
    EXPECT_EQ(::GetMenuItemCount(hFile), 4 + 10);
    EXPECT_EQ(Items(hFile)[11], "57625:&0 " + Name(1));
    while ((*app.m_pRecentFileList)[0].GetLength() > 0)
        app.m_pRecentFileList->Remove(0);
    ASSERT_TRUE(app.UpdateRecentFileMenu(hBar));
    EXPECT_EQ(Items(hFile), (std::vector<std::string>{"57600:&New", "0:", "57616:Recent File (grayed)", "0:", "57665:E&xit"}));
    // A menu without the item has no place for the list.
    HMENU hOther = ::CreatePopupMenu();
    ::AppendMenu(hOther, MF_STRING, ID_FILE_NEW, "&New");
    EXPECT_FALSE(app.UpdateRecentFileMenu(hOther));
    ::DestroyMenu(hOther);
    ::DestroyMenu(hBar);

    // Only listed entries are commands the application handles.
    app.AddToRecentFileList("C:\\one.tab");
    AFX_CMDHANDLERINFO info = {};
    EXPECT_TRUE(app.OnCmdMsg(ID_FILE_MRU_FILE1, CN_COMMAND, NULL, &info));
    EXPECT_EQ(info.pTarget, &app);
    EXPECT_FALSE(app.OnCmdMsg(ID_FILE_MRU_FILE1 + 1, CN_COMMAND, NULL, &info));
}

using mfctest::DialogDriver;

TEST(FileDialog, TheConstructorFillsTheOpenFileNameRecord) {
    CFileDialog dlg(FALSE, ".tab", "Untitled.tab", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    "Tab Control Layout (*.tab)|*.tab|All Files (*.*)|*.*||");
    EXPECT_EQ(dlg.m_ofn.lStructSize, sizeof(OPENFILENAME));
    EXPECT_STREQ(dlg.m_ofn.lpstrFile, "Untitled.tab");
    EXPECT_EQ(dlg.m_ofn.nMaxFile, (DWORD)MAX_PATH);
    EXPECT_STREQ(dlg.m_ofn.lpstrDefExt, "tab");
    EXPECT_EQ(dlg.m_ofn.Flags & (OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER),
              (DWORD)(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER));
    // The filter's pairs, each part ended by a zero and the whole by two.
    const char expected[] = "Tab Control Layout (*.tab)\0*.tab\0All Files (*.*)\0*.*\0";
    ASSERT_NE(dlg.m_ofn.lpstrFilter, nullptr);
    EXPECT_EQ(memcmp(dlg.m_ofn.lpstrFilter, expected, sizeof(expected)), 0);
}

TEST(FileDialog, TheRealSaveDialogTakesATypedNameAndAddsTheDefaultExtension) {
    pvltest::ScratchFolder dir;
    CFileDialog dlg(FALSE, ".tab", NULL, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    "Tab Control Layout (*.tab)|*.tab|All Files (*.*)|*.*||");
    dlg.m_ofn.lpstrTitle = "Save As";
    DialogDriver driver(dir.file("typed"));
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(DialogDriver::s_title, "Save As");
    EXPECT_STREQ(dlg.GetPathName(), dir.file("typed.tab").c_str());
    EXPECT_STREQ(dlg.GetFileName(), "typed.tab");
    EXPECT_STREQ(dlg.GetFileExt(), "tab");
    EXPECT_STREQ(dlg.GetFileTitle(), "typed");

    CFileDialog dlgOpen(TRUE);
    DialogDriver cancel("", true);
    EXPECT_EQ(dlgOpen.DoModal(), IDCANCEL);
}

// Presses OK in the font dialog of this thread once it shows.
struct FontDialogOk {
    static BOOL CALLBACK Find(HWND hWnd, LPARAM lParam) {
        char szClass[16] = "";
        ::GetClassName(hWnd, szClass, sizeof(szClass));
        if (strcmp(szClass, "#32770") == 0 && ::IsWindowVisible(hWnd)) {
            *reinterpret_cast<HWND*>(lParam) = hWnd;
            return FALSE;
        }
        return TRUE;
    }
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR idEvent, DWORD) {
        HWND hDlg = NULL;
        ::EnumThreadWindows(::GetCurrentThreadId(), Find, (LPARAM)&hDlg);
        if (hDlg == NULL)
            return;
        ::KillTimer(NULL, idEvent);
        ::PostMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)::GetDlgItem(hDlg, IDOK));
    }
    FontDialogOk() : m_idTimer(::SetTimer(NULL, 0, 100, OnTimer)) {}
    ~FontDialogOk() { ::KillTimer(NULL, m_idTimer); }
    UINT_PTR m_idTimer;
};

// The common dialogs, answered and cancelled round after round, leave no window or GDI object.
TEST(CommonDialogs, AnsweredAndCancelledAgainLeaveNothing) {
    pvltest::ScratchFolder dir;
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, NULL, "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, NULL, NULL));
    LOGFONT lfStart = {};
    lfStart.lfHeight = -13;
    lstrcpy(lfStart.lfFaceName, "Arial");
    struct Case {
        const char* name;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"file dialog answered", [&] {
             CFileDialog dlg(FALSE, ".tab", NULL, OFN_HIDEREADONLY, "Layouts (*.tab)|*.tab||", &owner);
             DialogDriver driver(dir.file("typed"));
             EXPECT_EQ(dlg.DoModal(), IDOK);
         }},
        {"file dialog cancelled", [&] {
             CFileDialog dlg(TRUE, NULL, NULL, OFN_HIDEREADONLY, NULL, &owner);
             DialogDriver driver("", true);
             EXPECT_EQ(dlg.DoModal(), IDCANCEL);
         }},
        {"font dialog answered", [&] {
             CFontDialog dlg(&lfStart, CF_EFFECTS | CF_SCREENFONTS, NULL, &owner);
             FontDialogOk driver;
             EXPECT_EQ(dlg.DoModal(), IDOK);
         }},
        {"font dialog cancelled", [&] {
             CFontDialog dlg(&lfStart, CF_EFFECTS | CF_SCREENFONTS, NULL, &owner);
             DialogDriver driver("", true);
             EXPECT_EQ(dlg.DoModal(), IDCANCEL);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(pvltest::GrowthOver(20, k.run), pvltest::LiveCounts());
    }
    owner.DestroyWindow();
}

}  // namespace
