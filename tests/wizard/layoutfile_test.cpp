// Layout files: the record of a new layout, every key and default of the file, round trips of
// settings and hostile texts, the version check, failed writes and the copy of the settings
// into a tab control.
#include "tests/wizard/wizardtest.h"
#include "tests/support/scopedvalue.h"
#include "wizard/profileimage.h"
#include "tabs/pvltabs_internal.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

using wizardtest::FileBytes;
using wizardtest::FileExists;
using wizardtest::FindSection;
using wizardtest::LayoutTest;
using wizardtest::RawKey;
using wizardtest::RawSection;
using wizardtest::ReadRawFile;
using wizardtest::WriteFileBytes;

namespace {

std::vector<RawKey> Keys(const std::vector<RawSection> &file, const std::string &section) {
    const RawSection *s = FindSection(file, section);
    return s ? s->keys : std::vector<RawKey>();
}

std::vector<std::string> SectionNames(const std::vector<RawSection> &file) {
    std::vector<std::string> names;
    for (const RawSection &s : file) names.push_back(s.name);
    return names;
}

// The seventeen settings as the control reports them.
std::vector<int> ControlSettings(HWND hwnd) {
    PVLTABS_CONTROL c = {};
    PvlTabs_GetControlInfo(hwnd, &c);
    return {c.style & 0xFF, c.nRows, c.nRowTabs, c.leftMargin, c.rightMargin, c.fFixed, c.fClientArea,
            c.fMultiline, c.fDialog, c.fTextOnly, c.fScrollable, c.fHideScrollButtons, c.fBoldFont,
            c.fFillComplete, (SHORT)c.fDropText, (SHORT)c.fToolTips, (SHORT)c.fCondScrollButtons};
}

void SetSettings(WIZARD_LAYOUT &l, const std::vector<int> &v) {
    int *members[] = {&l.style, &l.nRows, &l.nRowTabs, &l.leftMargin, &l.rightMargin, &l.fFixed,
                      &l.fClientArea, &l.fMultiline, &l.fDialog, &l.fTextOnly, &l.fScrollable,
                      &l.fHideScrollButtons, &l.fBoldFont, &l.fFillComplete, &l.fDropText,
                      &l.fToolTips, &l.fCondScrollButtons};
    for (size_t i = 0; i < v.size(); i++) *members[i] = v[i];
}

std::vector<int> LayoutSettings(const WIZARD_LAYOUT &l) {
    return {l.style, l.nRows, l.nRowTabs, l.leftMargin, l.rightMargin, l.fFixed, l.fClientArea,
            l.fMultiline, l.fDialog, l.fTextOnly, l.fScrollable, l.fHideScrollButtons, l.fBoldFont,
            l.fFillComplete, l.fDropText, l.fToolTips, l.fCondScrollButtons};
}

// Everything the file holds of a record, as text, for comparing two records.
std::string Describe(const WIZARD_LAYOUT &l) {
    char buf[600];
    snprintf(buf, sizeof(buf), "colors %ld %ld %ld %ld %ld %ld win16 %d res %d tabbed %d font '%s' %ld %ld",
             (long)l.colors.colorBg, (long)l.colors.colorFg, (long)l.colors.color1, (long)l.colors.color2,
             (long)l.colors.color3, (long)l.colors.color4, l.fWin16, l.fDialogResource, l.fTabbedDialog,
             l.logFont.lfFaceName, (long)l.logFont.lfHeight, (long)l.logFont.lfWeight);
    std::string s = buf;
    for (int v : LayoutSettings(l)) s += " " + std::to_string(v);
    for (const CString *name : {&l.TabsC, &l.TabsCPP, &l.TabsID, &l.SheetClass, &l.SheetBaseClass,
                                &l.PageClass, &l.PageBaseClass})
        s += " [" + std::string((LPCTSTR)*name) + "]";
    return s;
}

const char *const kSixLabels[] = {"&One", "&Two", "T&hree", "&Four", "F&ive", "&Six"};

class LayoutFile : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        SetNewLayout(layout);
        path = folder.file("layout.tab");
    }
    void SetTabs(HWND hwnd, const std::vector<std::string> &labels) {
        PvlTabs_DeleteAllTabs(hwnd);
        for (const std::string &l : labels) PvlTabs_AddTab(hwnd, l.c_str());
    }
    // Colours c0 to c0 + 3, or all PVLTABS_NOCOLOR.
    void SetTab(int i, COLORREF c0, WORD location, WORD type, HANDLE item, BOOL fEnabled, DWORD_PTR data) {
        PVLTABS_TAB tab = TabInfo(tabs, i);
        bool none = c0 == PVLTABS_NOCOLOR;
        tab.colorBg = c0;
        tab.colorFg = none ? c0 : c0 + 1;
        tab.colorBgSel = none ? c0 : c0 + 2;
        tab.colorFgSel = none ? c0 : c0 + 3;
        tab.graph.location = location;
        tab.graph.type = type;
        tab.graph.item.hBitmap = static_cast<HBITMAP>(item);
        tab.fEnabled = fEnabled;
        tab.userData = data;
        ASSERT_TRUE(PvlTabs_SetTabInfo(tabs, i, &tab));
    }

    WIZARD_LAYOUT layout;
    std::string path;
};

TEST(WizardLayout, NewLayoutValues) {
    WIZARD_LAYOUT l;
    memset(&l.logFont, 0x55, sizeof(l.logFont));
    SetNewLayout(l);
    EXPECT_EQ(LayoutSettings(l), (std::vector<int>{0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0}));
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(l.logFont.lfHeight, MulDiv(8, GetDeviceCaps(screen, LOGPIXELSY), 72));
    ReleaseDC(nullptr, screen);
    EXPECT_GT(l.logFont.lfHeight, 0);
    EXPECT_EQ(l.logFont.lfHeight, DefaultFontHeight());
    EXPECT_EQ(l.logFont.lfWeight, 400);
    EXPECT_STREQ(l.logFont.lfFaceName, "MS Sans Serif");
    EXPECT_EQ(l.logFont.lfWidth, 0);
    EXPECT_EQ(l.logFont.lfItalic, 0);
    EXPECT_EQ(l.logFont.lfCharSet, 0);
    for (COLORREF c : {l.colors.colorBg, l.colors.colorFg, l.colors.color1, l.colors.color2,
                       l.colors.color3, l.colors.color4})
        EXPECT_EQ(c, PVLTABS_NOCOLOR);
    EXPECT_EQ(l.fWin16, FALSE);
    EXPECT_EQ(l.fDialogResource, TRUE);
    EXPECT_EQ(l.fTabbedDialog, TRUE);
    EXPECT_EQ(Describe(l).substr(Describe(l).find('[')),
              "[hwndTab] [m_Tab] [IDC_TAB] [CPvlTabsDialog] [CDialog] [CPvlTabsPage] [CDialog]");
}

// The first fourteen members line up with PVLTABS_CONTROL's; the record owns its strings.
TEST(WizardLayout, CopiesAndOwnsItsStrings) {
    EXPECT_EQ(offsetof(WIZARD_LAYOUT, fFillComplete), offsetof(PVLTABS_CONTROL, fFillComplete));
    EXPECT_EQ(offsetof(WIZARD_LAYOUT, style), offsetof(PVLTABS_CONTROL, style));
    auto *copy = new WIZARD_LAYOUT;
    {
        WIZARD_LAYOUT original;
        SetNewLayout(original);
        *copy = original;
        WIZARD_LAYOUT second(original);
        second.TabsC = "changed";
        EXPECT_STREQ((LPCTSTR)original.TabsC, "hwndTab");
        original.PageClass = "gone";
    }
    EXPECT_STREQ((LPCTSTR)copy->PageClass, "CPvlTabsPage");
    delete copy;
}

// A new layout saved at once: the control section holds only what differs from the file's
// defaults (and the keys that are always written), each default tab only its label.
TEST_F(LayoutFile, NewLayoutSavedAtOnceHoldsOnlyTheListedKeys) {
    SetTabs(tabs, std::vector<std::string>(std::begin(kSixLabels), std::end(kSixLabels)));
    ASSERT_TRUE(Save(path, layout, 120, 90));
    auto file = ReadRawFile(path);
    EXPECT_EQ(SectionNames(file),
              (std::vector<std::string>{"PVLTABS_CONTROL", "Tab0", "Tab1", "Tab2", "Tab3", "Tab4", "Tab5"}));
    EXPECT_EQ(Keys(file, "PVLTABS_CONTROL"),
              (std::vector<RawKey>{{"PVLTABS", "V2.1"}, {"nTabs", "6"}, {"fToolTips", "1"}, {"fWin16", "0"},
                                   {"cxSample", "120"}, {"cySample", "90"}}));
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(Keys(file, "Tab" + std::to_string(i)),
                  (std::vector<RawKey>{{"Label", std::string("\"") + kSixLabels[i] + "\""}}));
    EXPECT_TRUE(answerer.boxes.empty());

    WIZARD_LAYOUT read;
    SetNewLayout(read);
    read.fToolTips = FALSE;
    int cx = 0, cy = 0;
    ASSERT_TRUE(Open(path, read, tabs2, &cx, &cy));
    EXPECT_EQ(Describe(read), Describe(layout));
    EXPECT_EQ(cx, 120);
    EXPECT_EQ(cy, 90);
    ASSERT_EQ(PvlTabs_GetTabCount(tabs2), 6);
    for (int i = 0; i < 6; i++) EXPECT_EQ(Label(tabs2, i), kSixLabels[i]);
}

// Every key different from its default, written in the order of the format, and read back.
TEST_F(LayoutFile, EveryKeyIsWrittenInOrderAndReadBack) {
    SetTabs(tabs, {"&First", "Second", "Third", ""});
    PvlTabs_SetToolTip(tabs, 0, "Tip one");
    PvlTabs_SetToolTip(tabs, 2, "");
    SetTab(0, 100, PVLTABS_GRAPH_LEFTVALIGN, PVLTABS_GRAPH_ICON, g_hSampleIcon, FALSE, 7);
    SetTab(1, PVLTABS_NOCOLOR, PVLTABS_GRAPH_TOP, PVLTABS_GRAPH_BITMAP, g_bmpSampleSmall.GetSafeHandle(), TRUE, 0);
    SetTab(2, PVLTABS_NOCOLOR, PVLTABS_GRAPH_BOTTOM, PVLTABS_GRAPH_BITMAP, g_bmpSampleLarge.GetSafeHandle(), TRUE, 0);
    SetTab(3, PVLTABS_NOCOLOR, 0, 0, nullptr, TRUE, 0);

    SetSettings(layout, {5, 2, 2, 5, 6, 1, 0, 1, 0, 1, 0, 0, 1, 1, 1, 1, 0});
    layout.colors = {255, 0xFF00, 1, 2, 3, 0x123456};
    layout.fWin16 = TRUE;
    layout.fDialogResource = FALSE;
    layout.fTabbedDialog = FALSE;
    layout.TabsC = "hwndMine";
    layout.TabsCPP = "m_Mine";
    layout.TabsID = "IDC_MINE";
    layout.SheetClass = "CYourSheet";
    layout.SheetBaseClass = "CWnd";
    layout.PageClass = "CYourPage";
    layout.PageBaseClass = "CFormView";
    lstrcpyA(layout.logFont.lfFaceName, "Arial");
    layout.logFont.lfHeight = -20;
    layout.logFont.lfWeight = 700;
    ASSERT_TRUE(Save(path, layout, 123, 45));

    auto file = ReadRawFile(path);
    EXPECT_EQ(SectionNames(file), (std::vector<std::string>{"PVLTABS_CONTROL", "Tab0", "Tab1", "Tab2"}))
        << "a tab of defaults only has no keys";
    EXPECT_EQ(Keys(file, "PVLTABS_CONTROL"),
              (std::vector<RawKey>{{"PVLTABS", "V2.1"}, {"nTabs", "4"}, {"style", "5"}, {"nRows", "2"},
                                   {"nRowTabs", "2"}, {"leftMargin", "5"}, {"rightMargin", "6"},
                                   {"fFixed", "1"}, {"fClientArea", "0"}, {"fMultiline", "1"},
                                   {"fDialog", "0"}, {"fTextOnly", "1"}, {"fBoldFont", "1"},
                                   {"fFillComplete", "1"}, {"fToolTips", "1"}, {"fDropText", "1"},
                                   {"colorBg", "255"}, {"colorFg", "65280"}, {"color1", "1"},
                                   {"color2", "2"}, {"color3", "3"}, {"color4", "1193046"},
                                   {"fWin16", "1"}, {"fDialogResource", "0"}, {"fTabbedDialog", "0"},
                                   {"TabsC", "\"hwndMine\""}, {"TabsCPP", "\"m_Mine\""},
                                   {"TabsID", "\"IDC_MINE\""}, {"SheetClass", "\"CYourSheet\""},
                                   {"SheetBaseClass", "\"CWnd\""}, {"PageClass", "\"CYourPage\""},
                                   {"PageBaseClass", "\"CFormView\""}, {"lfFaceName", "\"Arial\""},
                                   {"lfHeight", "-20"}, {"lfWeight", "700"}, {"cxSample", "123"},
                                   {"cySample", "45"}}));
    EXPECT_EQ(Keys(file, "Tab0"),
              (std::vector<RawKey>{{"Label", "\"&First\""}, {"Tip", "\"Tip one\""}, {"colorBg", "100"},
                                   {"colorFg", "101"}, {"colorBgSel", "102"}, {"colorFgSel", "103"},
                                   {"location", "3"}, {"type", "1"}, {"fEnabled", "0"}, {"userData", "7"}}));
    EXPECT_EQ(Keys(file, "Tab1"),
              (std::vector<RawKey>{{"Label", "\"Second\""}, {"location", "5"}, {"type", "2"}, {"Bitmap", "1"}}));
    EXPECT_EQ(Keys(file, "Tab2"),
              (std::vector<RawKey>{{"Label", "\"Third\""}, {"location", "6"}, {"type", "2"}}))
        << "an empty tooltip is not written; the large bitmap has no Bitmap key";

    // Read into a record whose LOGFONT holds more than the file: those fields stay.
    WIZARD_LAYOUT read;
    SetNewLayout(read);
    read.logFont.lfItalic = TRUE;
    read.logFont.lfCharSet = SYMBOL_CHARSET;
    int cx = 0, cy = 0;
    ASSERT_TRUE(Open(path, read, tabs2, &cx, &cy));
    read.logFont.lfItalic = FALSE;
    EXPECT_EQ(read.logFont.lfCharSet, SYMBOL_CHARSET);
    EXPECT_EQ(Describe(read), Describe(layout));
    EXPECT_EQ(ControlSettings(tabs2), LayoutSettings(layout));
    EXPECT_EQ(cx, 123);
    EXPECT_EQ(cy, 45);
    ASSERT_EQ(PvlTabs_GetTabCount(tabs2), 4);
    for (int i = 0; i < 4; i++) {
        PVLTABS_TAB want = TabInfo(tabs, i), got = TabInfo(tabs2, i);
        EXPECT_EQ(Label(tabs2, i), Label(tabs, i));
        EXPECT_EQ(got.colorBg, want.colorBg);
        EXPECT_EQ(got.colorFg, want.colorFg);
        EXPECT_EQ(got.colorBgSel, want.colorBgSel);
        EXPECT_EQ(got.colorFgSel, want.colorFgSel);
        EXPECT_EQ(got.graph.location, want.graph.location);
        EXPECT_EQ(got.graph.type, want.graph.type);
        EXPECT_EQ(got.graph.item.hBitmap, want.graph.item.hBitmap) << "tab " << i;
        EXPECT_EQ(got.fEnabled, want.fEnabled);
        EXPECT_EQ(got.userData, 0u) << "userData is never read back";
    }
    EXPECT_EQ(Tip(tabs2, 0), "Tip one");
    EXPECT_EQ(Tip(tabs2, 1), "(none)");
    EXPECT_EQ(Tip(tabs2, 2), "(none)") << "an empty tooltip reads back as none";
    EXPECT_EQ(Tip(tabs2, 3), "(none)");
    EXPECT_TRUE(answerer.boxes.empty());
}

// The settings the control shows in other combinations come back unchanged, the 16-bit flags too.
TEST_F(LayoutFile, SettingsRoundTrip) {
    const std::vector<int> kCases[] = {
        {21, 1, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 1, 1},   // scrolling, buttons when needed
        {22, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 1, 0, 0},   // scrolling, hidden buttons
        {17, 3, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0},   // notebook, three rows
        {13, 2, 1, 3, 4, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0},
    };
    SetTabs(tabs, {"a", "b", "c", "d", "e"});
    for (const std::vector<int> &settings : kCases) {
        SetSettings(layout, settings);
        ASSERT_TRUE(Save(path, layout, 50, 60));
        WIZARD_LAYOUT read;
        SetNewLayout(read);
        ASSERT_TRUE(Open(path, read));
        EXPECT_EQ(LayoutSettings(read), settings) << "style " << settings[0];
        EXPECT_EQ(ControlSettings(tabs2), settings) << "style " << settings[0];
    }
}

// Files of the older format version and files made by hand: absent keys read as their defaults.
TEST_F(LayoutFile, AbsentKeysReadAsDefaults) {
    WriteFileBytes(path, "[PVLTABS_CONTROL]\r\nPVLTABS=V2.0\r\nnTabs=3\r\n[Tab0]\r\nLabel=\"A\"\r\n"
                         "[tab1]\r\nlabel=B\r\nTIP=tip\r\n");
    WIZARD_LAYOUT read;
    SetNewLayout(read);
    read.fWin16 = TRUE;
    read.TabsC = "x";
    strcpy(read.logFont.lfFaceName, "Courier");
    read.logFont.lfHeight = 99;
    int cx = 0, cy = 0;
    ASSERT_TRUE(Open(path, read, tabs2, &cx, &cy));
    WIZARD_LAYOUT expected;
    SetNewLayout(expected);
    expected.fToolTips = FALSE;   // the file's default differs from a new document's
    EXPECT_EQ(Describe(read), Describe(expected));
    EXPECT_EQ(read.fWin16, FALSE);
    EXPECT_EQ(cx, -1);
    EXPECT_EQ(cy, -1);
    ASSERT_EQ(PvlTabs_GetTabCount(tabs2), 3);
    EXPECT_EQ(Label(tabs2, 0), "A");
    EXPECT_EQ(Label(tabs2, 1), "B");
    EXPECT_EQ(Tip(tabs2, 1), "tip");
    EXPECT_EQ(Label(tabs2, 2), "");
    PVLTABS_TAB tab = TabInfo(tabs2, 2);
    EXPECT_EQ(tab.colorBg, PVLTABS_NOCOLOR);
    EXPECT_EQ(tab.fEnabled, TRUE);
    EXPECT_EQ(tab.graph.type, 0);
}

// A file refused by the version check shows its message and changes nothing.
TEST_F(LayoutFile, VersionCheckRefusesAndChangesNothing) {
    struct Case {
        const char *name;
        const char *content;   // nullptr: no file at all
        const char *message;
    };
    const char *notTabs = "File %s does not contain tab definitions.";
    const char *incompatible = "File %s was created by an incompatible PvlTabs release.";
    const Case kCases[] = {
        {"missing.tab", nullptr, notTabs},
        {"empty.tab", "", notTabs},
        {"nokey.tab", "[PVLTABS_CONTROL]\r\nnTabs=2\r\nstyle=3\r\n[Tab0]\r\nLabel=\"x\"\r\n", notTabs},
        {"othersection.tab", "[Other]\r\nPVLTABS=V2.1\r\n", notTabs},
        {"lower.tab", "[PVLTABS_CONTROL]\r\nPVLTABS=v2.1\r\nnTabs=2\r\nstyle=3\r\n", incompatible},
        {"newer.tab", "[PVLTABS_CONTROL]\r\nPVLTABS=V2.2\r\nnTabs=2\r\n", incompatible},
        {"older.tab", "[PVLTABS_CONTROL]\r\nPVLTABS=V1.0\r\n", incompatible},
        {"long.tab", "[PVLTABS_CONTROL]\r\nPVLTABS=V2.1xxxxxxxxxxxxxxxxxxxxxxxxxxxxx\r\n", incompatible},
    };
    SetTabs(tabs2, {"keep", "these"});
    PvlTabs_SetToolTip(tabs2, 1, "tip");
    WIZARD_LAYOUT before;
    SetNewLayout(before);
    before.style = 21;
    before.TabsC = "mine";
    ApplyLayoutControlSettings(tabs2, before);
    PvlTabs_WindowProc(tabs2, WM_SETREDRAW, TRUE, 0);
    for (const Case &c : kCases) {
        std::string file = folder.file(c.name);
        if (c.content) WriteFileBytes(file, c.content);
        answerer.Clear();
        WIZARD_LAYOUT read = before;
        int cx = -5, cy = -5;
        bool threw = false;
        try {
            ReadTabFile(file.c_str(), read, tabs2, cx, cy);
        } catch (CUserException *e) {
            e->Delete();
            threw = true;
        }
        EXPECT_TRUE(threw) << c.name;
        char message[512];
        snprintf(message, sizeof(message), c.message, file.c_str());
        ASSERT_EQ(answerer.boxes.size(), 1u) << c.name;
        EXPECT_EQ(answerer.boxes[0].text, message);
        EXPECT_TRUE(answerer.boxes[0].stopIcon) << c.name;
        ASSERT_EQ(wizardtest::Prompts().size(), 1u);
        EXPECT_EQ(wizardtest::Prompts()[0].nType, static_cast<UINT>(MB_OK | MB_ICONSTOP));
        EXPECT_EQ(wizardtest::Prompts()[0].nIDHelp, 2100u);
        EXPECT_EQ(Describe(read), Describe(before)) << c.name;
        EXPECT_EQ(cx, -5);
        EXPECT_EQ(PvlTabs_GetTabCount(tabs2), 2) << c.name;
        EXPECT_EQ(Label(tabs2, 0), "keep");
        EXPECT_EQ(Tip(tabs2, 1), "tip");
        EXPECT_EQ(ControlSettings(tabs2), LayoutSettings(before));
        EXPECT_TRUE(PvlTabs_GetInstance(tabs2)->fRedraw) << c.name;
        if (c.content) EXPECT_EQ(FileBytes(file), c.content) << "the reader writes nothing";
        else EXPECT_FALSE(FileExists(file)) << "the reader creates nothing";
    }
}

// Texts that the first releases lost come back exactly as written, as labels, tooltips and names.
TEST_F(LayoutFile, HostileTextsRoundTrip) {
    const char *const kTexts[] = {
        "\"starts with a quote",
        "ends with a quote\"",
        "in\"side",
        "two\"\"quotes",
        "\"",
        "\"\"",
        "\"quoted\"",
        "two\r\nlines",
        "cr\ronly",
        "lf\nonly",
        "\r\n",
        "back\\slash",
        "C:\\new\\readme",
        "\\n\\r",
        "trailing\\",
        "break\\\nafter a backslash",
        "\\\\server\\share",
        "x\\\\n",
        "'single'",
        "  blanks  ",
        "=;[x]#",
        "tab\tchar",
        "\xE9\xFC\xA0\xFF",
        "",
    };
    std::vector<std::string> labels(std::begin(kTexts), std::end(kTexts));
    SetTabs(tabs, labels);
    for (int i = 0; i < static_cast<int>(labels.size()); i++) PvlTabs_SetToolTip(tabs, i, kTexts[i]);
    layout.TabsC = "\"\\n\r\n\"";
    layout.PageClass = "a\\nb";
    strcpy(layout.logFont.lfFaceName, "\"Face\\n\"");
    ASSERT_TRUE(Save(path, layout, 10, 10));
    EXPECT_EQ(FindSection(ReadRawFile(path), "Tab7")->keys[0], (RawKey{"Label", "\"two\\r\\nlines\""}))
        << "line breaks are escapes: one line per key";

    WIZARD_LAYOUT read;
    SetNewLayout(read);
    ASSERT_TRUE(Open(path, read));
    EXPECT_EQ(Describe(read), Describe(layout));
    ASSERT_EQ(PvlTabs_GetTabCount(tabs2), static_cast<int>(labels.size()));
    for (int i = 0; i < static_cast<int>(labels.size()); i++) {
        EXPECT_EQ(Label(tabs2, i), kTexts[i]) << "label " << i;
        EXPECT_EQ(Tip(tabs2, i), kTexts[i][0] ? kTexts[i] : "(none)") << "tip " << i;
    }
}

// The longest texts that fit come back whole; longer ones come back as their longest start that
// fits; 255-character texts full of escapes never overrun a buffer.
TEST_F(LayoutFile, LongTextsFitTheirBuffers) {
    struct Case {
        std::string text;
        size_t labelKept, tipKept, nameKept;
    };
    std::string escapes;
    while (escapes.size() < 255) escapes += "\"\r\n\\n";
    escapes.resize(255);
    std::string allBytes;
    for (int b = 1; b < 256; b++) allBytes += static_cast<char>(b);
    const Case kCases[] = {
        {std::string(77, 'L'), 77, 77, 77},          // a label of 77 fills its 80 bytes quoted
        {std::string(78, 'L'), 77, 78, 78},
        {std::string(157, 'T'), 77, 157, 157},       // the longest tooltip that fits
        {std::string(158, 'T'), 77, 157, 158},
        {std::string(253, 'N'), 77, 157, 253},       // the longest name that fits 256 bytes quoted
        {std::string(255, 'N'), 77, 157, 253},
        {std::string(76, 'L') + "\"", 76, 77, 77},   // the escape of the quote does not fit the label
        {escapes, 0, 0, 0},
        {allBytes, 0, 0, 0},
    };
    for (const Case &c : kCases) {
        SetTabs(tabs, {c.text});
        PvlTabs_SetToolTip(tabs, 0, c.text.c_str());
        layout.TabsID = c.text.c_str();
        ASSERT_TRUE(Save(path, layout));
        for (const RawSection &s : ReadRawFile(path))
            for (const RawKey &k : s.keys)
                EXPECT_LT(k.value.size(), k.key == "Label" ? 80u : k.key == "Tip" ? 160u : 256u) << k.key;
        WIZARD_LAYOUT read;
        SetNewLayout(read);
        ASSERT_TRUE(Open(path, read));
        std::string label = Label(tabs2, 0), tip = Tip(tabs2, 0), name = (LPCTSTR)read.TabsID;
        SCOPED_TRACE("text of " + std::to_string(c.text.size()) + " characters");
        EXPECT_EQ(c.text.compare(0, label.size(), label), 0);
        EXPECT_EQ(c.text.compare(0, tip.size(), tip), 0);
        EXPECT_EQ(c.text.compare(0, name.size(), name), 0);
        if (c.labelKept) {
            EXPECT_EQ(label.size(), c.labelKept);
            EXPECT_EQ(tip.size(), c.tipKept);
            EXPECT_EQ(name.size(), c.nameKept);
        } else {
            EXPECT_GT(tip.size(), 60u) << "cut much shorter than needed";
            EXPECT_GT(name.size(), 120u);
        }
    }
}

// A face name longer than a LOGFONT holds and names longer than 255 characters, as a hand-made
// file may have them, are cut.
TEST_F(LayoutFile, OverlongNamesAreCut) {
    WriteFileBytes(path, "[PVLTABS_CONTROL]\r\nPVLTABS=V2.1\r\nlfFaceName=\"" + std::string(200, 'F') +
                             "\"\r\nTabsC=" + std::string(600, 'C') + "\r\n");
    WIZARD_LAYOUT read;
    SetNewLayout(read);
    ASSERT_TRUE(Open(path, read));
    EXPECT_EQ(std::string(read.logFont.lfFaceName), std::string(31, 'F'));
    EXPECT_EQ(std::string((LPCTSTR)read.TabsC), std::string(255, 'C'));
}

// Saving a second layout into a file of the same name (created anew, as a save does) leaves
// nothing of the first: the file is the same as one written fresh.
TEST_F(LayoutFile, NoStaleKeySurvives) {
    SetTabs(tabs, {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"});
    SetTab(2, 5, PVLTABS_GRAPH_TOP, PVLTABS_GRAPH_ICON, g_hSampleIcon, FALSE, 3);
    WIZARD_LAYOUT busy = layout;
    busy.style = 21;
    busy.colors.colorBg = 77;
    busy.TabsC = "other";
    ASSERT_TRUE(Save(path, busy, 300, 200));
    WIZARD_LAYOUT read;
    SetNewLayout(read);
    ASSERT_TRUE(Open(path, read));   // the profile cache now knows the first file

    SetTabs(tabs, {"x", "y", "z"});
    ASSERT_TRUE(Save(path, layout));
    std::string fresh = folder.file("fresh.tab");
    ASSERT_TRUE(Save(fresh, layout));
    EXPECT_EQ(FileBytes(path), FileBytes(fresh));
    EXPECT_EQ(Keys(ReadRawFile(path), "PVLTABS_CONTROL"),
              (std::vector<RawKey>{{"PVLTABS", "V2.1"}, {"nTabs", "3"}, {"fToolTips", "1"}, {"fWin16", "0"}}));
}

// A write that fails shows the save message once, throws, and leaves no file of its own:
// a file it cannot create stays absent, a read-only file stays as it was.
TEST_F(LayoutFile, FailedWriteShowsTheMessageAndLeavesNoFile) {
    SetTabs(tabs, {"a", "b"});
    std::string noFolder = folder.file("missing\\layout.tab");
    std::string isFolder = folder.file("folder.tab");
    ASSERT_TRUE(CreateDirectoryA(isFolder.c_str(), nullptr));
    // A file another program holds open without sharing it, and a read-only file (which the
    // writer refuses itself: a program of the administrator may write it all the same under Wine).
    std::string locked = folder.file("locked.tab");
    WriteFileBytes(locked, "[Old]\r\nkey=1\r\n");
    HANDLE lock = CreateFileA(locked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    std::string readOnly = folder.file("readonly.tab");
    WriteFileBytes(readOnly, "[Old]\r\nkey=2\r\n");
    ASSERT_TRUE(SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_READONLY));
    std::vector<std::string> targets = {noFolder, isFolder, locked, readOnly};

    for (const std::string &target : targets) {
        answerer.Clear();
        bool threw = false;
        try {
            WriteTabFile(target.c_str(), layout, tabs, 10, 10);
        } catch (CUserException *e) {
            e->Delete();
            threw = true;
        }
        EXPECT_TRUE(threw) << target;
        ASSERT_EQ(answerer.boxes.size(), 1u) << target;
        EXPECT_EQ(answerer.boxes[0].text, "Can't save file " + target + ".");
        EXPECT_TRUE(answerer.boxes[0].stopIcon);
        ASSERT_EQ(wizardtest::Prompts().size(), 1u);
        EXPECT_EQ(wizardtest::Prompts()[0].nType, static_cast<UINT>(MB_OK | MB_ICONSTOP));
        EXPECT_EQ(wizardtest::Prompts()[0].nIDHelp, 2101u);
    }
    EXPECT_FALSE(FileExists(noFolder));
    EXPECT_EQ(GetFileAttributesA(isFolder.c_str()) & FILE_ATTRIBUTE_DIRECTORY, (DWORD)FILE_ATTRIBUTE_DIRECTORY);
    CloseHandle(lock);
    EXPECT_EQ(FileBytes(locked), "[Old]\r\nkey=1\r\n") << "a file the writer could not open is not its own";
    EXPECT_EQ(FileBytes(readOnly), "[Old]\r\nkey=2\r\n");
    EXPECT_EQ(GetFileAttributesA(readOnly.c_str()) & FILE_ATTRIBUTE_READONLY, (DWORD)FILE_ATTRIBUTE_READONLY);
}

// A write that fails part way (a full disk) leaves the file it was to replace byte for byte,
// and nothing of its own beside it.
TEST_F(LayoutFile, AWriteThatFailsPartWayLeavesTheOldFile) {
    SetTabs(tabs, {"a", "b"});
    ASSERT_TRUE(Save(path, layout, 10, 10));
    const std::string old = FileBytes(path);
    struct Failing {
        static BOOL WINAPI Write(HANDLE file, LPCVOID data, DWORD size, LPDWORD written, LPOVERLAPPED overlapped) {
            WriteFile(file, data, size / 2, written, overlapped);
            SetLastError(ERROR_DISK_FULL);
            return FALSE;
        }
    };
    {
        pvltest::ScopedValue<decltype(g_pfnProfileWriteFile)> failing(g_pfnProfileWriteFile, Failing::Write);
        SetTabs(tabs, {"a", "b", "c"});
        EXPECT_FALSE(Save(path, layout, 20, 20));
    }
    ASSERT_EQ(answerer.boxes.size(), 1u);
    EXPECT_EQ(answerer.boxes[0].text, "Can't save file " + path + ".");
    EXPECT_EQ(FileBytes(path), old);
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA(folder.file("*.tmp").c_str(), &found);
    EXPECT_EQ(find, INVALID_HANDLE_VALUE) << found.cFileName;
    if (find != INVALID_HANDLE_VALUE) FindClose(find);
}

// A file another program reads for a moment (a viewer, a virus scanner; here a reader that even
// shares it for deleting) is replaced once it is let go: the save waits for it instead of
// failing. (One held for good still fails the save: FailedWriteShowsTheMessageAndLeavesNoFile.)
TEST_F(LayoutFile, AFileReadForAMomentIsReplacedWhenLetGo) {
    SetTabs(tabs, {"a", "b"});
    ASSERT_TRUE(Save(path, layout, 10, 10));
    HANDLE reader = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    // The reader lets go once the save has written its text beside the file and closed it: the
    // save is then replacing the file that the reader still holds. The save's file is there
    // empty before the save opens it (its name is taken by making it): a look into it then
    // would hold it against the save's own writing, so it waits for the text.
    const std::string pattern = folder.file("*.tmp"), dir = folder.file("");
    std::atomic<bool> ended(false);   // the save, which may not need the reader to let go
    std::thread letGo([reader, pattern, dir, &ended] {
        auto writtenAndClosed = [&] {
            WIN32_FIND_DATAA found;
            HANDLE find = FindFirstFileA(pattern.c_str(), &found);
            if (find == INVALID_HANDLE_VALUE) return false;
            FindClose(find);
            if (found.nFileSizeLow == 0) return false;
            HANDLE temp = CreateFileA((dir + found.cFileName).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0,
                                      nullptr);
            if (temp == INVALID_HANDLE_VALUE) return false;
            CloseHandle(temp);
            return true;
        };
        for (DWORD start = GetTickCount(); !ended && !writtenAndClosed() && GetTickCount() - start < 60000;)
            Sleep(1);
        CloseHandle(reader);
    });
    SetTabs(tabs, {"a", "b", "c"});
    const bool saved = Save(path, layout, 20, 20);
    ended = true;
    letGo.join();
    EXPECT_TRUE(saved);
    EXPECT_TRUE(answerer.boxes.empty()) << answerer.boxes[0].text;
    EXPECT_NE(FileBytes(path).find("nTabs=3"), std::string::npos) << FileBytes(path);
}

// A layout is read a section at a time; its values must read as the profile functions read
// single keys (TabFileGetInt, TabFileGetLong, TabFileGetString), whatever the file holds.
TEST_F(LayoutFile, SectionValuesReadAsSingleKeys) {
    const char *const kValues[] = {"12", "  -7", "+5", "1x", "0x10", "--1", "4294967297", "-2147483649",
                                   "\"42\"", "'9'", "\"", "''", "", "abc", "99999999999999999999",
                                   "\"a\"\"b\"", "\"\"\"lead", "C:\\\\new", "\"x\" y", "0x1fZ", "-0X10", "0b101",
                                   "0o17", "0o9", "\t 8"};
    for (const char *value : kValues) {
        std::string v = value;
        WriteFileBytes(path, "[PVLTABS_CONTROL]\r\nPVLTABS=V2.1\r\nnTabs=0\r\nfWin16=" + v +
                                 "\r\ncolorBg=" + v + "\r\nTabsC=" + v + "\r\ncxSample=" + v + "\r\n");
        WIZARD_LAYOUT read;
        SetNewLayout(read);
        int cx = 0, cy = 0;
        ASSERT_TRUE(Open(path, read, tabs2, &cx, &cy)) << value;
        const char *p = path.c_str();
        EXPECT_EQ(read.fWin16, TabFileGetInt(p, "PVLTABS_CONTROL", "fWin16", 0)) << value;
        EXPECT_EQ(cx, TabFileGetInt(p, "PVLTABS_CONTROL", "cxSample", -1)) << value;
        EXPECT_EQ(static_cast<long>(read.colors.colorBg), TabFileGetLong(p, "PVLTABS_CONTROL", "colorBg", -1)) << value;
        char raw[TABFILE_CBNAME], text[TABFILE_CBNAME];
        TabFileGetString(p, "PVLTABS_CONTROL", "TabsC", "hwndTab", raw, sizeof(raw));
        UnquoteString(raw, text, sizeof(text));
        EXPECT_STREQ((LPCTSTR)read.TabsC, text) << value;
    }
}

// The single-key writers leave out a value equal to its default and report a failed write.
TEST_F(LayoutFile, SingleKeyWriters) {
    const char *p = path.c_str();
    TabFileWriteString(p, "S", "text", "\"x\"", "\"\"");
    TabFileWriteLong(p, "S", "number", 0, 5);
    TabFileWriteLong(p, "S", "same", 3, 3);
    EXPECT_EQ(ReadRawFile(path)[0].keys, (std::vector<RawKey>{{"text", "\"x\""}, {"number", "5"}}));
    TabFileWriteString(p, "S", "text", "\"\"", "\"\"");
    TabFileWriteLong(p, "S", "number", 0, 0);
    EXPECT_TRUE(ReadRawFile(path)[0].keys.empty()) << "written defaults remove their keys";
    EXPECT_TRUE(answerer.boxes.empty());

    std::string bad = folder.file("missing\\x.tab");
    bool threw = false;
    try {
        TabFileWriteLong(bad.c_str(), "S", "number", 0, 5);
    } catch (CUserException *e) {
        e->Delete();
        threw = true;
    }
    EXPECT_TRUE(threw);
    ASSERT_EQ(answerer.boxes.size(), 1u);
    EXPECT_EQ(answerer.boxes[0].text, "Can't save file " + bad + ".");
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, bad.c_str());
}

// Discarding flushes what the profile cache holds of the file before deleting it, so that
// nothing of it comes back from the cache afterwards.
TEST_F(LayoutFile, DiscardFlushesAndDeletes) {
    ASSERT_TRUE(WritePrivateProfileStringA("PVLTABS_CONTROL", "PVLTABS", "V2.1", path.c_str()));
    ASSERT_TRUE(FileExists(path));
    TabFileDiscard(path.c_str());
    EXPECT_FALSE(FileExists(path));
    char value[20];
    TabFileGetString(path.c_str(), "PVLTABS_CONTROL", "PVLTABS", "", value, sizeof(value));
    EXPECT_STREQ(value, "");
}

// The copy of the record's settings into a control: the fourteen settings and the three 16-bit
// flags; the control's scroll bitmap, frame, font and colours stay; redraw stays off; a value
// the control would refuse beside the others is dropped alone.
TEST_F(LayoutFile, ApplyCopiesTheSettingsAndKeepsTheRest) {
    SetTabs(tabs2, {"a", "b"});
    HBITMAP buttons = CreateBitmap(20, 10, 1, 32, nullptr);
    PVLTABS_CONTROL info = {};
    PvlTabs_GetControlInfo(tabs2, &info);
    info.hButtonBitmap = buttons;
    info.hwndFrame = parent->hwnd();
    ASSERT_TRUE(PvlTabs_SetControlInfo(tabs2, &info));
    PVLTABS_COLORS colors = {1, 2, 3, 4, 5, 6};
    PvlTabs_SetCtlColors(tabs2, &colors);
    HFONT font = static_cast<HFONT>(GetStockObject(ANSI_FIXED_FONT));
    SendMessageA(tabs2, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);

    WIZARD_LAYOUT l = layout;
    l.style = 21;
    l.fScrollable = TRUE;
    l.fCondScrollButtons = TRUE;
    l.fDropText = TRUE;
    l.fToolTips = FALSE;
    l.fBoldFont = TRUE;
    l.colors.colorBg = 255;
    ApplyLayoutControlSettings(tabs2, l);
    EXPECT_FALSE(PvlTabs_GetInstance(tabs2)->fRedraw);
    EXPECT_EQ(PvlTabs_GetInstance(tabs2)->nVersion, PVLTABS_2_1);
    PvlTabs_WindowProc(tabs2, WM_SETREDRAW, TRUE, 0);
    EXPECT_EQ(ControlSettings(tabs2), LayoutSettings(l));
    PVLTABS_CONTROL now = {};
    PvlTabs_GetControlInfo(tabs2, &now);
    EXPECT_EQ(now.hButtonBitmap, buttons);
    EXPECT_EQ(now.hwndFrame, parent->hwnd());
    PVLTABS_COLORS nowColors = {};
    PvlTabs_GetCtlColors(tabs2, &nowColors);
    EXPECT_EQ(memcmp(&nowColors, &colors, sizeof(colors)), 0);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(tabs2, WM_GETFONT, 0, 0)), font);

    // A value that does not fit the others is dropped on its own (nothing of what the control
    // showed before comes back in its place); every other value is shown, and reading the
    // control back tells that the record asked for something else.
    struct Drop {
        const char *name;
        void (*make)(WIZARD_LAYOUT &);     // from l
        void (*shown)(WIZARD_LAYOUT &);    // what the control then shows, from the same
    };
    const Drop drops[] = {
        {"three rows for two tabs", [](WIZARD_LAYOUT &w) { w.nRows = 3; w.fScrollable = w.fCondScrollButtons = FALSE; },
         [](WIZARD_LAYOUT &w) { w.nRows = 2; }},
        {"a style that does not exist", [](WIZARD_LAYOUT &w) { w.style = 99; },
         [](WIZARD_LAYOUT &w) { w.style = PVLTABSSTYLE_STANDARD; }},
        {"conditional buttons without scrolling", [](WIZARD_LAYOUT &w) { w.fScrollable = FALSE; },
         [](WIZARD_LAYOUT &w) { w.fCondScrollButtons = FALSE; }},
        {"scrolling and a client area in a style that has neither", [](WIZARD_LAYOUT &w) { w.style = PVLTABSSTYLE_STANDARD_II; },
         [](WIZARD_LAYOUT &w) { w.fScrollable = w.fCondScrollButtons = w.fClientArea = FALSE; }},
        {"tabs per row without fixed widths", [](WIZARD_LAYOUT &w) { w.nRowTabs = 3; },
         [](WIZARD_LAYOUT &w) { w.nRowTabs = 0; }},
        {"hidden and conditional buttons at once", [](WIZARD_LAYOUT &w) { w.fHideScrollButtons = TRUE; },
         [](WIZARD_LAYOUT &w) { w.fCondScrollButtons = FALSE; }},
    };
    for (const Drop &d : drops) {
        // Shown first: a layout that differs from l in every value that can differ.
        WIZARD_LAYOUT other = layout;
        other.style = PVLTABSSTYLE_MODERN_I_LEFT_V;
        other.fMultiline = other.fDialog = other.fTextOnly = FALSE;
        other.fToolTips = TRUE;
        ApplyLayoutControlSettings(tabs2, other);
        PvlTabs_WindowProc(tabs2, WM_SETREDRAW, TRUE, 0);

        WIZARD_LAYOUT bad = l, shown = l;
        d.make(bad);
        d.make(shown);
        d.shown(shown);
        ApplyLayoutControlSettings(tabs2, bad);
        PvlTabs_WindowProc(tabs2, WM_SETREDRAW, TRUE, 0);
        EXPECT_EQ(ControlSettings(tabs2), LayoutSettings(shown)) << d.name;
        EXPECT_TRUE(ReadLayoutControlSettings(tabs2, bad)) << d.name;
        EXPECT_EQ(LayoutSettings(bad), LayoutSettings(shown)) << d.name;
        EXPECT_FALSE(ReadLayoutControlSettings(tabs2, bad)) << d.name;
    }
    DestroyWindow(tabs2);
    DeleteObject(buttons);
}

// Opening and saving a layout of 128 tabs: the times go to the test log (no timed assertion).
TEST_F(LayoutFile, SpeedOf128Tabs) {
    PvlTabs_DeleteAllTabs(tabs);
    for (int i = 0; i < PVLTABS_MAXTABS; i++) {
        char text[64];
        wsprintfA(text, "Tab &%d", i);
        PvlTabs_AddTab(tabs, text);
        wsprintfA(text, "The \"tooltip\" of tab %d\r\nsecond line", i);
        PvlTabs_SetToolTip(tabs, i, text);
        SetTab(i, i % 3 ? PVLTABS_NOCOLOR : RGB(i, 0, 0), 0, 0, nullptr, i % 5 != 0, 0);
    }
    layout.fMultiline = TRUE;
    using Clock = std::chrono::steady_clock;
    auto t0 = Clock::now();
    ASSERT_TRUE(Save(path, layout, 400, 300));
    auto t1 = Clock::now();
    WIZARD_LAYOUT read;
    SetNewLayout(read);
    ASSERT_TRUE(Open(path, read));
    auto t2 = Clock::now();
    ASSERT_EQ(PvlTabs_GetTabCount(tabs2), PVLTABS_MAXTABS);
    EXPECT_EQ(Tip(tabs2, 127), Tip(tabs, 127));
    auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    printf("[ timing ] 128-tab layout: save %.1f ms, open %.1f ms (%zu bytes)\n", ms(t1 - t0), ms(t2 - t1),
           FileBytes(path).size());
    RecordProperty("save_ms", static_cast<int>(ms(t1 - t0)));
    RecordProperty("open_ms", static_cast<int>(ms(t2 - t1)));
}

}  // namespace
