// The emitter's rules and the generated texts' shape: placeholders, the comment column,
// value formatting, line ends, string escapes, the conditional blocks and whole texts of the largest layouts.
#include <gtest/gtest.h>
#include "gencase.h"
#include <string>
#include <vector>

const WIZARD_LAYOUT* EdViewLayout() { return NULL; }
HWND EdViewSampleTabs() { return NULL; }

namespace {

// An emitter in the middle of a run over a layout, whose text the test reads back.
class EmitterTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetNewLayout(layout);
        view = new CCEdView;
        ASSERT_TRUE(view->BeginOutput());
        view->m_pLayout = &layout;
    }
    void TearDown() override {
        view->EndOutput();
        delete view;
    }
    std::string Text() const { return view->m_pOutBuffer; }
    void Restart() {
        view->EndOutput();
        ASSERT_TRUE(view->BeginOutput());
    }
    WIZARD_LAYOUT layout;
    CCEdView* view;
};

TEST_F(EmitterTest, PlaceholdersAreReplacedByTheDocumentNames) {
    layout.TabsC = "hTabs";
    layout.TabsCPP = "m_Tabs";
    layout.PageBaseClass = "CFormView";
    struct { const char* in; const char* out; } rows[] = {
        { "HWND $$hwndTab;", "HWND hTabs;" },
        { "$$m_Tab.Create", "m_Tabs.Create" },
        { "#define $$IDC_TAB 100", "#define IDC_TAB 100" },
        { "class $$CSheetClass : public $$CSheetBaseClass", "class CPvlTabsDialog : public CDialog" },
        { "$$CPageClass/$$CPageBaseClass", "CPvlTabsPage/CFormView" },
        // The character after a replacement is never the start of another name.
        { "$$m_Tab$$IDC_TAB", "m_Tabs$$IDC_TAB" },
        // An unknown name loses its "$$" only.
        { "a$$unknown", "aunknown" },
        { "cost $", "cost $" },
        { "end$$", "end" },
        { "$$hwndTabs", "hTabss" },
    };
    for (auto& row : rows) {
        Restart();
        view->Emit(row.in);
        EXPECT_EQ(row.out, Text()) << row.in;
    }
}

TEST_F(EmitterTest, CommentsStartAtColumn41) {
    struct { int textLength; std::string expected; } rows[] = {
        { 0, std::string(41, ' ') + "/* c */\r\n" },
        { 10, std::string(10, 'x') + std::string(31, ' ') + "/* c */\r\n" },
        { 40, std::string(40, 'x') + " /* c */\r\n" },
        { 41, std::string(41, 'x') + "/* c */\r\n" },
        { 45, std::string(45, 'x') + "\r\n" + std::string(41, ' ') + "/* c */\r\n" },
    };
    for (auto& row : rows) {
        Restart();
        view->EmitWithComment(std::string(row.textLength, 'x').c_str(), "/* c */");
        EXPECT_EQ(row.expected, Text()) << row.textLength;
    }
    // A CR LF pair resets the column only when it arrives whole; a lone CR or LF is a column.
    Restart();
    view->AppendText("ab\r\ncd", 6);
    EXPECT_EQ(2, view->m_nOutColumn);
    Restart();
    view->AppendText("ab\r", 3);
    view->AppendText("\ncd", 3);
    EXPECT_EQ(6, view->m_nOutColumn);
    Restart();
    view->AppendText("abcdef", 3);
    EXPECT_EQ("abc", Text());
}

TEST_F(EmitterTest, ValuesAreFormatted) {
    struct { COLORREF color; BOOL fComma; const char* out; } colors[] = {
        { RGB(64, 128, 255), FALSE, "RGB(64,128,255)" },
        { PVLTABS_NOCOLOR, TRUE, "PVLTABS_NOCOLOR, " },
        { 0x12345678, FALSE, "RGB(120,86,52)" },   // the high byte is not shown
        { 0, TRUE, "RGB(0,0,0), " },
    };
    for (auto& row : colors) {
        Restart();
        view->EmitColor(row.color, row.fComma);
        EXPECT_EQ(row.out, Text());
    }
    const char* names[] = { "PVLTABS_GRAPH_NONE", "PVLTABS_LEFTVALIGN", "PVLTABS_RIGHTVALIGN",
                            "PVLTABS_GRAPH_LEFTVALIGN", "PVLTABS_GRAPH_RIGHTVALIGN", "PVLTABS_GRAPH_TOP",
                            "PVLTABS_GRAPH_BOTTOM", "PVLTABS_GRAPH_LEFT", "PVLTABS_GRAPH_RIGHT" };
    for (int location = -2; location <= 12; location++) {
        Restart();
        view->EmitGraphicLocation(location);
        EXPECT_EQ(location >= 0 && location <= 8 ? names[location] : "PVLTABS_GRAPH_LEFT", Text()) << location;
    }
    Restart();
    view->EmitBool(TRUE);
    view->EmitBool(FALSE);
    view->EmitBool(7);
    EXPECT_EQ("TRUE, FALSE, TRUE, ", Text());
}

TEST_F(EmitterTest, StringsAreWrittenSoThatTheCompiledStringEqualsThem) {
    layout.TabsCPP = "m_Tabs";
    struct { const char* in; const char* literal; const char* comment; } rows[] = {
        { "Fifth\r\n(Last)", "Fifth\\r\\n(Last)", "Fifth\\r\\n(Last)" },
        { "Say \"hi\"", "Say \\\"hi\\\"", "Say \\\"hi\\\"" },
        { "C:\\dir\\", "C:\\\\dir\\\\", "C:\\\\dir\\\\" },
        { "a */ b", "a */ b", "a *\\/ b" },
        // A comment opened inside the comment: gcc -Wcomment.
        { "a /* b", "a /* b", "a /\\* b" },
        { "*/*/", "*/*/", "*\\/\\*\\/" },
        { "$$m_Tab $$", "$$m_Tab $$", "$$m_Tab $$" },
        { "What??!", "What?\\?!", "What?\\?!" },
        { "tab\there", "tab\\there", "tab\\there" },
        { "Caf\xe9\x01" "7", "Caf\\351\\0017", "Caf\\351\\0017" },
    };
    for (auto& row : rows) {
        Restart();
        view->EmitString(row.in);
        EXPECT_EQ(row.literal, Text()) << row.in;
        Restart();
        view->EmitString(row.in, TRUE);
        EXPECT_EQ(row.comment, Text()) << row.in;
    }
}

// A sample control with the given labels under a hidden parent.
class GeneratedTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetNewLayout(layout);
        GenCase c = { "t", TRUE, TRUE, TRUE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE };
        hwndSample = CreateCaseSample(c, layout);
        PvlTabs_DeleteAllTabs(hwndSample);
    }
    void TearDown() override { DestroyCaseSample(hwndSample); }
    template <class View> std::string Generate() {
        View* view = new View;
        CString text;
        EXPECT_TRUE(view->GenerateText(layout, hwndSample, text));
        delete view;
        return (LPCSTR)text;
    }
    std::vector<std::string> AllTexts() {
        return { Generate<CCEdView>(), Generate<CMFCEdView>(), Generate<COWLEdView>() };
    }
    WIZARD_LAYOUT layout;
    HWND hwndSample;
};

TEST_F(GeneratedTextTest, EveryLineEndsWithCrLfAndNoTabIsWritten) {
    PvlTabs_AddTab(hwndSample, "Tab\there\r\nnext");
    PvlTabs_SetToolTip(hwndSample, 0, "tip\twith\ttabs\n");
    layout.fDialogResource = FALSE;
    layout.fTabbedDialog = FALSE;
    for (const std::string& text : AllTexts()) {
        ASSERT_GE(text.size(), 2u);
        EXPECT_EQ("\r\n", text.substr(text.size() - 2));
        EXPECT_EQ(std::string::npos, text.find('\t'));
        for (size_t i = 0; i < text.size(); i++) {
            if (text[i] == '\r')
                ASSERT_EQ('\n', text[i + 1]) << i;
            if (text[i] == '\n')
                ASSERT_EQ('\r', text[i - 1]) << i;
        }
        // Every line of a box, between its two rule lines, is 82 characters wide.
        std::vector<std::string> lines;
        for (size_t pos = 0, end; pos < text.size(); pos = end + 2) {
            end = text.find("\r\n", pos);
            lines.push_back(text.substr(pos, end - pos));
        }
        const std::string rule = "/*" + std::string(78, '-') + "*/";
        int boxes = 0;
        for (size_t i = 0; i < lines.size(); i++) {
            if (lines[i] != rule)
                continue;
            size_t j = i + 1;
            while (j < lines.size() && lines[j] != rule && lines[j].compare(0, 3, "/* ") == 0)
                j++;
            if (j == i + 1 || j == lines.size() || lines[j] != rule)
                continue;
            for (size_t k = i + 1; k < j; k++)
                EXPECT_EQ(82u, lines[k].size()) << lines[k];
            boxes++;
            i = j;
        }
        EXPECT_GE(boxes, 6);
    }
}

// A commented line as the generators write it: the comment at column 41.
static std::string Commented(const std::string& text, const std::string& comment) {
    return text + std::string(41 - text.size(), ' ') + comment + "\r\n";
}

TEST_F(GeneratedTextTest, ColourBlockOnlyForSetColours) {
    for (const std::string& text : AllTexts())
        EXPECT_EQ(std::string::npos, text.find("Change the default colors"));
    layout.colors.color3 = RGB(1, 2, 3);
    std::string c = Generate<CCEdView>();
    EXPECT_NE(std::string::npos, c.find(Commented("        Colors.color3 = RGB(1,2,3);", "/* Usually used for highlight lines */")));
    EXPECT_EQ(std::string::npos, c.find("Colors.colorBg"));
    std::string mfc = Generate<CMFCEdView>();
    EXPECT_NE(std::string::npos, mfc.find(Commented("        Colors.color3 = RGB(1,2,3);", "// Usually used for highlight lines")));
    EXPECT_NE(std::string::npos, mfc.find(Commented("        m_Tab.GetCtlColors(&Colors);", "// Get current color settings")));
}

TEST_F(GeneratedTextTest, FontBlockOnlyForAnotherFont) {
    for (const std::string& text : AllTexts()) {
        EXPECT_EQ(std::string::npos, text.find("CreateFont"));
        EXPECT_EQ(std::string::npos, text.find("TFont("));
    }
    // The default face and height, but bold: not the default font.
    layout.logFont.lfWeight = FW_BOLD;
    std::string c = Generate<CCEdView>();
    EXPECT_NE(std::string::npos,
              c.find("    m_hFont = CreateFont(-height, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, TEXT(\"MS Sans Serif\"));\r\n"));
    EXPECT_NE(std::string::npos, c.find("    height = MulDiv(8, GetDeviceCaps(hDC, LOGPIXELSY), 72);\r\n"));
    EXPECT_NE(std::string::npos, Generate<CMFCEdView>().find("    CFont m_Font;                        // Tab control font\r\n"));
    EXPECT_NE(std::string::npos, Generate<COWLEdView>().find("    m_pFont = new TFont(-height, 0, 0, 0, FW_BOLD,"));
}

TEST_F(GeneratedTextTest, TabsGiveInitialisersAndLines) {
    std::string none = Generate<CCEdView>();
    EXPECT_EQ(std::string::npos, none.find("static const PVLTABS_TAB"));
    EXPECT_EQ(std::string::npos, none.find("Replace \"Page_callback\""));
    EXPECT_NE(std::string::npos, none.find("static const PVLTABS_CONTROL CtlInit = {\r\n"));

    PvlTabs_AddTab(hwndSample, "&One");
    PvlTabs_AddTab(hwndSample, "Two");
    PVLTABS_TAB tab;
    memset(&tab, 0, sizeof tab);
    PvlTabs_GetTabInfo(hwndSample, 1, &tab);
    tab.graph.location = PVLTABS_LEFTVALIGN;   // text alignment only: no graphic
    PvlTabs_SetTabInfo(hwndSample, 1, &tab);
    std::string c = Generate<CCEdView>();
    EXPECT_NE(std::string::npos, c.find("static const PVLTABS_TAB Tab0 = {   /*&One */\r\n"
                                        "    PVLTABS_NOCOLOR, PVLTABS_NOCOLOR,    /* background, foreground color */\r\n"));
    EXPECT_NE(std::string::npos, c.find("    { PVLTABS_LEFTVALIGN, 0 },           /* Bitmap, Icon */\r\n"));
    EXPECT_NE(std::string::npos, c.find("    PvlTabs_SetTabInfo(hwndTab, index, &Tab1);\r\n"));
    EXPECT_NE(std::string::npos, c.find("Replace \"Page_callback\""));
    for (const std::string& text : AllTexts()) {
        EXPECT_EQ(std::string::npos, text.find("m_hSampleIcon"));
        EXPECT_EQ(std::string::npos, text.find("SampleBitmap"));
        EXPECT_EQ(std::string::npos, text.find("    Tab = Tab"));
    }
}

static int Count(const std::string& text, const char* what) {
    int n = 0;
    for (size_t pos = 0; (pos = text.find(what, pos)) != std::string::npos; pos++)
        n++;
    return n;
}

// The most tabs, with texts that need escaping at every character: each text is whole, far
// beyond the buffer's first size. The part after the tabs is the same as with one tab, and
// every tab has its lines.
TEST_F(GeneratedTextTest, TextsOfTheLargestLayoutsAreWhole) {
    std::string everyByteEscaped(79, '"');
    for (size_t i = 0; i < everyByteEscaped.size(); i += 2)
        everyByteEscaped[i] = '\xe9';
    struct { const char* name; std::string (*label)(int, const std::string&); std::string (*tip)(int, const std::string&); } rows[] = {
        { "the wizard's longest hostile texts", [](int i, const std::string&) { return FullCaseText(i, 39, FALSE); },
          [](int i, const std::string&) { return FullCaseText(i, 79, TRUE); } },
        { "79 characters, every one escaped", [](int, const std::string& t) { return t; },
          [](int, const std::string& t) { return t; } },
    };
    for (const auto& row : rows) {
        PvlTabs_DeleteAllTabs(hwndSample);
        PvlTabs_AddTab(hwndSample, "One");
        std::vector<std::string> small = AllTexts();
        PvlTabs_DeleteAllTabs(hwndSample);
        for (int i = 0; i < PVLTABS_MAXTABS; i++) {
            int index = PvlTabs_AddTab(hwndSample, row.label(i, everyByteEscaped).c_str());
            PvlTabs_SetToolTip(hwndSample, index, row.tip(i, everyByteEscaped).c_str());
        }
        ASSERT_EQ(PVLTABS_MAXTABS, PvlTabs_GetTabCount(hwndSample));
        std::vector<std::string> texts = AllTexts();
        for (size_t k = 0; k < texts.size(); k++) {
            const std::string& text = texts[k];
            EXPECT_GT(text.size(), (size_t)EDVIEW_OUTBUFFER) << row.name << " " << k;
            size_t tail = text.rfind("SetControlInfo(");
            size_t smallTail = small[k].rfind("SetControlInfo(");
            ASSERT_NE(std::string::npos, tail) << row.name << " " << k;
            ASSERT_NE(std::string::npos, smallTail);
            EXPECT_EQ(small[k].substr(smallTail), text.substr(tail)) << row.name << " " << k;
            // One add-tab line and one tooltip line more for each further tab.
            EXPECT_EQ(PVLTABS_MAXTABS - 1, Count(text, "AddTab(") - Count(small[k], "AddTab(")) << row.name << " " << k;
            EXPECT_EQ(PVLTABS_MAXTABS, Count(text, "SetToolTip(") - Count(small[k], "SetToolTip(")) << row.name << " " << k;
            EXPECT_NE(std::string::npos, text.find("static const PVLTABS_TAB Tab127 = {")) << row.name << " " << k;
        }
    }
}

}  // namespace
