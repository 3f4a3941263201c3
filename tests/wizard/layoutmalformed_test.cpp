// Malformed layout files: garbage, huge and negative counts, missing sections, values that are no
// numbers, overlong lines, values the control refuses, and a randomized run over generated bad
// files. Every file either gets one of the reader's two messages or gives a sane layout.
#include "tests/wizard/wizardtest.h"

#include <chrono>
#include <random>

using wizardtest::LayoutTest;
using wizardtest::WriteFileBytes;

namespace {

const char kNotTabs[] = "does not contain tab definitions.";
const char kIncompatible[] = "was created by an incompatible PvlTabs release.";

class Malformed : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        path = folder.file("bad.tab");
    }

    // Opens the file; returns "" for a layout that was read, else the message shown. A layout
    // that was read must be sane: the control takes every file (a value it would refuse is
    // dropped alone), and the record read back from it, as the document reads it, holds what
    // it shows, a real style, at most 128 tabs, names and face name within their limits.
    std::string OpenChecked(const std::string &content) {
        WriteFileBytes(path, content);
        WIZARD_LAYOUT layout;
        SetNewLayout(layout);
        answerer.Clear();
        if (!Open(path, layout)) {
            EXPECT_EQ(answerer.boxes.size(), 1u);
            return answerer.boxes.empty() ? "(no message)" : answerer.boxes[0].text;
        }
        EXPECT_TRUE(answerer.boxes.empty());
        ReadLayoutControlSettings(tabs2, layout);
        PVLTABS_CONTROL c = {};
        EXPECT_TRUE(PvlTabs_GetControlInfo(tabs2, &c));
        EXPECT_EQ(layout.style, c.style & 0xFF);
        EXPECT_GE(layout.style, 0);
        EXPECT_LE(layout.style, 24);
        EXPECT_EQ(layout.nRows, c.nRows);
        EXPECT_GE(layout.nRows, 1);
        EXPECT_LE(layout.nRows, PVLTABS_MAXROWS);
        EXPECT_EQ(layout.fScrollable, c.fScrollable);
        EXPECT_EQ(layout.fCondScrollButtons, (SHORT)c.fCondScrollButtons);
        EXPECT_LE(PvlTabs_GetTabCount(tabs2), PVLTABS_MAXTABS);
        for (const CString *name : {&layout.TabsC, &layout.PageBaseClass}) EXPECT_LE(name->GetLength(), 255);
        EXPECT_LT(strlen(layout.logFont.lfFaceName), static_cast<size_t>(LF_FACESIZE));
        return "";
    }

    std::string path;
};

const std::string kHeader = "[PVLTABS_CONTROL]\r\nPVLTABS=V2.1\r\n";

TEST_F(Malformed, GarbageGivesTheMessage) {
    std::mt19937 random(7);
    std::string garbage;
    for (int i = 0; i < 8192; i++) garbage += static_cast<char>(random() & 0xFF);
    std::string shown = OpenChecked(garbage);
    EXPECT_NE(shown.find(kNotTabs), std::string::npos) << shown;
    // The same garbage after a good version line: a sane layout.
    EXPECT_EQ(OpenChecked(kHeader + garbage), "");
    // Garbage inside the version line.
    shown = OpenChecked("[PVLTABS_CONTROL]\r\nPVLTABS=" + garbage.substr(0, 300) + "\r\n");
    EXPECT_TRUE(shown.find(kIncompatible) != std::string::npos || shown.find(kNotTabs) != std::string::npos)
        << shown;
}

// Counts: whatever nTabs says, reading ends at 128 tabs, at once for a huge count.
TEST_F(Malformed, TabCounts) {
    struct Case {
        std::string extra;
        int tabs;
    };
    std::string many;
    for (int i = 0; i < 200; i++) many += "[Tab" + std::to_string(i) + "]\r\nLabel=\"" + std::to_string(i) + "\"\r\n";
    const Case kCases[] = {
        {"nTabs=2147483647\r\n", PVLTABS_MAXTABS},
        {"nTabs=4294967295\r\n", -1},   // whatever the conversion gives, at most 128
        {"nTabs=-5\r\n", 0},
        {"nTabs=0\r\n", 0},
        {"nTabs=99999999999999999999\r\n" + many, -1},   // whatever the conversion gives, at most 128
        {"nTabs=1000\r\n" + many, PVLTABS_MAXTABS},
        {"nTabs=3\r\n", 3},                // sections missing: empty tabs
        {"", 1},                           // no count: one tab
    };
    for (const Case &c : kCases) {
        auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(OpenChecked(kHeader + c.extra), "");
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        EXPECT_LT(ms.count(), 20000) << c.extra.substr(0, 30);
        if (c.tabs >= 0) {
            EXPECT_EQ(PvlTabs_GetTabCount(tabs2), c.tabs) << c.extra.substr(0, 30);
        }
        if (c.tabs == 3) {
            EXPECT_EQ(Label(tabs2, 2), "");
        }
    }
    EXPECT_EQ(OpenChecked(kHeader + "nTabs=1000\r\n" + many), "");
    EXPECT_EQ(Label(tabs2, 127), "127");
}

// Values that are no numbers, out of range or refused by the control.
TEST_F(Malformed, BadValuesGiveASaneLayout) {
    const char *const kBodies[] = {
        "style=abc\r\nnRows=x\r\ncolorBg=red\r\nlfHeight=big\r\n",
        "style=99\r\nnRows=100000\r\nnRowTabs=-3\r\n",
        "style=-1\r\nnRows=-1\r\nleftMargin=2147483647\r\nrightMargin=-2147483648\r\n",
        "style=256\r\n",   // 0 in the low byte, but no style of that number
        "fScrollable=1\r\nnRows=2\r\nnTabs=4\r\n",
        "fCondScrollButtons=1\r\nfHideScrollButtons=1\r\n",
        "fScrollable=5\r\nfCondScrollButtons=65536\r\nfHideScrollButtons=-1\r\n",
        "colorBg=99999999999999999999\r\ncolor1=-99999999999999999999\r\ncolor2= 12 34\r\n",
        "nTabs=2\r\n[Tab0]\r\nlocation=70000\r\ntype=-1\r\nfEnabled=-7\r\nBitmap=abc\r\n"
        "[Tab1]\r\ntype=2\r\nlocation=9\r\ncolorBg=1e9\r\n",
        "TabsC=\"unclosed\r\nPageBaseClass=\"\"\"\"\"\"\"\r\nlfFaceName=\"\r\n",
    };
    for (const char *body : kBodies) EXPECT_EQ(OpenChecked(kHeader + body), "") << body;
}

// Overlong lines and values, lines without "=" or "]", a file of one huge line.
TEST_F(Malformed, OverlongLines) {
    std::string huge(200000, 'x');
    const std::string kFiles[] = {
        kHeader + "nTabs=1\r\n[Tab0]\r\nLabel=\"" + huge + "\"\r\nTip=" + huge + "\r\n",
        kHeader + "TabsC=" + huge + "\r\nlfFaceName=" + huge + "\r\n" + huge + "\r\n[" + huge + "\r\n",
        kHeader + "nTabs=" + std::string(5000, '9') + "\r\n",
        "[PVLTABS_CONTROL]\r\nPVLTABS=V2.1" + huge + "\r\n",
        huge,
    };
    for (const std::string &file : kFiles) {
        std::string shown = OpenChecked(file);
        EXPECT_TRUE(shown.empty() || shown.find(kIncompatible) != std::string::npos ||
                    shown.find(kNotTabs) != std::string::npos)
            << shown;
    }
    EXPECT_EQ(OpenChecked(kFiles[0]), "");
    EXPECT_EQ(Label(tabs2, 0), std::string(79, 'x'));
}

// Generated bad files (fixed seed): every one gives a message of the reader or a sane layout.
TEST_F(Malformed, RandomizedFiles) {
    std::mt19937 random(20261215);
    const char *const kKeys[] = {"PVLTABS", "nTabs", "style", "nRows", "nRowTabs", "leftMargin",
                                 "rightMargin", "fFixed", "fClientArea", "fMultiline", "fDialog",
                                 "fTextOnly", "fScrollable", "fHideScrollButtons", "fBoldFont",
                                 "fFillComplete", "fToolTips", "fDropText", "fCondScrollButtons",
                                 "colorBg", "color4", "fWin16", "TabsC", "PageClass", "lfFaceName",
                                 "lfHeight", "lfWeight", "cxSample", "cySample", "Label", "Tip",
                                 "colorFgSel", "location", "type", "Bitmap", "fEnabled", "userData"};
    const char *const kValues[] = {"0", "1", "2", "-1", "24", "25", "16", "17", "128", "129",
                                   "2147483647", "-2147483648", "4294967296", "V2.1", "V2.0", "v2.1",
                                   "\"", "\"\"", "\"\"\"", "\\", "\\n", "\\\\r", "abc", " ", "",
                                   "\"unclosed", "1x", "0x10", "--1", "+5"};
    auto pick = [&](int n) { return static_cast<int>(random() % n); };
    auto value = [&]() {
        std::string v;
        int parts = 1 + pick(3);
        for (int i = 0; i < parts; i++) {
            if (pick(6) == 0) {
                int len = pick(400);
                for (int j = 0; j < len; j++) v += static_cast<char>(1 + pick(255));
            } else {
                v += kValues[pick(sizeof(kValues) / sizeof(kValues[0]))];
            }
        }
        return v;
    };
    int read = 0, refused = 0;
    for (int round = 0; round < 120; round++) {
        std::string file;
        if (pick(4)) file += pick(5) ? "[PVLTABS_CONTROL]\r\nPVLTABS=V2.1\r\n" : "[PVLTABS_CONTROL]\r\n";
        int lines = pick(60);
        for (int i = 0; i < lines; i++) {
            switch (pick(8)) {
            case 0: file += "[Tab" + std::to_string(pick(140) - 5) + "]\r\n"; break;
            case 1: file += "[PVLTABS_CONTROL]\r\n"; break;
            case 2: {
                int len = pick(200);
                for (int j = 0; j < len; j++) file += static_cast<char>(pick(256));
                file += "\r\n";
                break;
            }
            default:
                file += std::string(kKeys[pick(sizeof(kKeys) / sizeof(kKeys[0]))]) + "=" + value() + "\r\n";
            }
        }
        std::string shown = OpenChecked(file);
        SCOPED_TRACE("round " + std::to_string(round));
        if (shown.empty()) {
            read++;
        } else {
            refused++;
            EXPECT_TRUE(shown.find(kIncompatible) != std::string::npos || shown.find(kNotTabs) != std::string::npos)
                << shown;
        }
        if (HasFailure()) break;
    }
    printf("[ random ] %d files read, %d refused\n", read, refused);
    EXPECT_GT(read, 10);
    EXPECT_GT(refused, 10);
}

}  // namespace
