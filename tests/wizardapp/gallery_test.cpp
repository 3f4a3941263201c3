// The style gallery inside the test program, with the wizard's own frame, document and Sample
// dialog: the gallery folder of a program path, browsing numbered entries with Previous and
// Next, the preview's size and place, taking an entry over with OK (document, sample, font,
// tooltips, stored size, modified flag), Cancel, entries that cannot be read, and the gallery the build
// puts beside the program.
#include <gtest/gtest.h>
#include <afxwin.h>

#include <functional>
#include <iterator>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "wizard/gallerydlg.h"
#include "wizard/galleryres.h"
#include "wizard/layoutfile.h"
#include "wizard/miscpageids.h"
#include "wizard/resource.h"
#include "wizard/sampledlg.h"
#include "wizard/sampletabs.h"
#include "wizard/wizardapp.h"
#include "wizard/wizarddoc.h"
#include "tests/wizardapp/boxanswer.h"
#include "tests/wizardapp/wizardinprocess.h"
#include "tests/support/pvltest.h"
#include "tests/support/startprocess.h"

namespace {

using wizardtest::BoxAnswerer;
using wizardtest::Pump;

HWND SampleTabs() { return theApp.m_pSampleTabs->m_hWnd; }

std::string Label(HWND hwnd, int i) {
    std::string s(PvlTabs_GetTabLabelLen(hwnd, i) + 1, '\0');
    PvlTabs_GetTabLabel(hwnd, i, &s[0]);
    s.resize(strlen(s.c_str()));
    return s;
}

std::string Tip(HWND hwnd, int i) {
    PVLTABS_TAB tab;
    if (!PvlTabs_GetTabInfo(hwnd, i, &tab) || tab.lpszToolTip == nullptr) return "";
    return tab.lpszToolTip;
}

RECT RectIn(HWND hwnd, HWND parent) {
    RECT rc;
    GetWindowRect(hwnd, &rc);
    MapWindowPoints(nullptr, parent, (POINT*)&rc, 2);
    return rc;
}

// A folder of gallery entries written as text, removed with all it holds at the end.
struct EntryFolder {
    pvltest::ScratchFolder folder{"pvlgallery"};
    std::string path = folder.path() + "\\";   // ends with a backslash
    std::string Entry(int n) const { return path + "TAB" + std::to_string(n) + ".STY"; }
    void Write(int n, const std::string& text) const {
        WritePrivateProfileStringA(nullptr, nullptr, nullptr, Entry(n).c_str());
        std::ofstream(Entry(n), std::ios::binary | std::ios::trunc) << text;
    }
    // An entry of the style with the labels, the sample size and control keys given as text.
    void WriteLayout(int n, int style, const std::vector<std::string>& labels, int cx = -1, int cy = -1,
                     const std::string& extra = "") const {
        std::string text = "[PVLTABS_CONTROL]\r\nPVLTABS=V2.1\r\nnTabs=" + std::to_string(labels.size()) +
                           "\r\nstyle=" + std::to_string(style) + "\r\n" + extra;
        if (cx != -1) text += "cxSample=" + std::to_string(cx) + "\r\ncySample=" + std::to_string(cy) + "\r\n";
        for (size_t i = 0; i < labels.size(); i++)
            text += "[Tab" + std::to_string(i) + "]\r\nLabel=\"" + labels[i] + "\"\r\n";
        Write(n, text);
    }
};

// The gallery run modally as the Style page runs it; once it is up, the body runs inside its
// modal loop (with the entries of a folder of the test's when one is given) and must end it.
class TestGallery : public CGalleryDlg {
public:
    TestGallery(CWnd* pParent, std::string folder, std::function<void(TestGallery&)> body)
        : CGalleryDlg(pParent), folder_(std::move(folder)), body_(std::move(body)) {}

    bool ran = false;
    void Click(int id) { SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)::GetDlgItem(m_hWnd, id)); }
    HWND Item(int id) { return ::GetDlgItem(m_hWnd, id); }
    RECT Preview() { return RectIn(m_tabPreview.m_hWnd, m_hWnd); }

protected:
    BOOL OnInitDialog() override {
        CGalleryDlg::OnInitDialog();
        if (!folder_.empty()) {
            m_strFolder = folder_.c_str();
            m_nEntry = 0;
            LoadEntry(0);
            UpdateButtons();
        }
        s_running = this;
        ::SetTimer(m_hWnd, 1, 10, Run);
        return TRUE;
    }

private:
    static TestGallery* s_running;
    static void CALLBACK Run(HWND hwnd, UINT, UINT_PTR id, DWORD) {
        ::KillTimer(hwnd, id);
        TestGallery* self = s_running;
        s_running = nullptr;
        if (self == nullptr) return;
        self->ran = true;
        self->body_(*self);
        if (::IsWindow(hwnd)) ::PostMessageA(hwnd, WM_COMMAND, IDCANCEL, 0);   // a body that failed early
    }
    std::string folder_;
    std::function<void(TestGallery&)> body_;
};
TestGallery* TestGallery::s_running = nullptr;

CWnd* StylePage() {
    HWND view = GetDlgItem(AfxGetMainWnd()->m_hWnd, 0xE900);
    return CWnd::FromHandle(GetDlgItem(GetDlgItem(view, 1), IDD_STYLEPAGE));
}

int RunGallery(const std::string& folder, std::function<void(TestGallery&)> body) {
    TestGallery dlg(StylePage(), folder, std::move(body));
    int result = (int)dlg.DoModal();
    EXPECT_TRUE(dlg.ran);
    return result;
}

class Gallery : public wizardtest::NewLayoutTest {
protected:
    EntryFolder entries;
};

TEST(GalleryFolder, IsBesideTheProgramOrBesideItsBuildFolder) {
    struct Case { const char* program; const char* folder; };
    const Case cases[] = {
        {"C:\\TABS\\BIN\\PVLWIZ.EXE", "C:\\TABS\\GALLERY\\"},
        {"C:\\TABS\\WIN32\\PVLWIZ.EXE", "C:\\TABS\\GALLERY\\"},
        {"C:\\TABS\\WIN16\\PVLWIZ.EXE", "C:\\TABS\\GALLERY\\"},
        {"C:\\TABS\\PVLWIZ.EXE", "C:\\TABS\\GALLERY\\"},
        {"C:\\TABS\\bin\\PVLWIZ.EXE", "C:\\TABS\\bin\\GALLERY\\"},      // case counts
        {"C:\\TABS\\Win32\\PVLWIZ.EXE", "C:\\TABS\\Win32\\GALLERY\\"},
        {"C:\\BIN\\PVLWIZ.EXE", "C:\\GALLERY\\"},
        {"C:\\PVLWIZ.EXE", "C:\\GALLERY\\"},
        // Only a whole folder name counts.
        {"C:\\TABS\\MYBIN\\PVLWIZ.EXE", "C:\\TABS\\MYBIN\\GALLERY\\"},
        {"C:\\TABS\\XWIN32\\PVLWIZ.EXE", "C:\\TABS\\XWIN32\\GALLERY\\"},
        {"C:\\TABS\\OLDWIN16\\PVLWIZ.EXE", "C:\\TABS\\OLDWIN16\\GALLERY\\"},
        {"C:\\BIN\\TOOLS\\PVLWIZ.EXE", "C:\\BIN\\TOOLS\\GALLERY\\"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ((LPCTSTR)CGalleryDlg::GalleryFolderOf(c.program), c.folder) << c.program;
}

// The Style page's "Tab Gallery..." button runs the gallery modally over the page; whatever
// entry 0 of the shipped gallery is, OK takes it over and leaves the document modified.
UINT_PTR g_answerTimer = 0;
int g_answer = 0;
std::string g_galleryOwner;
void CALLBACK AnswerGallery(HWND, UINT, UINT_PTR, DWORD) {
    HWND gallery = FindWindowA("#32770", "PvlTabs/DLL Style Gallery");
    if (gallery == nullptr) return;
    KillTimer(nullptr, g_answerTimer);
    g_answerTimer = 0;
    HWND owner = GetWindow(gallery, GW_OWNER);
    char title[256] = "";
    GetWindowTextA(owner, title, sizeof title);
    g_galleryOwner = title;
    PostMessageA(gallery, WM_COMMAND, g_answer, 0);
}

TEST_F(Gallery, TheStylePagesButtonOpensIt) {
    BoxAnswerer boxes;
    CWnd* page = StylePage();
    ASSERT_NE(page, nullptr);
    HWND button = GetDlgItem(page->m_hWnd, IDC_GALLERY);
    ASSERT_NE(button, nullptr);
    for (int answer : {IDCANCEL, IDOK}) {
        g_answer = answer;
        g_galleryOwner.clear();
        g_answerTimer = SetTimer(nullptr, 0, 20, AnswerGallery);
        SendMessageA(page->m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_GALLERY, BN_CLICKED), (LPARAM)button);
        Pump();
        if (g_answerTimer != 0) KillTimer(nullptr, g_answerTimer);   // a gallery that never came up
        // Owned by the frame above the page, which it disabled while it ran.
        EXPECT_EQ(g_galleryOwner, pvltest::WindowText(AfxGetMainWnd()->m_hWnd));
        EXPECT_TRUE(IsWindowEnabled(AfxGetMainWnd()->m_hWnd));
        EXPECT_EQ(g_pWizardDoc->IsModified() != FALSE, answer == IDOK) << answer;
    }
    EXPECT_TRUE(boxes.seen.empty());
}

TEST_F(Gallery, PreviousAndNextBrowseTheNumberedEntries) {
    // Styles that take the file's client area.
    const int styles[] = {PVLTABSSTYLE_STANDARD, PVLTABSSTYLE_STANDARD_BOTTOM, PVLTABSSTYLE_SIMPLE,
                          PVLTABSSTYLE_SPIRAL_BOTTOM, PVLTABSSTYLE_MODERN_I};
    for (int n = 0; n < 5; n++) entries.WriteLayout(n, styles[n], {"One", "Two", "Entry " + std::to_string(n)});
    entries.Write(6, "[PVLTABS_CONTROL]\r\nPVLTABS=V2.1\r\n");   // after a gap: never reached
    BoxAnswerer boxes;
    RunGallery(entries.path, [&](TestGallery& dlg) {
        HWND back = dlg.Item(IDC_GALLERY_BACK), next = dlg.Item(IDC_GALLERY_NEXT);
        HWND preview = dlg.m_tabPreview.m_hWnd;
        for (int n = 0; n < 5; n++) {
            EXPECT_EQ(dlg.m_nEntry, n);
            EXPECT_EQ(IsWindowEnabled(back) != 0, n > 0) << n;
            EXPECT_EQ(IsWindowEnabled(next) != 0, n < 4) << n;
            EXPECT_EQ(pvltest::WindowText(dlg.Item(IDC_GALLERY_PATH)), entries.Entry(n));
            EXPECT_EQ(Label(preview, 2), "Entry " + std::to_string(n));
            PVLTABS_CONTROL ctl = {};
            PvlTabs_GetControlInfo(preview, &ctl);
            EXPECT_EQ(ctl.style & 0xFF, styles[n]);
            if (n < 4) dlg.Click(IDC_GALLERY_NEXT);
        }
        for (int n = 3; n >= 0; n--) {
            dlg.Click(IDC_GALLERY_BACK);
            EXPECT_EQ(dlg.m_nEntry, n);
            EXPECT_EQ(Label(preview, 2), "Entry " + std::to_string(n));
        }
        EXPECT_FALSE(IsWindowEnabled(back));
        EXPECT_TRUE(IsWindowEnabled(next));
        dlg.Click(IDCANCEL);
    });
    EXPECT_TRUE(boxes.seen.empty());
}

TEST_F(Gallery, ThePreviewIsFittedIntoItsAreaAndCentred) {
    const int style = PVLTABSSTYLE_STANDARD, styleV = PVLTABSSTYLE_STANDARD_LEFT_V;
    entries.WriteLayout(0, style, {"One", "Two"}, 60, 40);               // smaller than the area
    entries.WriteLayout(1, style, {"One", "Two"}, 2000, 2000);           // larger: cut to the area
    entries.WriteLayout(2, style, {"One", "Two"}, 60, 100, "fClientArea=0\r\n");    // only the rows
    entries.WriteLayout(3, styleV, {"One", "Two"}, 100, 40, "fClientArea=0\r\n");   // rows on the side
    entries.WriteLayout(4, style, {"One", "Two"});                        // no stored size
    BoxAnswerer boxes;
    RunGallery(entries.path, [&](TestGallery& dlg) {
        const RECT area = dlg.m_rcPreview;
        // The template's preview control, in dialog units of the dialog font.
        RECT tmpl = {16, 26, 16 + 221, 26 + 139};
        ::MapDialogRect(dlg.m_hWnd, &tmpl);
        EXPECT_EQ(area.right - area.left, tmpl.right - tmpl.left);
        EXPECT_EQ(area.bottom - area.top, tmpl.bottom - tmpl.top);
        const int cxArea = area.right - area.left, cyArea = area.bottom - area.top;
        auto centred = [&](int w, int h) {
            RECT rc = {area.left + (cxArea - w) / 2, area.top + (cyArea - h) / 2, 0, 0};
            rc.right = rc.left + w;
            rc.bottom = rc.top + h;
            return rc;
        };
        auto natural = [&]() {
            PVLTABS_CONTROL ctl = {};
            PvlTabs_GetControlInfo(dlg.m_tabPreview.m_hWnd, &ctl);
            return ctl.naturalSize;
        };
        const int baseX = LOWORD(GetDialogBaseUnits()), baseY = HIWORD(GetDialogBaseUnits());
        struct Expect { int w, h; };
        for (int n = 0; n < 5; n++) {
            if (n > 0) dlg.Click(IDC_GALLERY_NEXT);
            ASSERT_EQ(dlg.m_nEntry, n);
            Expect e;
            switch (n) {
            case 0: e = {MulDiv(60, baseX, 4), MulDiv(40, baseY, 8)}; break;
            case 1: e = {cxArea, cyArea}; break;
            case 2: e = {std::min(cxArea, MulDiv(60, baseX, 4)), natural()}; break;
            case 3: e = {natural(), MulDiv(40, baseY, 8)}; break;
            default: e = {cxArea, cyArea}; break;
            }
            if (n >= 2 && n <= 3) {
                EXPECT_GT(natural(), 0) << n;
            }
            RECT want = centred(std::min(cxArea, e.w), std::min(cyArea, e.h));
            RECT got = dlg.Preview();
            EXPECT_EQ(got.left, want.left) << n;
            EXPECT_EQ(got.top, want.top) << n;
            EXPECT_EQ(got.right, want.right) << n;
            EXPECT_EQ(got.bottom, want.bottom) << n;
        }
        dlg.Click(IDCANCEL);
    });
    EXPECT_TRUE(boxes.seen.empty());
}

TEST_F(Gallery, OkTakesTheEntryOverWithNumberedToolTips) {
    // The entry turns tooltips off and has its own font and size: the gallery turns them on.
    entries.WriteLayout(0, PVLTABSSTYLE_MODERN_I, {"Alpha", "Beta", "Gamma", "Delta"}, 150, 90,
                        "nRows=2\r\nfToolTips=0\r\nlfFaceName=\"Arial\"\r\nlfWeight=700\r\n");
    entries.Write(1, "[PVLTABS_CONTROL]\r\nPVLTABS=V2.0\r\nnTabs=2\r\nstyle=13\r\n"
                     "[Tab0]\r\nLabel=\"Left\"\r\nTip=\"Its own tip\"\r\n[Tab1]\r\nLabel=\"Right\"\r\n");
    ASSERT_FALSE(g_pWizardDoc->IsModified());
    BoxAnswerer boxes;
    int result = RunGallery(entries.path, [&](TestGallery& dlg) {
        // Browsing changes only the preview.
        dlg.Click(IDC_GALLERY_NEXT);
        dlg.Click(IDC_GALLERY_BACK);
        EXPECT_EQ(PvlTabs_GetTabCount(SampleTabs()), 6);
        EXPECT_EQ(g_pWizardDoc->m_layout.style, PVLTABSSTYLE_STANDARD);
        // The preview shows the numbered tooltips too.
        EXPECT_EQ(Tip(dlg.m_tabPreview.m_hWnd, 3), "ToolTip for tab number 3");
        dlg.Click(IDOK);
    });
    Pump();
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(boxes.seen.empty());
    const WIZARD_LAYOUT& layout = g_pWizardDoc->m_layout;
    EXPECT_EQ(layout.style, PVLTABSSTYLE_MODERN_I);
    EXPECT_EQ(layout.nRows, 2);
    EXPECT_TRUE(layout.fToolTips);
    EXPECT_STREQ(layout.logFont.lfFaceName, "Arial");
    ASSERT_EQ(PvlTabs_GetTabCount(SampleTabs()), 4);
    const char* labels[] = {"Alpha", "Beta", "Gamma", "Delta"};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(Label(SampleTabs(), i), labels[i]);
        EXPECT_EQ(Tip(SampleTabs(), i), "ToolTip for tab number " + std::to_string(i));
    }
    PVLTABS_CONTROL ctl = {};
    PvlTabs_SetVersion(SampleTabs(), PVLTABS_2_1);
    PvlTabs_GetControlInfo(SampleTabs(), &ctl);
    EXPECT_EQ(ctl.style & 0xFF, PVLTABSSTYLE_MODERN_I);
    EXPECT_EQ(ctl.fToolTips, 1);
    // The sample shows the entry's font, through the document's font object.
    HFONT font = (HFONT)SendMessageA(SampleTabs(), WM_GETFONT, 0, 0);
    EXPECT_EQ(font, (HFONT)g_pWizardDoc->m_font);
    LOGFONT lf = {};
    ASSERT_TRUE(GetObjectA(font, sizeof lf, &lf));
    EXPECT_STREQ(lf.lfFaceName, "Arial");
    EXPECT_EQ(lf.lfWeight, 700);
    // The stored size became the Sample dialog's wanted size.
    // Dialog units to pixels rounded, as a dialog template's are.
    EXPECT_EQ(theApp.m_pSampleDlg->m_cxSample, MulDiv(150, LOWORD(GetDialogBaseUnits()), 4));
    EXPECT_EQ(theApp.m_pSampleDlg->m_cySample, MulDiv(90, HIWORD(GetDialogBaseUnits()), 8));
    // A new layout replaced the one designed: leaving asks to save it.
    EXPECT_TRUE(g_pWizardDoc->IsModified());

    // A tooltip of the file gives way to the numbered one as well.
    g_pWizardDoc->SetModifiedFlag(FALSE);
    RunGallery(entries.path, [&](TestGallery& dlg) {
        dlg.Click(IDC_GALLERY_NEXT);
        dlg.Click(IDOK);
    });
    ASSERT_EQ(PvlTabs_GetTabCount(SampleTabs()), 2);
    EXPECT_EQ(Tip(SampleTabs(), 0), "ToolTip for tab number 0");
    EXPECT_EQ(Tip(SampleTabs(), 1), "ToolTip for tab number 1");
    EXPECT_EQ(g_pWizardDoc->m_layout.style, PVLTABSSTYLE_SIMPLE);
    EXPECT_TRUE(g_pWizardDoc->IsModified());
}

// The preview is a sample control too, but only the live sample logs into the Events page.
TEST_F(Gallery, BrowsingThePreviewLogsNothing) {
    entries.WriteLayout(0, PVLTABSSTYLE_STANDARD, {"One", "Two", "Three"});
    entries.WriteLayout(1, PVLTABSSTYLE_MODERN_I, {"Four", "Five"});
    HWND tabView = GetDlgItem(GetDlgItem(AfxGetMainWnd()->m_hWnd, 0xE900), 1);
    PvlTabs_SetCurrentTab(GetDlgItem(tabView, 100), 9);   // the Events page
    Pump();
    HWND list = GetDlgItem(GetDlgItem(tabView, IDD_EVENTSPAGE), IDC_EVENTS_LIST);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(g_pWizardDoc->m_pEventList, nullptr);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    BoxAnswerer boxes;
    RunGallery(entries.path, [&](TestGallery& dlg) {
        HWND preview = dlg.m_tabPreview.m_hWnd;
        PvlTabs_SetCurrentTab(preview, 2);
        dlg.Click(IDC_GALLERY_NEXT);
        PvlTabs_SetCurrentTab(dlg.m_tabPreview.m_hWnd, 1);
        SendMessageA(preview, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(100, 100));
        SendMessageA(preview, WM_RBUTTONUP, 0, MAKELPARAM(100, 100));
        Pump();
        EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 0);
        dlg.Click(IDCANCEL);
    });
    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 0);
    // The live sample still does.
    PvlTabs_SetCurrentTab(SampleTabs(), 1);
    Pump();
    EXPECT_GT(SendMessageA(list, LB_GETCOUNT, 0, 0), 0);
    EXPECT_TRUE(boxes.seen.empty());
    PvlTabs_SetCurrentTab(GetDlgItem(tabView, 100), 0);
    Pump();
}

LOGFONTA FontOf(HWND hwnd) {
    LOGFONTA lf = {};
    GetObjectA((HFONT)SendMessageA(hwnd, WM_GETFONT, 0, 0), sizeof lf, &lf);
    return lf;
}

PVLTABS_COLORS ColorsOf(HWND hwnd) {
    PVLTABS_COLORS colors;
    memset(&colors, 0xCC, sizeof colors);
    PvlTabs_GetCtlColors(hwnd, &colors);
    return colors;
}

// The colour of a pixel of a window as it shows on the screen.
COLORREF PixelOf(HWND hwnd, int x, int y) {
    HDC dc = GetDC(hwnd);
    COLORREF color = GetPixel(dc, x, y);
    ReleaseDC(hwnd, dc);
    return color;
}

// The preview shows what OK takes: the entry's font and control colours, entry by entry.
TEST_F(Gallery, ThePreviewShowsTheEntrysFontAndColours) {
    const char kColours0[] = "colorBg=255\r\ncolorFg=16711680\r\ncolor1=65280\r\n";
    entries.WriteLayout(0, PVLTABSSTYLE_STANDARD, {"One", "Two"}, 150, 90,
                        std::string("lfFaceName=\"Arial\"\r\nlfWeight=700\r\nlfHeight=-19\r\n") + kColours0);
    entries.WriteLayout(1, PVLTABSSTYLE_STANDARD, {"Three"}, 150, 90,
                        "lfFaceName=\"Courier New\"\r\nlfHeight=-11\r\ncolorBg=65535\r\n");
    BoxAnswerer boxes;
    LOGFONTA shown[2] = {};
    PVLTABS_COLORS shownColours[2] = {};
    for (int entry : {0, 1}) {
        RunGallery(entries.path, [&](TestGallery& dlg) {
            if (entry == 1) dlg.Click(IDC_GALLERY_NEXT);
            HWND preview = dlg.m_tabPreview.m_hWnd;
            shown[entry] = FontOf(preview);
            shownColours[entry] = ColorsOf(preview);
            // Beside the few tabs of the row the control shows its own background: the entry's.
            PVLTABS_CONTROL ctl = {};
            PvlTabs_GetControlInfo(preview, &ctl);
            UpdateWindow(preview);
            const int x = ctl.ClientRect.right - 4, y = ctl.ClientRect.top / 2;
            EXPECT_EQ(PixelOf(preview, x, y), entry == 0 ? RGB(255, 0, 0) : RGB(255, 255, 0)) << entry;
            dlg.Click(IDOK);
        });
        Pump();
        const LOGFONTA taken = FontOf(SampleTabs());
        EXPECT_STREQ(shown[entry].lfFaceName, taken.lfFaceName) << entry;
        EXPECT_EQ(shown[entry].lfHeight, taken.lfHeight) << entry;
        EXPECT_EQ(shown[entry].lfWeight, taken.lfWeight) << entry;
        EXPECT_EQ(memcmp(&shownColours[entry], &g_pWizardDoc->m_layout.colors, sizeof(PVLTABS_COLORS)), 0) << entry;
        const PVLTABS_COLORS sampleColours = ColorsOf(SampleTabs());
        EXPECT_EQ(memcmp(&shownColours[entry], &sampleColours, sizeof(PVLTABS_COLORS)), 0) << entry;
    }
    EXPECT_STREQ(shown[0].lfFaceName, "Arial");
    EXPECT_EQ(shown[0].lfWeight, 700);
    EXPECT_EQ(shown[0].lfHeight, -19);
    EXPECT_EQ(shownColours[0].colorBg, RGB(255, 0, 0));
    EXPECT_EQ(shownColours[0].colorFg, RGB(0, 0, 255));
    EXPECT_EQ(shownColours[0].color1, RGB(0, 255, 0));
    EXPECT_STREQ(shown[1].lfFaceName, "Courier New");
    EXPECT_EQ(shown[1].lfHeight, -11);
    EXPECT_EQ(shown[1].lfWeight, FW_NORMAL);
    EXPECT_EQ(shownColours[1].colorFg, PVLTABS_NOCOLOR);
    EXPECT_TRUE(boxes.seen.empty());
}

// An entry's stored size is the size its sample had with its own layout: OK shows it whatever
// the sample showed before (rows along the top or down the left, with or without a client area).
TEST_F(Gallery, OkShowsTheEntrysStoredSizeFromEveryEarlierLayout) {
    entries.WriteLayout(0, PVLTABSSTYLE_STANDARD_LEFT_V, {"One", "Two", "Three"}, 150, 140);
    entries.WriteLayout(1, PVLTABSSTYLE_STANDARD, {"One", "Two", "Three"}, 160, 60, "fClientArea=0\r\n");
    struct Shape { const char* name; int style; BOOL fClientArea; };
    const Shape before[] = {
        {"top, client area", PVLTABSSTYLE_STANDARD, TRUE},
        {"top, no client area", PVLTABSSTYLE_STANDARD, FALSE},
        {"left vertical, client area", PVLTABSSTYLE_STANDARD_LEFT_V, TRUE},
        {"left vertical, no client area", PVLTABSSTYLE_STANDARD_LEFT_V, FALSE},
    };
    struct Entry { int n; int cx, cy; };
    const Entry taken[] = {{0, 150, 140}, {1, 160, 60}};
    BoxAnswerer boxes;
    CSampleDlg* dlg = theApp.m_pSampleDlg;
    for (const Entry& entry : taken) {
        for (const Shape& shape : before) {
            SCOPED_TRACE("entry " + std::to_string(entry.n) + " over " + shape.name);
            g_pWizardDoc->SetModifiedFlag(FALSE);   // no save prompt
            theApp.OnFileNew();
            Pump();
            g_pWizardDoc->m_layout.style = shape.style;
            g_pWizardDoc->m_layout.fClientArea = shape.fClientArea;
            g_pWizardDoc->UpdateAllViews(NULL, 1, NULL);
            dlg->SetSampleSize(300, 120);
            EXPECT_EQ(RunGallery(entries.path, [&](TestGallery& gallery) {
                if (entry.n == 1) gallery.Click(IDC_GALLERY_NEXT);
                gallery.Click(IDOK);
            }), IDOK);
            Pump();
            int cx = MulDiv(entry.cx, LOWORD(GetDialogBaseUnits()), 4);
            int cy = MulDiv(entry.cy, HIWORD(GetDialogBaseUnits()), 8);
            EXPECT_EQ(dlg->m_cxSample, cx);
            EXPECT_EQ(dlg->m_cySample, cy);
            RECT rc;
            GetClientRect(dlg->m_hWnd, &rc);
            EXPECT_EQ(rc.right, cx);
            if (entry.n == 0) {
                EXPECT_EQ(rc.bottom, cy);   // without a client area the rows set the height
            }
        }
    }
    EXPECT_TRUE(boxes.seen.empty());
    g_pWizardDoc->SetModifiedFlag(FALSE);
}

TEST_F(Gallery, CancelChangesNothing) {
    entries.WriteLayout(0, PVLTABSSTYLE_SPIRAL_BOTTOM, {"Mon", "Tue"}, 150, 90);
    theApp.m_pSampleDlg->SetSampleSize(320, 180);
    const int cx = theApp.m_pSampleDlg->m_cxSample, cy = theApp.m_pSampleDlg->m_cySample;
    HFONT font = (HFONT)g_pWizardDoc->m_font;
    int result = RunGallery(entries.path, [&](TestGallery& dlg) { dlg.Click(IDCANCEL); });
    Pump();
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_FALSE(g_pWizardDoc->IsModified());
    EXPECT_EQ(g_pWizardDoc->m_layout.style, PVLTABSSTYLE_STANDARD);
    EXPECT_EQ((HFONT)g_pWizardDoc->m_font, font);
    ASSERT_EQ(PvlTabs_GetTabCount(SampleTabs()), 6);
    EXPECT_EQ(Label(SampleTabs(), 0), "&One");
    EXPECT_EQ(theApp.m_pSampleDlg->m_cxSample, cx);
    EXPECT_EQ(theApp.m_pSampleDlg->m_cySample, cy);
}

// Help requests, caught at the framework's help function.
std::vector<std::pair<UINT, ULONG_PTR>> g_helpCalls;
BOOL WINAPI RecordHelp(HWND, LPCSTR, UINT uCommand, ULONG_PTR dwData) {
    g_helpCalls.push_back({uCommand, dwData});
    return TRUE;
}

TEST_F(Gallery, HelpAsksForTheGallerysTopic) {
    entries.WriteLayout(0, PVLTABSSTYLE_STANDARD, {"One"});
    AFX_WINHELPPROC saved = AfxWinHelpProc;
    AfxWinHelpProc = RecordHelp;
    g_helpCalls.clear();
    RunGallery(entries.path, [&](TestGallery& dlg) {
        dlg.Click(IDHELP);
        EXPECT_TRUE(::IsWindow(dlg.m_hWnd));
        dlg.Click(IDCANCEL);
    });
    AfxWinHelpProc = saved;
    ASSERT_EQ(g_helpCalls.size(), 1u);
    EXPECT_EQ(g_helpCalls[0].first, (UINT)HELP_CONTEXT);
    EXPECT_EQ(g_helpCalls[0].second, 2003u);
}

TEST_F(Gallery, AnEntryThatCannotBeReadShowsTheReadersMessageAndChangesNothing) {
    entries.WriteLayout(0, PVLTABSSTYLE_STANDARD_II, {"Kept", "Shown"});
    entries.Write(1, "[PVLTABS_CONTROL]\r\nPVLTABS=v2.1\r\nnTabs=1\r\n[Tab0]\r\nLabel=\"Bad\"\r\n");
    entries.Write(2, "no profile at all\r\n\x01\x02\xff\r\n");
    entries.WriteLayout(3, PVLTABSSTYLE_SIMPLE, {"Three"});
    BoxAnswerer boxes;
    RunGallery(entries.path, [&](TestGallery& dlg) {
        HWND preview = dlg.m_tabPreview.m_hWnd;
        const RECT before = dlg.Preview();
        dlg.Click(IDC_GALLERY_NEXT);
        ASSERT_EQ(boxes.seen.size(), 1u);
        EXPECT_EQ(boxes.seen[0], "File " + entries.Entry(1) + " was created by an incompatible PvlTabs release.");
        EXPECT_EQ(dlg.m_nEntry, 0);
        ASSERT_EQ(PvlTabs_GetTabCount(preview), 2);
        EXPECT_EQ(Label(preview, 0), "Kept");
        EXPECT_EQ(pvltest::WindowText(dlg.Item(IDC_GALLERY_PATH)), entries.Entry(0));
        const RECT after = dlg.Preview();
        EXPECT_TRUE(EqualRect(&before, &after));
        EXPECT_TRUE(IsWindowEnabled(dlg.Item(IDC_GALLERY_NEXT)));

        // Step by step past the bad entries is not possible; a missing file reads like one
        // without tab definitions.
        dlg.m_strFolder = (entries.path + "nowhere\\").c_str();
        dlg.Click(IDC_GALLERY_NEXT);
        ASSERT_EQ(boxes.seen.size(), 2u);
        EXPECT_EQ(boxes.seen[1], "File " + entries.path + "nowhere\\TAB1.STY does not contain tab definitions.");
        EXPECT_EQ(dlg.m_nEntry, 0);
        EXPECT_FALSE(IsWindowEnabled(dlg.Item(IDC_GALLERY_NEXT)));

        // Entry 2 holds no profile text at all.
        dlg.m_strFolder = entries.path.c_str();
        EXPECT_FALSE(dlg.LoadEntry(2));
        ASSERT_EQ(boxes.seen.size(), 3u);
        EXPECT_EQ(boxes.seen[2], "File " + entries.Entry(2) + " does not contain tab definitions.");
        EXPECT_EQ(Label(preview, 0), "Kept");

        // An entry spoilt after it was shown: OK tells and stays open, nothing taken over.
        entries.Write(0, "[PVLTABS_CONTROL]\r\nnTabs=3\r\n");
        dlg.Click(IDOK);
        ASSERT_EQ(boxes.seen.size(), 4u);
        EXPECT_EQ(boxes.seen[3], "File " + entries.Entry(0) + " does not contain tab definitions.");
        EXPECT_TRUE(::IsWindow(dlg.m_hWnd));
        EXPECT_TRUE(::IsWindowVisible(dlg.m_hWnd));
        EXPECT_FALSE(g_pWizardDoc->IsModified());
        EXPECT_EQ(PvlTabs_GetTabCount(SampleTabs()), 6);
        EXPECT_EQ(g_pWizardDoc->m_layout.style, PVLTABSSTYLE_STANDARD);
        dlg.Click(IDCANCEL);
    });
}

TEST_F(Gallery, AnEmptyGalleryFolderOffersNothingAndOkTakesNothing) {
    BoxAnswerer boxes;
    RunGallery(entries.path, [&](TestGallery& dlg) {
        // The shipped entry 0 was shown first; then this folder's entry 0 is missing.
        ASSERT_EQ(boxes.seen.size(), 1u);
        EXPECT_EQ(boxes.seen[0], "File " + entries.Entry(0) + " does not contain tab definitions.");
        EXPECT_EQ(dlg.m_nEntry, 0);
        EXPECT_FALSE(IsWindowEnabled(dlg.Item(IDC_GALLERY_BACK)));
        EXPECT_FALSE(IsWindowEnabled(dlg.Item(IDC_GALLERY_NEXT)));
        dlg.Click(IDOK);   // tells again, takes nothing
        EXPECT_EQ(boxes.seen.size(), 2u);
        EXPECT_TRUE(::IsWindow(dlg.m_hWnd));
        dlg.Click(IDCANCEL);
    });
    EXPECT_FALSE(g_pWizardDoc->IsModified());
    EXPECT_EQ(PvlTabs_GetTabCount(SampleTabs()), 6);
}

// The entries the build put beside the program: each is read without a word, the families of
// styles are all there, and between them they show rows, both ways of scrolling, colours and
// pictures.
TEST_F(Gallery, TheShippedGalleryShowsEveryFamily) {
    BoxAnswerer boxes;
    std::set<int> styles;
    std::string folder;
    int count = 0;
    bool rows = false, condButtons = false, hiddenButtons = false, colours = false, pictures = false;
    RunGallery("", [&](TestGallery& dlg) {
        folder = (LPCTSTR)dlg.m_strFolder;
        for (;;) {
            ASSERT_EQ(dlg.m_nEntry, count);
            count++;
            HWND preview = dlg.m_tabPreview.m_hWnd;
            PVLTABS_CONTROL ctl = {};
            PvlTabs_GetControlInfo(preview, &ctl);
            styles.insert(ctl.style & 0xFF);
            EXPECT_GT(PvlTabs_GetTabCount(preview), 0);
            rows |= ctl.nRows > 1;
            condButtons |= ctl.fScrollable && ctl.fCondScrollButtons && !ctl.fHideScrollButtons;
            hiddenButtons |= ctl.fScrollable && ctl.fHideScrollButtons;
            for (int i = 0; i < PvlTabs_GetTabCount(preview); i++) {
                PVLTABS_TAB tab = {};
                PvlTabs_GetTabInfo(preview, i, &tab);
                colours |= tab.colorBg != PVLTABS_NOCOLOR;
                pictures |= tab.graph.type != 0;
            }
            // PVLTEST_LOOK_MS holds each entry on the screen, for a screenshot from outside
            // (import -window root on the X display).
            if (const char* look = getenv("PVLTEST_LOOK_MS")) {
                ::RedrawWindow(dlg.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
                for (int i = 0, n = atoi(look) / 30; i < n; i++) {
                    Pump();
                    Sleep(30);
                }
            }
            if (!IsWindowEnabled(dlg.Item(IDC_GALLERY_NEXT))) break;
            dlg.Click(IDC_GALLERY_NEXT);
        }
        dlg.Click(IDCANCEL);
    });
    EXPECT_TRUE(boxes.seen.empty());
    char program[MAX_PATH];
    GetModuleFileNameA(nullptr, program, sizeof program);
    EXPECT_EQ(folder, (LPCTSTR)CGalleryDlg::GalleryFolderOf(program));
    EXPECT_GE(count, 7);
    auto has = [&](int first, int last) {
        for (int s = first; s <= last; s++)
            if (styles.count(s)) return true;
        return false;
    };
    EXPECT_TRUE(has(PVLTABSSTYLE_STANDARD, PVLTABSSTYLE_STANDARD_BOTTOM));
    EXPECT_TRUE(has(PVLTABSSTYLE_STANDARD_II, PVLTABSSTYLE_STANDARD_II_BOTTOM));
    EXPECT_TRUE(has(PVLTABSSTYLE_WIZARD, PVLTABSSTYLE_WIZARD));
    EXPECT_TRUE(has(PVLTABSSTYLE_SIMPLE, PVLTABSSTYLE_SIMPLE_BOTTOM));
    EXPECT_TRUE(has(PVLTABSSTYLE_SPIRAL_BOTTOM, PVLTABSSTYLE_SPIRAL_RIGHT_V));
    EXPECT_TRUE(has(PVLTABSSTYLE_3RING_BOTTOM, PVLTABSSTYLE_3RING_RIGHT_V));
    EXPECT_TRUE(has(PVLTABSSTYLE_MODERN_I, PVLTABSSTYLE_MODERN_I_BOTTOM));
    EXPECT_TRUE(rows);
    EXPECT_TRUE(condButtons) << "scroll buttons that come only when the tabs do not fit";
    EXPECT_TRUE(hiddenButtons) << "a row scrolled by the keyboard alone";
    EXPECT_TRUE(colours);
    EXPECT_TRUE(pictures);
}

// The shipped entries are what the gallery maker writes today: a layout changed in the maker
// without writing the entries again (or the other way round) shows here.
TEST_F(Gallery, TheShippedEntriesAreWhatTheGalleryMakerWrites) {
    char program[MAX_PATH];
    GetModuleFileNameA(nullptr, program, sizeof program);
    std::string shipped = (LPCTSTR)CGalleryDlg::GalleryFolderOf(program);
    std::string bin = std::string(program).substr(0, std::string(program).find_last_of('\\') + 1);
    std::string command = "\"" + bin + "pvlwizard_makegallery.exe\" \"" +
                          entries.path.substr(0, entries.path.size() - 1) + "\"";   // no backslash before the quote
    PROCESS_INFORMATION pi = {};
    std::string why;
    ASSERT_TRUE(pvltest::StartProcess(command, nullptr, nullptr, FALSE, &pi, &why)) << why;
    WaitForSingleObject(pi.hProcess, 60000);
    DWORD code = 1;
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    ASSERT_EQ(code, 0u);
    auto bytes = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    int n = 0;
    for (; GetFileAttributesA(entries.Entry(n).c_str()) != INVALID_FILE_ATTRIBUTES; n++) {
        std::string name = "TAB" + std::to_string(n) + ".STY";
        EXPECT_EQ(bytes(entries.Entry(n)), bytes(shipped + name)) << name;
    }
    EXPECT_GE(n, 7);
    EXPECT_EQ(GetFileAttributesA((shipped + "TAB" + std::to_string(n) + ".STY").c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
