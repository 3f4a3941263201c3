// pvlwizard's own code started inside the test program (its application object, frame, Sample
// dialog, document and Style page), for what cannot be seen from outside: the font the sample
// shows stays a live font object, the sample's wanted size is kept and bounded, an opened file
// shows its stored size over every earlier layout and the document holds what the sample shows,
// a save that fails leaves the old file, a rejected file leaves the sample showing the new
// layout, the Style page's style choice and the exact answers of its up-down notifications,
// and the code pages generating from the document and the sample.
#include <gtest/gtest.h>
#include <afxwin.h>
#include <commctrl.h>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/scopedvalue.h"
#include "wizard/celledit.h"
#include "wizard/edview.h"
#include "wizard/layoutfile.h"
#include "wizard/miscpageids.h"
#include "wizard/profileimage.h"
#include "wizard/resource.h"
#include "wizard/tabspage.h"
#include "wizard/tabview.h"
#include "wizard/tipspage.h"
#include "wizard/wizardview.h"
#include "wizard/sampledlg.h"
#include "wizard/sampletabs.h"
#include "wizard/wizardapp.h"
#include "wizard/wizarddoc.h"
#include "tests/wizardapp/boxanswer.h"
#include "tests/wizardapp/gridcell.h"
#include "tests/wizardapp/wizardinprocess.h"
#include "tests/support/printcheck.h"
#include <cpreviewview.h>

namespace {

using wizardtest::BoxAnswerer;
using wizardtest::Pump;

// A file in this program's scratch folder, which goes with everything in it when the program
// ends, whatever became of the tests that wrote there.
std::string TempFile(const char* name) {
    static pvltest::ScratchFolder folder("inprocess");
    return folder.file(name);
}

HWND SampleTabs() { return theApp.m_pSampleTabs->m_hWnd; }
HWND SampleDlg() { return theApp.m_pSampleDlg->m_hWnd; }

RECT Client(HWND hwnd) {
    RECT rc;
    GetClientRect(hwnd, &rc);
    return rc;
}

// Each test starts from a new layout.
class Wizard : public wizardtest::NewLayoutTest {
protected:
    void SetUp() override {
        ASSERT_NE(theApp.m_pSampleTabs, nullptr);
        NewLayoutTest::SetUp();
    }
    HFONT SampleFont() { return (HFONT)SendMessageA(SampleTabs(), WM_GETFONT, 0, 0); }
    // The thread's messages as the program's loop gives them (the frame's accelerators
    // included), then the idle time in which the toolbar follows.
    static void PumpAsTheProgram() {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (AfxGetThread()->PreTranslateMessage(&msg)) continue;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        theApp.OnIdle(0);
    }
    template <class Pred> static bool PumpUntil(Pred pred) {
        for (DWORD start = GetTickCount(); !pred(); Sleep(10)) {
            if (GetTickCount() - start > 5000) return false;
            PumpAsTheProgram();
        }
        return true;
    }
    // A key with its modifiers, typed as the user types it; returns once the program's loop has
    // handled it.
    static void Type(std::initializer_list<WORD> modifiers, WORD vk) {
        std::vector<INPUT> keys;
        auto add = [&](WORD key, DWORD flags) {
            INPUT in = {};
            in.type = INPUT_KEYBOARD;
            in.ki.wVk = key;
            in.ki.dwFlags = flags;
            keys.push_back(in);
        };
        for (WORD m : modifiers) add(m, 0);
        add(vk, 0);
        add(vk, KEYEVENTF_KEYUP);
        for (WORD m : modifiers) add(m, KEYEVENTF_KEYUP);
        pvltest::SendInputs(keys);
        pvltest::WaitForInput(PumpAsTheProgram);
    }
};

TEST_F(Wizard, TheSampleNeverHoldsADeletedFont) {
    BoxAnswerer boxes;
    std::string path = TempFile("inprocess_font.tab");
    ASSERT_TRUE(g_pWizardDoc->OnSaveDocument(path.c_str()));
    for (int round = 0; round < 3; round++) {
        theApp.OnFileNew();
        Pump();
        EXPECT_EQ(GetObjectType(SampleFont()), (DWORD)OBJ_FONT) << round;
        EXPECT_EQ(SampleFont(), (HFONT)g_pWizardDoc->m_font) << round;
        // A file read makes the document's font again: the sample must not keep the old one.
        g_pWizardDoc->m_layout.logFont.lfHeight = 20 + round;
        g_pWizardDoc->RecreateFont();
        EXPECT_EQ(GetObjectType(SampleFont()), (DWORD)OBJ_FONT) << round;
        ASSERT_TRUE(g_pWizardDoc->OnOpenDocument(path.c_str()));
        EXPECT_EQ(GetObjectType(SampleFont()), (DWORD)OBJ_FONT) << round;
    }
    EXPECT_TRUE(boxes.seen.empty());
    DeleteFileA(path.c_str());
}

TEST_F(Wizard, TheSampleKeepsItsWantedSizeAndStaysOnTheScreen) {
    CSampleDlg* dlg = theApp.m_pSampleDlg;
    dlg->SetSampleSize(300, 200);
    RECT rc = Client(SampleDlg());
    EXPECT_EQ(rc.right, 300);
    EXPECT_EQ(rc.bottom, 200);
    for (int i = 0; i < 3; i++) dlg->SizeToSample();   // no drift, no loop
    rc = Client(SampleDlg());
    EXPECT_EQ(rc.right, 300);
    EXPECT_EQ(rc.bottom, 200);
    EXPECT_EQ(dlg->m_cxSample, 300);
    EXPECT_EQ(dlg->m_cySample, 200);

    dlg->SetSampleSize(100000, 100000);
    EXPECT_LE(dlg->m_cxSample, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_LE(dlg->m_cySample, GetSystemMetrics(SM_CYSCREEN));
    dlg->SetSampleSize(320, 180);
}

// A minimised Sample dialog keeps its wanted size through layout changes and comes back at it;
// its icon is the program's, also when dragged.
TEST_F(Wizard, AMinimisedSampleKeepsItsSize) {
    CSampleDlg* dlg = theApp.m_pSampleDlg;
    dlg->SetSampleSize(310, 190);
    ShowWindow(SampleDlg(), SW_MINIMIZE);
    Pump();
    ASSERT_TRUE(IsIconic(SampleDlg()));
    // Turned and turned back while minimised: the wanted size stays as it was.
    for (int style : {PVLTABSSTYLE_STANDARD_LEFT, PVLTABSSTYLE_STANDARD}) {
        g_pWizardDoc->m_layout.style = style;
        g_pWizardDoc->UpdateAllViews(NULL, 1, NULL);
        Pump();
        EXPECT_EQ(dlg->m_cxSample, 310) << style;
        EXPECT_EQ(dlg->m_cySample, 190) << style;
    }
    EXPECT_EQ((HICON)SendMessageA(SampleDlg(), WM_QUERYDRAGICON, 0, 0), dlg->m_hIcon);
    ShowWindow(SampleDlg(), SW_RESTORE);
    Pump();
    RECT rc = Client(SampleDlg());
    EXPECT_EQ(rc.right, 310);
    EXPECT_EQ(rc.bottom, 190);
    EXPECT_EQ(dlg->m_cxSample, 310);
    EXPECT_EQ(dlg->m_cySample, 190);
    EXPECT_EQ((HICON)SendMessageA(SampleDlg(), WM_GETICON, ICON_BIG, 0), dlg->m_hIcon);
    g_pWizardDoc->SetModifiedFlag(FALSE);
}

TEST_F(Wizard, AStoredSampleSizeComesBackFromTheFile) {
    BoxAnswerer boxes;
    std::string path = TempFile("inprocess_size.tab");
    theApp.m_pSampleDlg->SetSampleSize(400, 260);
    ASSERT_TRUE(g_pWizardDoc->OnSaveDocument(path.c_str()));
    theApp.m_pSampleDlg->SetSampleSize(200, 150);
    ASSERT_TRUE(g_pWizardDoc->OnOpenDocument(path.c_str()));
    // Dialog units both ways: a few pixels of rounding at most.
    RECT rc = Client(SampleDlg());
    EXPECT_NEAR(rc.right, 400, 8);
    EXPECT_NEAR(rc.bottom, 260, 16);
    EXPECT_TRUE(boxes.seen.empty());
    DeleteFileA(path.c_str());
}

// A file that stores no sample size (or only half of one) leaves the sample as large as it is.
TEST_F(Wizard, AFileWithoutASampleSizeLeavesTheSampleAsItIs) {
    BoxAnswerer boxes;
    const char* const files[] = {
        "[PVLTABS_CONTROL]\r\nPVLTABS=V2.1\r\nnTabs=2\r\n[Tab0]\r\nLabel=\"A\"\r\n[Tab1]\r\nLabel=\"B\"\r\n",
        "[PVLTABS_CONTROL]\r\nPVLTABS=V2.1\r\nnTabs=1\r\ncxSample=50\r\n[Tab0]\r\nLabel=\"A\"\r\n",
    };
    std::string path = TempFile("inprocess_nosize.tab");
    for (const char* text : files) {
        theApp.m_pSampleDlg->SetSampleSize(330, 210);
        { std::ofstream(path, std::ios::binary) << text; }
        ASSERT_TRUE(g_pWizardDoc->OnOpenDocument(path.c_str())) << text;
        RECT rc = Client(SampleDlg());
        EXPECT_EQ(rc.right, 330) << text;
        EXPECT_EQ(rc.bottom, 210) << text;
    }
    EXPECT_TRUE(boxes.seen.empty());
    DeleteFileA(path.c_str());
}

// The layouts a sample can have before or after an open: rows along the top or down the left,
// with or without a client area.
struct SampleShape {
    const char* name;
    int style;
    BOOL fClientArea;
};
const SampleShape kShapes[] = {
    {"top, client area", PVLTABSSTYLE_STANDARD, TRUE},
    {"top, no client area", PVLTABSSTYLE_STANDARD, FALSE},
    {"left vertical, client area", PVLTABSSTYLE_STANDARD_LEFT_V, TRUE},
    {"left vertical, no client area", PVLTABSSTYLE_STANDARD_LEFT_V, FALSE},
};

void ShowShape(const SampleShape& shape) {
    g_pWizardDoc->m_layout.style = shape.style;
    g_pWizardDoc->m_layout.fClientArea = shape.fClientArea;
    g_pWizardDoc->UpdateAllViews(NULL, 1, NULL);
    Pump();
}

// The sample size a layout file stores, in dialog units.
SIZE StoredSize(const std::string& path) {
    return {TabFileGetInt(path.c_str(), "PVLTABS_CONTROL", "cxSample", -1),
            TabFileGetInt(path.c_str(), "PVLTABS_CONTROL", "cySample", -1)};
}

// A stored size belongs to the layout it was saved with: opening the file shows it whatever the
// sample showed before (turned or not, with or without a client area), and the next save stores
// it again.
TEST_F(Wizard, OpeningShowsTheStoredSampleSizeFromEveryEarlierLayout) {
    BoxAnswerer boxes;
    std::string path = TempFile("inprocess_shape.tab"), again = TempFile("inprocess_shape_again.tab");
    CSampleDlg* dlg = theApp.m_pSampleDlg;
    for (const SampleShape& saved : kShapes) {
        g_pWizardDoc->SetModifiedFlag(FALSE);   // no save prompt
        theApp.OnFileNew();
        Pump();
        ShowShape(saved);
        dlg->SetSampleSize(213, 276);
        RECT shown = Client(SampleDlg());
        ASSERT_TRUE(g_pWizardDoc->OnSaveDocument(path.c_str())) << saved.name;
        SIZE stored = StoredSize(path);
        for (const SampleShape& before : kShapes) {
            SCOPED_TRACE(std::string(saved.name) + " opened over " + before.name);
            g_pWizardDoc->SetModifiedFlag(FALSE);   // no save prompt
            theApp.OnFileNew();
            Pump();
            ShowShape(before);
            dlg->SetSampleSize(300, 120);
            g_pWizardDoc->SetModifiedFlag(FALSE);
            ASSERT_NE(g_pWizardDoc->GetDocTemplate()->OpenDocumentFile(path.c_str()), nullptr);
            Pump();
            // Dialog units both ways: a few pixels of rounding at most.
            RECT rc = Client(SampleDlg());
            EXPECT_NEAR(rc.right, shown.right, 8);
            EXPECT_NEAR(rc.bottom, shown.bottom, 16);
            EXPECT_FALSE(g_pWizardDoc->IsModified());
            ASSERT_TRUE(g_pWizardDoc->OnSaveDocument(again.c_str()));
            SIZE resaved = StoredSize(again);
            EXPECT_EQ(resaved.cx, stored.cx);
            EXPECT_EQ(resaved.cy, stored.cy);
        }
    }
    EXPECT_TRUE(boxes.seen.empty());
    DeleteFileA(path.c_str());
    DeleteFileA(again.c_str());
}

// The dialog unit whose pixels lie nearest to a pixel size, base being the dialog base unit
// of the axis and per the units it spans (4 across, 8 down).
int NearestDlu(int pixels, int base, int per) {
    int best = 0;
    for (int d = 1; d * base <= (pixels + base) * per; d++)
        if (std::abs(d * base - pixels * per) <= std::abs(best * base - pixels * per)) best = d;
    return best;
}

// Opening a layout and saving it unchanged keeps its sample size to the unit, round after
// round: sizes whose pixels fall between whole pixels, the smallest, and ones beyond the
// screen, in every shape (turned, grown for a client area, or held to the rows).
TEST_F(Wizard, SavingAnOpenedLayoutUnchangedKeepsItsSampleSize) {
    BoxAnswerer boxes;
    const SIZE sizes[] = {{157, 143}, {143, 157}, {1, 1}, {57, 31}, {211, 99}, {3000, 2500}};
    std::string paths[] = {TempFile("inprocess_keep0.tab"), TempFile("inprocess_keep1.tab")};
    for (const SampleShape& shape : kShapes) {
        for (const SIZE& size : sizes) {
            SCOPED_TRACE(std::string(shape.name) + " " + std::to_string(size.cx) + " x " + std::to_string(size.cy));
            std::string text = "[PVLTABS_CONTROL]\r\nPVLTABS=V2.1\r\nnTabs=3\r\nstyle=" +
                               std::to_string(shape.style) + "\r\nfClientArea=" + std::to_string(shape.fClientArea) +
                               "\r\ncxSample=" + std::to_string(size.cx) + "\r\ncySample=" + std::to_string(size.cy) +
                               "\r\n[Tab0]\r\nLabel=\"A\"\r\n[Tab1]\r\nLabel=\"B\"\r\n[Tab2]\r\nLabel=\"C\"\r\n";
            { std::ofstream(paths[0], std::ios::binary) << text; }
            for (int round = 0; round < 3; round++) {
                const std::string& from = paths[round % 2];
                const std::string& to = paths[(round + 1) % 2];
                g_pWizardDoc->SetModifiedFlag(FALSE);   // no save prompt
                ASSERT_NE(g_pWizardDoc->GetDocTemplate()->OpenDocumentFile(from.c_str()), nullptr) << round;
                Pump();
                ASSERT_TRUE(g_pWizardDoc->DoSave(to.c_str())) << round;
                SIZE stored = StoredSize(to);
                EXPECT_EQ(stored.cx, size.cx) << round;
                EXPECT_EQ(stored.cy, size.cy) << round;
            }
        }
    }
    EXPECT_TRUE(boxes.seen.empty());
    for (const std::string& path : paths) DeleteFileA(path.c_str());
}

// A Sample dialog resized by the user after an open is saved at the dialog unit nearest to its
// new size.
TEST_F(Wizard, AResizedSampleIsSavedAtTheNearestDialogUnit) {
    BoxAnswerer boxes;
    std::string path = TempFile("inprocess_resized.tab"), again = TempFile("inprocess_resized_again.tab");
    { std::ofstream(path, std::ios::binary) << "[PVLTABS_CONTROL]\r\nPVLTABS=V2.1\r\nnTabs=1\r\n"
                                               "cxSample=157\r\ncySample=143\r\n[Tab0]\r\nLabel=\"A\"\r\n"; }
    const int baseX = LOWORD(GetDialogBaseUnits()), baseY = HIWORD(GetDialogBaseUnits());
    const int deltas[] = {1, 2, 3, 5, 7, -1, -2, -4, -9};
    for (int delta : deltas) {
        SCOPED_TRACE("resized by " + std::to_string(delta));
        g_pWizardDoc->SetModifiedFlag(FALSE);   // no save prompt
        ASSERT_NE(g_pWizardDoc->GetDocTemplate()->OpenDocumentFile(path.c_str()), nullptr);
        Pump();
        RECT window;
        GetWindowRect(SampleDlg(), &window);
        SetWindowPos(SampleDlg(), NULL, 0, 0, window.right - window.left + delta, window.bottom - window.top + delta,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        Pump();
        RECT rc = Client(SampleDlg());
        ASSERT_TRUE(g_pWizardDoc->DoSave(again.c_str()));
        SIZE stored = StoredSize(again);
        EXPECT_EQ(stored.cx, NearestDlu(rc.right, baseX, 4)) << rc.right;
        EXPECT_EQ(stored.cy, NearestDlu(rc.bottom, baseY, 8)) << rc.bottom;
    }
    EXPECT_TRUE(boxes.seen.empty());
    DeleteFileA(path.c_str());
    DeleteFileA(again.c_str());
}

// The seventeen settings of the record, in record order.
std::vector<int> Settings(const WIZARD_LAYOUT& l) {
    return {l.style,     l.nRows,       l.nRowTabs,           l.leftMargin, l.rightMargin,  l.fFixed,
            l.fClientArea, l.fMultiline, l.fDialog,           l.fTextOnly,  l.fScrollable,  l.fHideScrollButtons,
            l.fBoldFont, l.fFillComplete, l.fDropText,        l.fToolTips,  l.fCondScrollButtons};
}

// The settings a layout file holds, as the reader takes them (into a control of its own).
WIZARD_LAYOUT FileLayout(const std::string& path) {
    WIZARD_LAYOUT l;
    SetNewLayout(l);
    HWND scratch = CreateWindowA("PruvelTabControl32", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    int cx, cy;
    ReadTabFile(path.c_str(), l, scratch, cx, cy);
    DestroyWindow(scratch);
    return l;
}

std::vector<int> SampleSettings() {
    PVLTABS_CONTROL c = {};
    PvlTabs_SetVersion(SampleTabs(), PVLTABS_2_1);
    PvlTabs_GetControlInfo(SampleTabs(), &c);
    return {c.style & 0xFF, c.nRows,       c.nRowTabs,    c.leftMargin, c.rightMargin, c.fFixed,
            c.fClientArea, c.fMultiline,  c.fDialog,     c.fTextOnly,  c.fScrollable, c.fHideScrollButtons,
            c.fBoldFont,   c.fFillComplete, (SHORT)c.fDropText, (SHORT)c.fToolTips, (SHORT)c.fCondScrollButtons};
}

// An opened file is shown value by value, and the document then holds what the sample shows
// once it has laid itself out: a value that does not fit the others is dropped on its own
// (nothing of the layout shown before takes its place), a style's own rules apply (a notebook
// lowers its rows to 8, the Wizard style has a client area), and a document that now differs
// from its file is marked modified. A save writes what is shown.
TEST_F(Wizard, AnOpenedFileIsShownValueByValueAndTheDocumentHoldsWhatIsShown) {
    BoxAnswerer boxes;
    struct Case {
        const char* name;
        int nTabs;
        std::string keys;       // the file's control keys
        std::string expected;   // the same keys, as the sample shows them
    };
    const Case cases[] = {
        {"a consistent file", 6, "style=21\r\nnRows=2\r\nleftMargin=5\r\nrightMargin=5\r\nfBoldFont=1\r\nfDialog=0\r\n", ""},
        {"hidden scroll buttons without scrolling", 6,
         "style=6\r\nnRows=2\r\nfClientArea=0\r\nfBoldFont=1\r\nfTextOnly=1\r\nfHideScrollButtons=1\r\n",
         "style=6\r\nnRows=2\r\nfClientArea=0\r\nfBoldFont=1\r\nfTextOnly=1\r\nfHideScrollButtons=0\r\n"},
        {"conditional scroll buttons without scrolling", 6,
         "style=21\r\nnRows=3\r\nfMultiline=1\r\nfCondScrollButtons=1\r\nfDropText=1\r\n",
         "style=21\r\nnRows=3\r\nfMultiline=1\r\nfCondScrollButtons=0\r\nfDropText=1\r\n"},
        {"more rows than tabs", 6, "style=0\r\nnRows=9\r\nfFixed=1\r\nnRowTabs=3\r\nfBoldFont=1\r\n",
         "style=0\r\nnRows=6\r\nfFixed=1\r\nnRowTabs=3\r\nfBoldFont=1\r\n"},
        {"a notebook with 12 rows", 14, "style=15\r\nnRows=12\r\nfBoldFont=1\r\n", "style=15\r\nnRows=8\r\nfBoldFont=1\r\n"},
        {"the Wizard style without client area", 6, "style=12\r\nfClientArea=0\r\n", "style=12\r\nfClientArea=1\r\n"},
    };
    // The layout shown before each open: every one of its values differs from the files'.
    auto showOther = [] {
        g_pWizardDoc->SetModifiedFlag(FALSE);   // no save prompt
        theApp.OnFileNew();
        Pump();
        WIZARD_LAYOUT& l = g_pWizardDoc->m_layout;
        l.style = PVLTABSSTYLE_MODERN_I_LEFT_V;
        l.fScrollable = TRUE;
        l.fHideScrollButtons = TRUE;
        l.fFillComplete = FALSE;
        l.fDialog = TRUE;
        l.fToolTips = FALSE;
        g_pWizardDoc->UpdateAllViews(NULL, 1, NULL);
        Pump();
        g_pWizardDoc->SetModifiedFlag(FALSE);
    };
    std::string path = TempFile("inprocess_values.tab"), saved = TempFile("inprocess_values_saved.tab");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string tabs;
        for (int i = 0; i < c.nTabs; i++) tabs += "[Tab" + std::to_string(i) + "]\r\nLabel=\"T" + std::to_string(i) + "\"\r\n";
        auto write = [&](const std::string& keys) {
            std::ofstream(path, std::ios::binary | std::ios::trunc)
                << "[PVLTABS_CONTROL]\r\nPVLTABS=V2.1\r\nnTabs=" << c.nTabs << "\r\nfToolTips=1\r\n" << keys << tabs;
            WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str());
        };
        write(c.expected.empty() ? c.keys : c.expected);
        const WIZARD_LAYOUT expected = FileLayout(path);
        write(c.keys);

        showOther();
        ASSERT_NE(g_pWizardDoc->GetDocTemplate()->OpenDocumentFile(path.c_str()), nullptr);
        Pump();
        EXPECT_EQ(Settings(g_pWizardDoc->m_layout), Settings(expected));
        EXPECT_EQ(SampleSettings(), Settings(g_pWizardDoc->m_layout));
        EXPECT_EQ(g_pWizardDoc->IsModified(), !c.expected.empty());

        ASSERT_TRUE(g_pWizardDoc->OnSaveDocument(saved.c_str()));
        EXPECT_EQ(Settings(FileLayout(saved)), Settings(expected)) << "what a save writes";
    }
    EXPECT_TRUE(boxes.seen.empty());
    g_pWizardDoc->SetModifiedFlag(FALSE);
    DeleteFileA(path.c_str());
    DeleteFileA(saved.c_str());
}

// An empty file goes to the reader like any other and is refused by it: one message, and the
// framework falls back to a new layout.
TEST_F(Wizard, AnEmptyFileIsRefusedAndLeavesANewLayout) {
    BoxAnswerer boxes;
    std::string path = TempFile("inprocess_empty.tab");
    { std::ofstream(path, std::ios::binary); }
    PvlTabs_DeleteTab(SampleTabs(), 0);
    EXPECT_EQ(g_pWizardDoc->GetDocTemplate()->OpenDocumentFile(path.c_str()), nullptr);
    Pump();
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0], "File " + path + " does not contain tab definitions.");
    EXPECT_EQ(PvlTabs_GetTabCount(SampleTabs()), 6);
    EXPECT_EQ(g_pWizardDoc->GetTitle(), CString("Untitled"));
    EXPECT_FALSE(g_pWizardDoc->IsModified());
    DeleteFileA(path.c_str());
}

// A save that cannot write its file says so once, leaves no file of its own and keeps the
// document modified and untitled, so its changes are still offered for saving.
TEST_F(Wizard, AFailedSaveKeepsTheDocumentModifiedAndLeavesNoFile) {
    std::string missing = TempFile("no such folder\\layout.tab");
    // A file another program holds without sharing, and a read-only file (which a program of
    // the administrator may write all the same under Wine: then it is left out).
    std::string locked = TempFile("inprocess_locked.tab");
    { std::ofstream(locked, std::ios::binary) << "[Old]\r\nkey=1\r\n"; }
    HANDLE lock = CreateFileA(locked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    std::string readOnly = TempFile("inprocess_readonly.tab");
    { std::ofstream(readOnly, std::ios::binary) << "[Old]\r\nkey=2\r\n"; }
    ASSERT_TRUE(SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_READONLY));
    std::vector<std::string> targets = {missing, locked};
    HANDLE probe = CreateFileA(readOnly.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (probe == INVALID_HANDLE_VALUE) targets.push_back(readOnly);
    else CloseHandle(probe);

    g_pWizardDoc->m_layout.fBoldFont = TRUE;
    g_pWizardDoc->SetModifiedFlag(TRUE);
    for (const std::string& target : targets) {
        BoxAnswerer boxes;
        EXPECT_FALSE(g_pWizardDoc->DoSave(target.c_str())) << target;
        Pump();
        ASSERT_EQ(boxes.seen.size(), 1u) << target;
        EXPECT_NE(boxes.seen[0].find(target), std::string::npos) << boxes.seen[0];
        EXPECT_TRUE(g_pWizardDoc->IsModified()) << target;
        EXPECT_EQ(g_pWizardDoc->GetTitle(), CString("Untitled")) << target;
        EXPECT_TRUE(g_pWizardDoc->GetPathName().IsEmpty()) << target;
    }
    CloseHandle(lock);
    EXPECT_EQ(GetFileAttributesA(missing.c_str()), INVALID_FILE_ATTRIBUTES);
    auto bytes = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    EXPECT_EQ(bytes(locked), "[Old]\r\nkey=1\r\n");
    EXPECT_EQ(bytes(readOnly), "[Old]\r\nkey=2\r\n");
    SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_NORMAL);
    g_pWizardDoc->SetModifiedFlag(FALSE);
}

// A write that stops half way, as on a full disk.
BOOL WINAPI WriteHalfThenFail(HANDLE file, LPCVOID data, DWORD size, LPDWORD written, LPOVERLAPPED overlapped) {
    WriteFile(file, data, size / 2, written, overlapped);
    SetLastError(ERROR_DISK_FULL);
    return FALSE;
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A save that fails part way through its write leaves the file it was to replace byte for byte
// and nothing of its own beside it; it says so once and the document stays modified. The next
// save that can write replaces the file.
TEST_F(Wizard, ASaveThatFailsPartWayLeavesTheOldFileAsItWas) {
    std::string path = TempFile("inprocess_replace.tab"), fresh = TempFile("inprocess_replace_new.tab");
    g_pWizardDoc->m_layout.leftMargin = 3;   // style 0 has margins
    ASSERT_TRUE(g_pWizardDoc->OnSaveDocument(path.c_str()));
    const std::string old = FileBytes(path);
    ASSERT_NE(old.find("leftMargin=3"), std::string::npos);
    std::string folder = path.substr(0, path.find_last_of('\\') + 1);
    auto leftOver = [&] {
        WIN32_FIND_DATAA found;
        HANDLE find = FindFirstFileA((folder + "*.tmp").c_str(), &found);
        if (find == INVALID_HANDLE_VALUE) return std::string();
        FindClose(find);
        return std::string(found.cFileName);
    };

    g_pWizardDoc->m_layout.leftMargin = 7;
    g_pWizardDoc->SetModifiedFlag(TRUE);
    {
        pvltest::ScopedValue<decltype(g_pfnProfileWriteFile)> failing(g_pfnProfileWriteFile, WriteHalfThenFail);
        for (const std::string& target : {path, fresh}) {
            BoxAnswerer boxes;
            EXPECT_FALSE(g_pWizardDoc->DoSave(target.c_str())) << target;
            Pump();
            ASSERT_EQ(boxes.seen.size(), 1u) << target;
            EXPECT_EQ(boxes.seen[0], "Can't save file " + target + ".");
            EXPECT_TRUE(g_pWizardDoc->IsModified()) << target;
        }
    }
    EXPECT_EQ(FileBytes(path), old);
    EXPECT_EQ(GetFileAttributesA(fresh.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(leftOver(), "");

    BoxAnswerer boxes;
    EXPECT_TRUE(g_pWizardDoc->DoSave(path.c_str()));
    EXPECT_TRUE(boxes.seen.empty());
    EXPECT_NE(FileBytes(path).find("leftMargin=7"), std::string::npos);
    EXPECT_EQ(leftOver(), "");
    g_pWizardDoc->SetModifiedFlag(FALSE);
    DeleteFileA(path.c_str());
}

// Choosing a style that cannot scroll takes, whichever scroll-button option was on: the
// options go with scrolling.
TEST_F(Wizard, ChoosingAStyleThatCannotScrollTakesAndClearsTheScrollButtons) {
    HWND view = GetDlgItem(AfxGetMainWnd()->m_hWnd, 0xE900);
    HWND page = GetDlgItem(GetDlgItem(view, 1), IDD_STYLEPAGE);
    ASSERT_NE(page, nullptr);
    HWND combo = GetDlgItem(page, IDC_STYLE);
    WIZARD_LAYOUT& layout = g_pWizardDoc->m_layout;
    for (int style : {PVLTABSSTYLE_STANDARD_II, PVLTABSSTYLE_WIZARD, PVLTABSSTYLE_STANDARD_II_LEFT_V}) {
        for (BOOL WIZARD_LAYOUT::*option : {&WIZARD_LAYOUT::fHideScrollButtons, &WIZARD_LAYOUT::fCondScrollButtons}) {
            SCOPED_TRACE("style " + std::to_string(style) +
                         (option == &WIZARD_LAYOUT::fHideScrollButtons ? ", hidden buttons" : ", conditional buttons"));
            g_pWizardDoc->SetModifiedFlag(FALSE);   // no save prompt
            theApp.OnFileNew();
            Pump();
            layout.fScrollable = TRUE;
            layout.*option = TRUE;
            g_pWizardDoc->UpdateAllViews(NULL, 1, NULL);
            Pump();
            ASSERT_EQ(SampleSettings()[10], TRUE);   // scrolling shown

            SendMessageA(combo, CB_SETCURSEL, style, 0);
            SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_STYLE, CBN_SELCHANGE), (LPARAM)combo);
            Pump();
            EXPECT_EQ(layout.style, style);
            EXPECT_EQ(SampleSettings()[0], style);
            EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), style);
            EXPECT_FALSE(layout.fScrollable);
            EXPECT_FALSE(layout.fHideScrollButtons);
            EXPECT_FALSE(layout.fCondScrollButtons);
            EXPECT_TRUE(g_pWizardDoc->IsModified());
        }
    }
    g_pWizardDoc->SetModifiedFlag(FALSE);
}

TEST_F(Wizard, ARejectedFileLeavesTheSampleShowingTheNewLayout) {
    BoxAnswerer boxes;
    std::string path = TempFile("inprocess_bad.tab");
    { std::ofstream(path) << "[PVLTABS_CONTROL]\nPVLTABS=v2.1\nnTabs=2\n"; }
    g_pWizardDoc->m_layout.style = PVLTABSSTYLE_MODERN_I_BOTTOM;
    g_pWizardDoc->SetModifiedFlag(TRUE);
    g_pWizardDoc->UpdateAllViews(NULL, 1, NULL);
    PvlTabs_DeleteTab(SampleTabs(), 0);
    ASSERT_EQ(PvlTabs_GetTabCount(SampleTabs()), 5);
    g_pWizardDoc->SetModifiedFlag(FALSE);   // no save prompt

    EXPECT_EQ(g_pWizardDoc->GetDocTemplate()->OpenDocumentFile(path.c_str()), nullptr);
    Pump();
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0], "File " + path + " was created by an incompatible PvlTabs release.");
    PVLTABS_CONTROL ctl = {};
    PvlTabs_GetControlInfo(SampleTabs(), &ctl);
    EXPECT_EQ(ctl.style & 0xFF, 0);
    EXPECT_EQ(PvlTabs_GetTabCount(SampleTabs()), 6);
    EXPECT_EQ(g_pWizardDoc->GetTitle(), CString("Untitled"));
    DeleteFileA(path.c_str());
}

// The up-down notifications as the control sends them: position and delta.
TEST_F(Wizard, UpDownChangesAreAcceptedOrRefusedByTheirRanges) {
    CWnd* frame = AfxGetMainWnd();
    HWND view = GetDlgItem(frame->m_hWnd, 0xE900);
    HWND page = GetDlgItem(GetDlgItem(view, 1), IDD_STYLEPAGE);
    ASSERT_NE(page, nullptr);
    auto delta = [&](int id, int pos, int step) {
        NMUPDOWN nm = {};
        nm.hdr.hwndFrom = GetDlgItem(page, id);
        nm.hdr.idFrom = id;
        nm.hdr.code = UDN_DELTAPOS;
        nm.iPos = pos;
        nm.iDelta = step;
        return SendMessageA(page, WM_NOTIFY, id, (LPARAM)&nm);
    };
    WIZARD_LAYOUT& layout = g_pWizardDoc->m_layout;
    struct Case { int id; int pos, step; LRESULT result; int* field; int value; };
    const Case cases[] = {
        {IDC_ROWS_SPIN, 1, -1, 1, &layout.nRows, 1},
        {IDC_ROWS_SPIN, 1, 1, 0, &layout.nRows, 2},
        {IDC_ROWS_SPIN, 5, 1, 0, &layout.nRows, 6},
        {IDC_ROWS_SPIN, 6, 1, 1, &layout.nRows, 6},       // six tabs
        {IDC_ROWTABS_SPIN, 0, -1, 1, &layout.nRowTabs, 0},
        {IDC_ROWTABS_SPIN, 127, 1, 0, &layout.nRowTabs, 128},
        {IDC_ROWTABS_SPIN, 128, 1, 1, &layout.nRowTabs, 128},
        {IDC_LEFTMARGIN_SPIN, 0, -1, 1, &layout.leftMargin, 0},
        {IDC_LEFTMARGIN_SPIN, 9998, 1, 0, &layout.leftMargin, 9999},
        {IDC_LEFTMARGIN_SPIN, 9999, 1, 1, &layout.leftMargin, 9999},
        {IDC_RIGHTMARGIN_SPIN, 3, 4, 0, &layout.rightMargin, 7},
        {IDC_RIGHTMARGIN_SPIN, 7, -8, 1, &layout.rightMargin, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(delta(c.id, c.pos, c.step), c.result) << c.id << " " << c.pos << "+" << c.step;
        EXPECT_EQ(*c.field, c.value) << c.id << " " << c.pos << "+" << c.step;
    }
    // With twenty tabs the rows stop at 16.
    for (int i = 0; i < 14; i++) theApp.m_pSampleTabs->AddTab("More");
    EXPECT_EQ(delta(IDC_ROWS_SPIN, 15, 1), 0);
    EXPECT_EQ(layout.nRows, 16);
    EXPECT_EQ(delta(IDC_ROWS_SPIN, 16, 1), 1);
    EXPECT_EQ(layout.nRows, 16);
    g_pWizardDoc->SetModifiedFlag(FALSE);
}

// In a frame too low for it the Style page scrolls with its own scroll bar; that scrolling is
// no change of the layout. The up-down controls' scroll messages still are.
TEST_F(Wizard, TheStylePageScrollsWithoutChangingTheLayout) {
    CWnd* frame = AfxGetMainWnd();
    RECT saved;
    frame->GetWindowRect(&saved);
    frame->SetWindowPos(NULL, 0, 0, saved.right - saved.left, 260, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
    HWND view = GetDlgItem(frame->m_hWnd, 0xE900);
    HWND page = GetDlgItem(GetDlgItem(view, 1), IDD_STYLEPAGE);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(GetWindowLongA(page, GWL_STYLE) & WS_VSCROLL) << "the page should be lower than its template";
    auto top = [&](int id) {
        RECT rc;
        GetWindowRect(GetDlgItem(page, id), &rc);
        return rc.top;
    };
    int before = top(IDC_STYLE);
    for (int i = 0; i < 3; i++) SendMessageA(page, WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    SendMessageA(page, WM_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
    Pump();
    EXPECT_GT(GetScrollPos(page, SB_VERT), 0);
    EXPECT_LT(top(IDC_STYLE), before);
    EXPECT_FALSE(g_pWizardDoc->IsModified());

    HWND spin = GetDlgItem(page, IDC_ROWS_SPIN);
    SendMessageA(page, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 1), (LPARAM)spin);
    EXPECT_TRUE(g_pWizardDoc->IsModified());
    EXPECT_LT(top(IDC_STYLE), before);   // a control's scroll message leaves the page where it is

    SendMessageA(page, WM_VSCROLL, MAKEWPARAM(SB_TOP, 0), 0);
    frame->SetWindowPos(NULL, 0, 0, saved.right - saved.left, saved.bottom - saved.top,
                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
    EXPECT_EQ(top(IDC_STYLE), before);
}

// Help requests, caught at the framework's help function.
struct HelpCall {
    std::string file;
    UINT command;
    std::string key;
    ULONG_PTR data;
};
std::vector<HelpCall> g_helpCalls;

BOOL WINAPI RecordHelp(HWND, LPCSTR lpszHelp, UINT uCommand, ULONG_PTR dwData) {
    g_helpCalls.push_back({lpszHelp ? lpszHelp : "", uCommand,
                           uCommand == HELP_PARTIALKEY && dwData ? (const char*)dwData : "", dwData});
    return TRUE;
}

TEST_F(Wizard, HelpCommandsAskForTheHelpFileBesideTheProgram) {
    char module[MAX_PATH];
    GetModuleFileNameA(NULL, module, sizeof module);
    std::string expected = module;
    expected = expected.substr(0, expected.find_last_of("\\/") + 1) + "PvlTabs.hlp";
    EXPECT_STREQ(theApp.m_szHelpPath, expected.c_str());

    AFX_WINHELPPROC saved = AfxWinHelpProc;
    AfxWinHelpProc = RecordHelp;
    g_helpCalls.clear();
    HWND frame = AfxGetMainWnd()->m_hWnd;
    SendMessageA(frame, WM_COMMAND, ID_HELP_CONTENTS, 0);
    SendMessageA(frame, WM_COMMAND, ID_HELP, 0);
    SendMessageA(frame, WM_COMMAND, ID_HELP_SEARCH, 0);
    AfxWinHelpProc = saved;
    ASSERT_EQ(g_helpCalls.size(), 3u);
    for (const HelpCall& call : g_helpCalls) EXPECT_EQ(call.file, expected);
    EXPECT_EQ(g_helpCalls[0].command, (UINT)HELP_FINDER);
    EXPECT_EQ(g_helpCalls[0].data, 0u);
    EXPECT_EQ(g_helpCalls[1].command, (UINT)HELP_FINDER);
    EXPECT_EQ(g_helpCalls[2].command, (UINT)HELP_PARTIALKEY);
    EXPECT_EQ(g_helpCalls[2].key, "");
}

// F1, typed with the focus on the Style page or in the Sample dialog, opens the help contents
// (the menu shows "Contents" with F1).
TEST_F(Wizard, F1OpensTheHelpContents) {
    HWND frame = AfxGetMainWnd()->m_hWnd;
    HWND page = GetDlgItem(GetDlgItem(GetDlgItem(frame, 0xE900), 1), IDD_STYLEPAGE);
    ASSERT_NE(page, nullptr);
    struct Recording {
        AFX_WINHELPPROC saved = AfxWinHelpProc;
        Recording() { AfxWinHelpProc = RecordHelp; }
        ~Recording() { AfxWinHelpProc = saved; }
    } recording;
    for (HWND focus : {GetDlgItem(page, IDC_BOLDFONT), SampleTabs()}) {
        g_helpCalls.clear();
        SetForegroundWindow(GetAncestor(focus, GA_ROOT));
        SetFocus(focus);
        Pump();
        keybd_event(VK_F1, 0, 0, 0);
        keybd_event(VK_F1, 0, KEYEVENTF_KEYUP, 0);
        for (int i = 0; i < 10 && g_helpCalls.empty(); i++) {
            Sleep(20);
            Pump();
        }
        ASSERT_EQ(g_helpCalls.size(), 1u);
        EXPECT_EQ(g_helpCalls[0].command, (UINT)HELP_FINDER);
        EXPECT_EQ(g_helpCalls[0].file, theApp.m_szHelpPath);
    }
    EXPECT_FALSE(g_pWizardDoc->IsModified());
}

// F1 in the boxes that tell a layout file was refused (context 2100) or could not be written
// (context 2101) asks for that topic in the help file beside the program, and the contents do
// not open over it.
TEST_F(Wizard, F1InAFileErrorBoxAsksForItsTopic) {
    std::string empty = TempFile("inprocess_f1_empty.tab");
    { std::ofstream(empty, std::ios::binary); }
    std::string unsaved = TempFile("no such folder\\f1.tab");
    struct Case {
        const char* name;
        std::function<void()> fail;
        ULONG_PTR context;
    };
    const Case cases[] = {
        {"refused file", [&] { EXPECT_EQ(g_pWizardDoc->GetDocTemplate()->OpenDocumentFile(empty.c_str()), nullptr); },
         2100},
        {"failed write", [&] {
             bool threw = false;
             try {
                 WriteTabFile(unsaved.c_str(), g_pWizardDoc->m_layout, SampleTabs(), 10, 10);
             } catch (CUserException* e) {
                 e->Delete();
                 threw = true;
             }
             EXPECT_TRUE(threw);
         },
         2101},
    };
    struct Recording {
        AFX_WINHELPPROC saved = AfxWinHelpProc;
        Recording() { AfxWinHelpProc = RecordHelp; }
        ~Recording() { AfxWinHelpProc = saved; }
    } recording;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_helpCalls.clear();
        {
            pvltest::MessageBoxKeyTyper f1(VK_F1, [] { return !g_helpCalls.empty(); });
            c.fail();
        }
        Pump();
        ASSERT_EQ(g_helpCalls.size(), 1u);
        EXPECT_EQ(g_helpCalls[0].command, (UINT)HELP_CONTEXT);
        EXPECT_EQ(g_helpCalls[0].data, c.context);
        EXPECT_EQ(g_helpCalls[0].file, theApp.m_szHelpPath);
    }
    DeleteFileA(empty.c_str());
}


// The three code pages of the tabbed view: each shows the text its generator makes from the
// document and the sample when its tab becomes current, is the frame's active view (so the
// Edit commands reach it), and is hidden and emptied when its tab is left.
class CodePages : public Wizard {
protected:
    CTabView* TabView() {
        CFrameWnd* frame = static_cast<CFrameWnd*>(AfxGetMainWnd());
        CWizardView* view = static_cast<CWizardView*>(frame->GetDlgItem(AFX_IDW_PANE_FIRST));
        return view->m_pTabView;
    }
    void Select(int tab) {
        TabView()->m_wndTabs.SetCurrentTab(tab);
        Pump();
    }
    static std::string Text(HWND hwnd) {
        std::string text(GetWindowTextLengthA(hwnd) + 1, '\0');
        text.resize(GetWindowTextA(hwnd, &text[0], (int)text.size()));
        return text;
    }
    template <class View> static std::string Generated() {
        View* view = new View;
        CString text;
        view->GenerateText(g_pWizardDoc->m_layout, SampleTabs(), text);
        delete view;
        return (LPCSTR)text;
    }
    void TearDown() override {
        Select(0);
        Wizard::TearDown();
    }
};

// A default printer (the PDF printer of CUPS) to print on.
bool HasPrinter() {
    CPrintDialog probe(TRUE);
    if (!probe.GetDefaults()) return false;
    ::GlobalFree(probe.m_pd.hDevMode);
    ::GlobalFree(probe.m_pd.hDevNames);
    return true;
}

TEST_F(CodePages, EachTabGeneratesItsCodeAndLeavingDropsIt) {
    struct Page {
        int tab;
        std::string (*generated)();
        const char* title;
    };
    const Page pages[] = {
        {6, &Generated<CCEdView>, "Tabs Layout for C - Generated"},
        {7, &Generated<CMFCEdView>, "Tabs Layout for C++/MFC - Generated"},
        {8, &Generated<COWLEdView>, "Tabs Layout for C++/OWL - Generated"},
    };
    g_pWizardDoc->m_layout.TabsC = "hwndMyTabs";
    for (const Page& page : pages) {
        Select(page.tab);
        CView* view = TabView()->m_pPages[page.tab];
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->m_hWnd, nullptr) << page.tab;
        HWND hwnd = view->m_hWnd;
        EXPECT_EQ(GetDlgCtrlID(hwnd), 200);
        EXPECT_TRUE(IsWindowVisible(hwnd));
        std::string text = Text(hwnd);
        EXPECT_EQ(text, page.generated()) << page.tab;
        EXPECT_NE(text.find(page.title), std::string::npos);
        EXPECT_EQ(static_cast<CFrameWnd*>(AfxGetMainWnd())->GetActiveView(), view);

        Select(0);
        EXPECT_FALSE(IsWindowVisible(hwnd));
        EXPECT_EQ(Text(hwnd), "");
    }
    // The C text names the document's window variable; a tab added to the sample shows at
    // the next activation.
    PvlTabs_AddTab(SampleTabs(), "Added \"late\"");
    Select(6);
    std::string text = Text(TabView()->m_pPages[6]->m_hWnd);
    EXPECT_NE(text.find("hwndMyTabs"), std::string::npos);
    EXPECT_NE(text.find("Added \\\"late\\\""), std::string::npos);
    EXPECT_FALSE(g_pWizardDoc->IsModified());
}

TEST_F(CodePages, EditCommandsOfTheFrameReachTheShownPage) {
    Select(7);
    HWND page = TabView()->m_pPages[7]->m_hWnd;
    HWND frame = AfxGetMainWnd()->m_hWnd;
    SendMessageA(page, EM_SETSEL, 0, 2);
    pvltest::CopyUntil(page, [&] { SendMessageA(frame, WM_COMMAND, ID_EDIT_COPY, 0); });
    EXPECT_EQ(pvltest::ClipboardText(), "/*");

    pvltest::CutUntil(page, [&] { SendMessageA(frame, WM_COMMAND, ID_EDIT_CUT, 0); });
    EXPECT_EQ(Text(page).substr(0, 2), "--");
    SendMessageA(frame, WM_COMMAND, ID_EDIT_UNDO, 0);
    EXPECT_EQ(Text(page).substr(0, 4), "/*--");
    SendMessageA(page, EM_SETSEL, 0, 0);
    pvltest::PasteUntil(page, [&] { SendMessageA(frame, WM_COMMAND, ID_EDIT_PASTE, 0); }, "/*");
    EXPECT_EQ(Text(page).substr(0, 6), "/*/*--");
}

// Working in the Sample dialog and coming back to the frame keeps the shown page the frame's
// active view, so the Edit and Print commands still reach it.
TEST_F(CodePages, TheShownPageStaysTheActiveViewAcrossTheSampleDialog) {
    CFrameWnd* frame = static_cast<CFrameWnd*>(AfxGetMainWnd());
    for (int tab : {6, 8}) {
        Select(tab);
        CView* page = TabView()->m_pPages[tab];
        ASSERT_EQ(frame->GetActiveView(), page) << tab;
        SetActiveWindow(SampleDlg());
        Pump();
        ASSERT_EQ(GetActiveWindow(), SampleDlg());
        SetActiveWindow(frame->m_hWnd);
        Pump();
        ASSERT_EQ(GetActiveWindow(), frame->m_hWnd);
        EXPECT_EQ(frame->GetActiveView(), page) << tab;
    }
}


// A PDF's text as compared with the text printed: pdftotext gives hyphens back as soft hyphens
// and semicolons as Greek question marks, and blanks and line ends (long lines go on on the
// next) do not count.
std::string PrintedPlain(const std::string& t) {
    std::string out;
    for (size_t i = 0; i < t.size(); i++) {
        if (t.compare(i, 2, "\xC2\xAD") == 0) {
            out += '-';
            i++;
        } else if (t.compare(i, 2, "\xCD\xBE") == 0) {
            out += ';';
            i++;
        } else if (t[i] != ' ' && t[i] != '\r' && t[i] != '\n' && t[i] != '\f') {
            out += t[i];
        }
    }
    return out;
}

// Every page of the printed text has the header and the footer, every line of the text is
// there in order, and the last page ends with the text's last line.
void ExpectPrintedWhole(const std::string& text, const pvltest::PrintedPdf& pdf, const std::string& title) {
    ASSERT_FALSE(pdf.pages.empty());
    std::string all;
    size_t beforeLastPage = 0;
    for (size_t i = 0; i < pdf.pages.size(); i++) {
        const std::string& page = pdf.pages[i];
        if (i + 1 == pdf.pages.size()) beforeLastPage = PrintedPlain(all).size();
        EXPECT_NE(page.find("PvlTabs/DLL Wizard"), std::string::npos) << "page " << i + 1;
        EXPECT_NE(page.find(title), std::string::npos) << "page " << i + 1;
        EXPECT_NE(page.find("Page " + std::to_string(i + 1)), std::string::npos) << "page " << i + 1;
        // Without the header (the page's first line) and the footer: a long line of the text
        // may go on on the next page.
        std::string body = page.substr(std::min(page.find('\n'), page.size()));
        size_t footer = body.rfind("Page " + std::to_string(i + 1));
        if (footer != std::string::npos) body.erase(footer);
        all += body;
    }
    std::string printed = PrintedPlain(all);
    size_t at = 0, lineStart = 0, lastFound = 0;
    int lines = 0;
    while (lineStart < text.size()) {
        size_t end = text.find("\r\n", lineStart);
        if (end == std::string::npos) end = text.size();
        std::string line = PrintedPlain(text.substr(lineStart, end - lineStart));
        if (line != "") {
            size_t found = printed.find(line, at);
            ASSERT_NE(found, std::string::npos) << "line " << lines << ": " << line << "\nprinted: " << printed.substr(at, 200);
            at = found + line.size();
            lastFound = found;
        }
        lines++;
        lineStart = end + 2;
    }
    EXPECT_GT(lines, 100);
    EXPECT_GE(lastFound, beforeLastPage) << "the text's last line is not on the last page";
}

// The edit controls of the form pages (the Class Info names, the cell editors of the Tabs and
// ToolTips grids) take the clipboard and undo keys and the Edit menu and toolbar, as the code
// pages do: the frame's accelerators take those keys first, so the commands must reach them.
class PageEdits : public Wizard {
protected:
    static std::string Text(HWND hwnd) {
        std::string text(GetWindowTextLengthA(hwnd) + 1, '\0');
        text.resize(GetWindowTextA(hwnd, &text[0], (int)text.size()));
        return text;
    }
    static std::string Clipboard() { return pvltest::ClipboardText(); }
    static void PutOnClipboard(const char* text) { ASSERT_TRUE(pvltest::PutClipboardText(text)); }
    static HWND TabView() { return GetDlgItem(GetDlgItem(AfxGetMainWnd()->m_hWnd, AFX_IDW_PANE_FIRST), 1); }
    static HWND ShowPage(int tab, UINT id) {
        PvlTabs_SetCurrentTab(GetDlgItem(TabView(), IDC_VIEWTABS), tab);
        PumpAsTheProgram();
        return GetDlgItem(TabView(), id);
    }
    // The cell editor a click on a cell of a page's grid opens.
    template <class Page> static HWND CellEditor(int tab, UINT id, int item, int column) {
        Page* page = dynamic_cast<Page*>(CWnd::FromHandlePermanent(ShowPage(tab, id)));
        if (page == nullptr || !wizardtest::PressCell(page->m_grid.m_hWnd, item, column)) return nullptr;
        PumpAsTheProgram();
        return page->m_pEdit != nullptr ? page->m_pEdit->m_hWnd : nullptr;
    }
    void TearDown() override {
        ShowPage(0, IDD_STYLEPAGE);
        Wizard::TearDown();
    }
};

TEST_F(PageEdits, ClipboardAndUndoKeysWorkInEveryPageEdit) {
    HWND frame = AfxGetMainWnd()->m_hWnd;
    SetForegroundWindow(frame);
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == frame; }));
    // In a cell editor the Alt key itself takes the cell's text and ends the edit (the grid's
    // keyboard hook), so Alt+Backspace has no editor left to undo in.
    struct Target { const char* name; bool altAccepts; std::function<HWND()> open; };
    const Target targets[] = {
        {"Class Info name", false, [] {
             HWND edit = GetDlgItem(ShowPage(5, IDD_CLASSPAGE), IDC_CLASS_TABSC);
             SetFocus(edit);
             return edit;
         }},
        {"Tabs label editor", true, [] { return CellEditor<CTabsPage>(1, IDD_TABSPAGE, 2, 0); }},
        {"ToolTips editor", true, [] { return CellEditor<CToolTipsPage>(2, IDD_TIPSPAGE, 1, 1); }},
    };
    for (const Target& target : targets) {
        SCOPED_TRACE(target.name);
        PutOnClipboard("before");
        HWND edit = target.open();
        ASSERT_NE(edit, nullptr);
        ASSERT_EQ(GetFocus(), edit);
        SetWindowTextA(edit, "alpha");
        SendMessageA(edit, EM_SETSEL, 0, -1);
        pvltest::CopyUntil(edit, [] { Type({VK_CONTROL}, 'C'); });
        EXPECT_TRUE(PumpUntil([&] { return Clipboard() == "alpha"; })) << Clipboard();
        SendMessageA(edit, EM_SETSEL, 5, 5);
        pvltest::PasteUntil(edit, [] { Type({VK_CONTROL}, 'V'); }, "alpha");
        EXPECT_TRUE(PumpUntil([&] { return Text(edit) == "alphaalpha"; })) << Text(edit);
        Type({VK_CONTROL}, 'Z');
        EXPECT_TRUE(PumpUntil([&] { return Text(edit) == "alpha"; })) << Text(edit);
        SendMessageA(edit, EM_SETSEL, 0, -1);
        PutOnClipboard("before");
        pvltest::CutUntil(edit, [] { Type({VK_CONTROL}, 'X'); });
        EXPECT_TRUE(PumpUntil([&] { return Text(edit).empty() && Clipboard() == "alpha"; })) << Text(edit);
        SetWindowTextA(edit, "");
        SendMessageA(edit, EM_EMPTYUNDOBUFFER, 0, 0);   // nothing to undo but the paste
        pvltest::PasteUntil(edit, [] { Type({VK_SHIFT}, VK_INSERT); }, "alpha");
        EXPECT_TRUE(PumpUntil([&] { return Text(edit) == "alpha"; })) << Text(edit);
        if (!target.altAccepts) {
            Type({VK_MENU}, VK_BACK);
            EXPECT_TRUE(PumpUntil([&] { return Text(edit).empty(); })) << Text(edit);
        }
        SetWindowTextA(edit, "beta");
        SendMessageA(edit, EM_SETSEL, 0, -1);
        pvltest::CopyUntil(edit, [] { Type({VK_CONTROL}, VK_INSERT); });
        EXPECT_TRUE(PumpUntil([&] { return Clipboard() == "beta"; })) << Clipboard();
        pvltest::CutUntil(edit, [] { Type({VK_SHIFT}, VK_DELETE); });
        EXPECT_TRUE(PumpUntil([&] { return Text(edit).empty(); })) << Text(edit);
        EXPECT_EQ(GetFocus(), edit);   // a cell editor is still open
    }
}

TEST_F(PageEdits, TheEditMenuAndToolbarActOnTheFocusedPageEdit) {
    HWND frame = AfxGetMainWnd()->m_hWnd;
    HWND toolbar = GetDlgItem(frame, AFX_IDW_TOOLBAR);
    HMENU editMenu = GetSubMenu(GetMenu(frame), 1);
    ASSERT_NE(toolbar, nullptr);
    ASSERT_NE(editMenu, nullptr);
    // Enabled on the toolbar (at idle time) and in the Edit menu (as it opens).
    auto state = [&](UINT id, bool* inMenu, bool* onToolbar) {
        PumpAsTheProgram();
        SendMessageA(frame, WM_INITMENUPOPUP, (WPARAM)editMenu, 1);
        *inMenu = (GetMenuState(editMenu, id, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) == 0;
        *onToolbar = id == ID_EDIT_UNDO ? *inMenu   // (no Undo button)
                                        : SendMessageA(toolbar, TB_ISBUTTONENABLED, id, 0) != 0;
    };
    auto enabled = [&](UINT id) {
        bool inMenu, onToolbar;
        state(id, &inMenu, &onToolbar);
        EXPECT_EQ(inMenu, onToolbar) << id;
        return inMenu && onToolbar;
    };
    // Paste with text on the clipboard. A clipboard manager starting on another desktop may
    // empty the clipboard at any moment: the text is put back and Paste asked again, until the
    // clipboard held the text throughout the asking.
    auto pasteEnabledWith = [&](const char* text) {
        bool inMenu = false, onToolbar = false;
        for (DWORD start = GetTickCount(); GetTickCount() - start < pvltest::kClipboardBoundMs;) {
            if (Clipboard() != text) PutOnClipboard(text);
            state(ID_EDIT_PASTE, &inMenu, &onToolbar);
            if (Clipboard() == text) break;
        }
        EXPECT_EQ(inMenu, onToolbar);
        return inMenu && onToolbar;
    };
    SetForegroundWindow(frame);
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == frame; }));
    HWND edit = CellEditor<CTabsPage>(1, IDD_TABSPAGE, 3, 0);
    ASSERT_NE(edit, nullptr);
    SetWindowTextA(edit, "gamma");
    SendMessageA(edit, EM_SETSEL, 0, 0);
    EXPECT_FALSE(enabled(ID_EDIT_CUT));
    EXPECT_FALSE(enabled(ID_EDIT_COPY));
    EXPECT_FALSE(enabled(ID_EDIT_UNDO));
    EXPECT_TRUE(pasteEnabledWith("clip"));
    SendMessageA(edit, EM_SETSEL, 0, -1);
    EXPECT_TRUE(enabled(ID_EDIT_CUT));
    EXPECT_TRUE(enabled(ID_EDIT_COPY));

    pvltest::CutUntil(edit, [&] { SendMessageA(frame, WM_COMMAND, ID_EDIT_CUT, 0); });
    EXPECT_EQ(Text(edit), "");
    EXPECT_EQ(Clipboard(), "gamma");
    EXPECT_TRUE(enabled(ID_EDIT_UNDO));
    SendMessageA(frame, WM_COMMAND, ID_EDIT_UNDO, 0);
    EXPECT_EQ(Text(edit), "gamma");
    SendMessageA(edit, EM_SETSEL, 0, 2);
    pvltest::CopyUntil(edit, [&] { SendMessageA(frame, WM_COMMAND, ID_EDIT_COPY, 0); });
    EXPECT_EQ(Clipboard(), "ga");
    SendMessageA(edit, EM_SETSEL, 5, 5);
    pvltest::PasteUntil(edit, [&] { SendMessageA(frame, WM_COMMAND, ID_EDIT_PASTE, 0); }, "ga");
    EXPECT_EQ(Text(edit), "gammaga");
    EXPECT_EQ(GetFocus(), edit);
    // An empty clipboard leaves nothing to paste.
    ASSERT_TRUE(pvltest::PutClipboardText(nullptr));
    EXPECT_FALSE(enabled(ID_EDIT_PASTE));

    // The Style page's numbers can be copied, but neither cut nor pasted over.
    HWND rows = GetDlgItem(ShowPage(0, IDD_STYLEPAGE), IDC_ROWS);
    ASSERT_NE(rows, nullptr);
    SetFocus(rows);
    SendMessageA(rows, EM_SETSEL, 0, -1);
    EXPECT_TRUE(enabled(ID_EDIT_COPY));
    EXPECT_FALSE(enabled(ID_EDIT_CUT));
    EXPECT_FALSE(pasteEnabledWith("7"));
    pvltest::CopyUntil(rows, [] { Type({VK_CONTROL}, 'C'); });
    EXPECT_TRUE(PumpUntil([&] { return Clipboard() == Text(rows); })) << Clipboard();
    EXPECT_FALSE(g_pWizardDoc->IsModified());
}

// Printing a code page: the Print dialog, then every page with the program's name and the
// document's title over a rule and the page number below, the generated text in between
// (read back from the PDF printer's file).
TEST_F(CodePages, PrintPutsHeaderAndFooterAroundEveryPageOfTheText) {
    if (!HasPrinter()) GTEST_SKIP() << "no printer: install CUPS and its PDF printer (scripts/setup.sh)";
    const std::string title = "Code " + std::to_string(GetTickCount());
    g_pWizardDoc->SetTitle(title.c_str());
    Select(6);
    std::string text = Text(TabView()->m_pPages[6]->m_hWnd);
    {
        pvltest::DialogAnswerer answer("Print", IDOK);
        SendMessageA(AfxGetMainWnd()->m_hWnd, WM_COMMAND, ID_FILE_PRINT_WIZ, 0);
        Pump();
        EXPECT_EQ(answer.nSeen, 1);
    }
    if (pvltest::PdfTextFolder() == nullptr) GTEST_SKIP() << "the PDF is read back only through tests/mfc/pdftext.sh (ctest)";
    pvltest::PrintedPdf pdf = pvltest::FindPdf(title, 30000);
    ASSERT_TRUE(pdf.bFound) << title;
    ASSERT_GE(pdf.pages.size(), 2u) << "the C text takes several pages";
    ExpectPrintedWhole(text, pdf, title);
}

// Print preview takes the frame's place and gives it back with the same page current and the
// code page the active view again.
TEST_F(CodePages, PrintPreviewOpensPagesAndCloses) {
    if (!HasPrinter()) GTEST_SKIP() << "no printer: install CUPS and its PDF printer (scripts/setup.sh)";
    Select(8);
    CFrameWnd* frame = static_cast<CFrameWnd*>(AfxGetMainWnd());
    CView* page = TabView()->m_pPages[8];
    HWND pane = frame->GetDlgItem(AFX_IDW_PANE_FIRST)->m_hWnd;
    SendMessageA(frame->m_hWnd, WM_COMMAND, ID_FILE_PRINT_PREVIEW_WIZ, 0);
    Pump();
    HWND preview = GetDlgItem(frame->m_hWnd, AFX_IDW_PANE_FIRST);
    ASSERT_NE(preview, pane);
    EXPECT_FALSE(IsWindowVisible(pane));
    HWND bar = GetDlgItem(frame->m_hWnd, AFX_IDW_PREVIEW_BAR);
    ASSERT_NE(bar, nullptr);
    HWND next = GetDlgItem(bar, AFX_ID_PREVIEW_NEXT);
    AfxIdleUpdateCmdUI(frame);
    ASSERT_TRUE(IsWindowEnabled(next)) << "the OWL text takes several pages";
    SendMessageA(next, BM_CLICK, 0, 0);
    Pump();
    char status[64] = "";
    SendMessageA(GetDlgItem(frame->m_hWnd, AFX_IDW_STATUS_BAR), SB_GETTEXT, 0, (LPARAM)status);
    EXPECT_STREQ(status, "Page 2");

    SendMessageA(GetDlgItem(bar, AFX_ID_PREVIEW_CLOSE), BM_CLICK, 0, 0);
    Pump();
    EXPECT_FALSE(IsWindow(preview));
    EXPECT_EQ(GetDlgItem(frame->m_hWnd, AFX_IDW_PANE_FIRST), pane);
    EXPECT_TRUE(IsWindowVisible(pane));
    EXPECT_TRUE(IsWindowVisible(page->m_hWnd));
    EXPECT_EQ(frame->GetActiveView(), page);
    EXPECT_EQ(TabView()->m_wndTabs.GetCurrentTab(), 8);
}

// The preview's buttons are pressed by their letters typed on the keyboard, before the frame's
// menus: Alt+N shows the next page, Alt+V the one before (not the View menu), and on the first
// page, Prev Page disabled, Alt+V does nothing. Alt+C closes the preview and the code page has
// the focus again.
TEST_F(CodePages, PrintPreviewButtonsArePressedByTheirLetters) {
    if (!HasPrinter()) GTEST_SKIP() << "no printer: install CUPS and its PDF printer (scripts/setup.sh)";
    CFrameWnd* frame = static_cast<CFrameWnd*>(AfxGetMainWnd());
    SetForegroundWindow(frame->m_hWnd);
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == frame->m_hWnd; }));
    Select(8);
    CView* page = TabView()->m_pPages[8];
    SendMessageA(frame->m_hWnd, WM_COMMAND, ID_FILE_PRINT_PREVIEW_WIZ, 0);
    PumpAsTheProgram();
    HWND hwndPreview = GetDlgItem(frame->m_hWnd, AFX_IDW_PANE_FIRST);
    CPreviewView* preview = dynamic_cast<CPreviewView*>(CWnd::FromHandlePermanent(hwndPreview));
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(preview->PageExists(2)) << "the OWL text takes several pages";
    pvltest::MenuWatch menu(frame->m_hWnd);
    const struct {
        WORD vk;
        UINT page;
    } steps[] = {{'N', 2}, {'V', 1}, {'V', 1}};
    for (const auto& step : steps) {
        Type({VK_MENU}, step.vk);
        EXPECT_EQ(preview->m_nCurrentPage, step.page) << (char)step.vk;
        EXPECT_EQ(GetFocus(), hwndPreview) << (char)step.vk;
    }
    Type({VK_MENU}, 'C');
    EXPECT_FALSE(IsWindow(hwndPreview));
    EXPECT_EQ(frame->GetActiveView(), page);
    EXPECT_EQ(GetFocus(), page->m_hWnd);
    EXPECT_TRUE(menu.popups.empty());
    if (IsWindow(hwndPreview)) {   // the tests after this one need the frame back
        SendMessageA(GetDlgItem(GetDlgItem(frame->m_hWnd, AFX_IDW_PREVIEW_BAR), AFX_ID_PREVIEW_CLOSE), BM_CLICK, 0, 0);
        Pump();
    }
}

// The largest layout the wizard makes (128 tabs, labels of 39 characters and tooltips of 79,
// full of what C must escape): the C page shows, prints and previews its whole text, several
// times the first size of the generator's buffer; the last page carries the text's end.
TEST_F(CodePages, TheLargestLayoutIsShownPrintedAndPreviewedWhole) {
    if (!HasPrinter()) GTEST_SKIP() << "no printer: install CUPS and its PDF printer (scripts/setup.sh)";
    PvlTabs_DeleteAllTabs(SampleTabs());
    static const char* const pieces[] = {"\"q\" ", "\\", "*/", "/*", "%d%%", "?" "?/", "&Mn", "\xe9\xfc", "$$m_Tab"};
    for (int i = 0; i < PVLTABS_MAXTABS; i++) {
        std::string label = std::to_string(i) + " ", tip = "Tip " + std::to_string(i) + " ";
        for (int k = i; tip.size() < 79; k++) {
            if (label.size() < 39) label += pieces[k % 9];
            tip += pieces[k % 9];
        }
        label.resize(39);
        tip.resize(79);
        int index = PvlTabs_AddTab(SampleTabs(), label.c_str());
        PvlTabs_SetToolTip(SampleTabs(), index, tip.c_str());
    }
    ASSERT_EQ(PvlTabs_GetTabCount(SampleTabs()), PVLTABS_MAXTABS);
    const std::string title = "Largest " + std::to_string(GetTickCount());
    g_pWizardDoc->SetTitle(title.c_str());
    Select(6);
    std::string text = Text(TabView()->m_pPages[6]->m_hWnd);
    ASSERT_EQ(text, Generated<CCEdView>());
    ASSERT_GT(text.size(), (size_t)EDVIEW_OUTBUFFER);
    ASSERT_NE(text.find("static const PVLTABS_TAB Tab127 = {"), std::string::npos);

    // Preview: the pages the view has are the pages printed below.
    CFrameWnd* frame = static_cast<CFrameWnd*>(AfxGetMainWnd());
    SendMessageA(frame->m_hWnd, WM_COMMAND, ID_FILE_PRINT_PREVIEW_WIZ, 0);
    Pump();
    HWND hwndPreview = GetDlgItem(frame->m_hWnd, AFX_IDW_PANE_FIRST);
    CPreviewView* preview = dynamic_cast<CPreviewView*>(CWnd::FromHandlePermanent(hwndPreview));
    ASSERT_NE(preview, nullptr);
    UINT nPreviewPages = 1;
    while (nPreviewPages < 1000 && preview->PageExists(nPreviewPages + 1)) nPreviewPages++;
    SendMessageA(GetDlgItem(GetDlgItem(frame->m_hWnd, AFX_IDW_PREVIEW_BAR), AFX_ID_PREVIEW_CLOSE), BM_CLICK, 0, 0);
    Pump();
    EXPECT_FALSE(IsWindow(hwndPreview));

    {
        pvltest::DialogAnswerer answer("Print", IDOK);
        SendMessageA(frame->m_hWnd, WM_COMMAND, ID_FILE_PRINT_WIZ, 0);
        Pump();
        EXPECT_EQ(answer.nSeen, 1);
    }
    if (pvltest::PdfTextFolder() == nullptr) GTEST_SKIP() << "the PDF is read back only through tests/mfc/pdftext.sh (ctest)";
    pvltest::PrintedPdf pdf = pvltest::FindPdf(title, 120000);
    ASSERT_TRUE(pdf.bFound) << title;
    EXPECT_EQ(pdf.pages.size(), (size_t)nPreviewPages);
    ExpectPrintedWhole(text, pdf, title);
}

// Print Setup is the system's dialog.
TEST_F(CodePages, PrintSetupShowsTheSystemsDialog) {
    if (!HasPrinter()) GTEST_SKIP() << "no printer: install CUPS and its PDF printer (scripts/setup.sh)";
    std::string printer;
    pvltest::DialogAnswerer answer("Print Setup", IDCANCEL, [&](HWND hwnd) {
        char name[256] = "";
        GetDlgItemTextA(hwnd, 0x470, name, sizeof name);   // the printer's combo box
        printer = name;
    });
    SendMessageA(AfxGetMainWnd()->m_hWnd, WM_COMMAND, ID_FILE_PRINT_SETUP_WIZ, 0);
    Pump();
    EXPECT_EQ(answer.nSeen, 1);
    EXPECT_EQ(printer, "PDF");
}

}  // namespace
