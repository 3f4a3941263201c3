// The Fonts, Colors, Class Info, Events and Control pages inside the running wizard: each test
// starts from a new layout, shows its page through the tabbed view and works it through its
// controls' own messages and notifications.
#include <gtest/gtest.h>
#include <afxwin.h>
#include <string.h>
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "pagestest.h"
#include "color/pvlclr.h"
#include "tree/pvltree.h"
#include "wizard/fontpage.h"
#include "wizard/galleryres.h"
#include "wizard/miscpageids.h"
#include "wizard/resource.h"
#include "wizard/sampledlg.h"
#include "wizard/sampletabs.h"
#include "wizard/wizardapp.h"
#include "wizard/wizarddoc.h"

using namespace pagestest;

namespace {

// Indices into the wizard view's tab control, as ShowPage takes them. Only the pages these tests
// show are named; 6 to 8 have no name here.
enum {
    TAB_STYLE = 0, TAB_TABS = 1, TAB_TIPS = 2, TAB_FONTS = 3, TAB_COLORS = 4, TAB_CLASS = 5, TAB_EVENTS = 9,
    TAB_CONTROL = 10
};

// Reads g_pWizardDoc anew at each call, so after New or Open it reaches whatever document the
// global names at that moment.
WIZARD_LAYOUT& Layout() { return g_pWizardDoc->m_layout; }

class Pages : public wizardtest::NewLayoutTest {
protected:
    // The base makes a new layout. After a fatal failure there, the unmodified check is skipped.
    // Otherwise every test starts from an unmodified document, so its IsModified checks see only
    // its own actions.
    void SetUp() override {
        NewLayoutTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_FALSE(g_pWizardDoc->IsModified());
    }
    void TearDown() override {
        NewLayoutTest::TearDown();
        // Leaves the style page shown after each test, so the Events and Control pages stop
        // logging and refreshing, and the next test starts from the same page.
        ShowPage(TAB_STYLE, 103);
    }
};

// ---------------------------------------------------------------------------------------------
// Fonts

std::string Describe(const char* face, LONG height, LONG weight, BYTE italic) {
    // Fills only the fields that DescribeFont is checked on. lstrcpynA cuts a long face at
    // LF_FACESIZE - 1 characters and always terminates it.
    LOGFONT lf = {};
    lstrcpynA(lf.lfFaceName, face, LF_FACESIZE);
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    char text[128];
    CFontPage::DescribeFont(lf, text, sizeof text);
    return text;
}

// DescribeFont turns pixels into points through the screen's dpi. At 96 dpi a height of 11 (either
// sign) is 11*72/96 = 8.25, shown as 8; -15 gives 11.25, shown as 11; -14 gives 10.5, which rounds
// up to 11. Weight 401 already reads as bold, while 400 and 0 read as normal.
TEST(FontText, FaceSizeInPointsAndStyle) {
    HDC hdc = GetDC(nullptr);
    const int dpi = GetDeviceCaps(hdc, LOGPIXELSY);
    ReleaseDC(nullptr, hdc);
    ASSERT_EQ(dpi, 96) << "the expected sizes are those of a 96-dpi screen";
    struct Case { const char* face; LONG height, weight; BYTE italic; const char* text; };
    const Case cases[] = {
        {"MS Sans Serif", 11, 400, 0, "MS Sans Serif, 8pt, normal"},   // a new layout's cell height
        {"MS Sans Serif", -11, 400, 0, "MS Sans Serif, 8pt, normal"},  // MulDiv rounds 8.25
        {"Arial", -16, 700, 1, "Arial, 12pt, bold, italic"},
        {"Arial", -15, 401, 0, "Arial, 11pt, bold"},                   // 11.25
        {"Arial", -14, 400, 1, "Arial, 11pt, normal, italic"},         // 10.5 rounds up
        {"Courier", 0, 0, 0, "Courier, 0pt, normal"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Describe(c.face, c.height, c.weight, c.italic), c.text) << c.face << " " << c.height;
    // A face name that fills its whole field is cut, never read past the field.
    LOGFONT lf = {};
    // No terminator at all in lfFaceName. The expected text keeps LF_FACESIZE - 1 of the 'F's, so
    // the description stops inside the field.
    memset(lf.lfFaceName, 'F', sizeof lf.lfFaceName);
    lf.lfHeight = 12;
    lf.lfWeight = 400;
    char text[128];
    CFontPage::DescribeFont(lf, text, sizeof text);
    EXPECT_EQ(std::string(text), std::string(LF_FACESIZE - 1, 'F') + ", 9pt, normal");
}

// A face of the font dialog's list other than `face` (a scalable one: every size is offered).
std::string OtherFace(HWND dialog, const char* face) {
    // Like the font dialog test's OtherFace, but it needs "20" in the size list, since these tests
    // choose 20 points.
    HWND faces = GetDlgItem(dialog, 0x470), sizes = GetDlgItem(dialog, 0x472);
    for (int i = 0, n = (int)SendMessageA(faces, CB_GETCOUNT, 0, 0); i < n; i++) {
        char text[LF_FACESIZE] = "";
        SendMessageA(faces, CB_GETLBTEXT, i, (LPARAM)text);
        if (lstrcmpA(text, face) == 0 || text[0] == '@') continue;
        SendMessageA(faces, CB_SETCURSEL, i, 0);
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(0x470, CBN_SELCHANGE), (LPARAM)faces);
        // The face stays selected in the dialog when it is returned, so a later pick of the same
        // face changes nothing more.
        if (SendMessageA(sizes, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)"20") >= 0) return text;
    }
    return "";
}

// Picks the face `face` and the size `size` in the font dialog, then presses OK or Cancel.
void ChooseInFontDialog(HWND dialog, const char* face, const char* size, UINT button) {
    HWND faces = GetDlgItem(dialog, 0x470), sizes = GetDlgItem(dialog, 0x472);
    // A face or size missing from its list is skipped, and the dialog keeps its current choice for
    // it.
    int i = (int)SendMessageA(faces, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)face);
    if (i >= 0) {
        SendMessageA(faces, CB_SETCURSEL, i, 0);
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(0x470, CBN_SELCHANGE), (LPARAM)faces);
    }
    i = (int)SendMessageA(sizes, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)size);
    if (i >= 0) {
        SendMessageA(sizes, CB_SETCURSEL, i, 0);
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(0x472, CBN_SELCHANGE), (LPARAM)sizes);
    }
    // Posted, so the button is handled by the dialog's own loop once the answer callback has
    // returned.
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), (LPARAM)GetDlgItem(dialog, button));
}

TEST_F(Pages, FontsPageDescribesTheLayoutsFont) {
    HWND page = ShowPage(TAB_FONTS, IDD_FONTPAGE);
    ASSERT_NE(page, nullptr);
    // A new layout's font described at 8 points, the same case as the first row of the FontText
    // table.
    EXPECT_EQ(pvltest::WindowText(GetDlgItem(page, IDC_FONT_TEXT)), "MS Sans Serif, 8pt, normal");
    Shot("fonts");
    // A layout replaced as a whole (hint 0) is described again; single settings (hint 1) are not.
    lstrcpyA(Layout().logFont.lfFaceName, "Courier");
    g_pWizardDoc->UpdateAllViews(NULL, 1, NULL);
    EXPECT_EQ(pvltest::WindowText(GetDlgItem(page, IDC_FONT_TEXT)), "MS Sans Serif, 8pt, normal");
    g_pWizardDoc->UpdateAllViews(NULL, 0, NULL);
    EXPECT_EQ(pvltest::WindowText(GetDlgItem(page, IDC_FONT_TEXT)), "Courier, 8pt, normal");
}

TEST_F(Pages, FontDialogOkTakesTheFontAndCancelChangesNothing) {
    HWND page = ShowPage(TAB_FONTS, IDD_FONTPAGE);
    ASSERT_NE(page, nullptr);
    HWND sample = SampleTabs();
    // Copies of the font and font handle before the dialog, compared after Cancel.
    const LOGFONT before = Layout().logFont;
    const HFONT fontBefore = (HFONT)g_pWizardDoc->m_font;

    // Cancel after another face and size were picked: the layout's font stays as it was.
    std::vector<std::string> sizes;
    std::string face;
    {
        DialogAnswer answer([&](HWND dialog) {
            HWND list = GetDlgItem(dialog, 0x472);
            // Records the size list as the dialog first shows it, before any other face is picked,
            // for the 4 to 36 point check below.
            for (int i = 0, n = (int)SendMessageA(list, CB_GETCOUNT, 0, 0); i < n; i++) {
                char text[32] = "";
                SendMessageA(list, CB_GETLBTEXT, i, (LPARAM)text);
                sizes.push_back(text);
            }
            face = OtherFace(dialog, "MS Sans Serif");
            Shot("fonts_dialog");
            ChooseInFontDialog(dialog, face.c_str(), "20", IDCANCEL);
        });
        // Sent, so the page's handler runs now, and the checks after the block run once the
        // handler has returned.
        SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_FONT_CHOOSE, BN_CLICKED), (LPARAM)GetDlgItem(page, IDC_FONT_CHOOSE));
        EXPECT_TRUE(answer.answered());
    }
    EXPECT_EQ(memcmp(&before, &Layout().logFont, sizeof(LOGFONT)), 0);
    EXPECT_EQ((HFONT)g_pWizardDoc->m_font, fontBefore);
    EXPECT_FALSE(g_pWizardDoc->IsModified());
    EXPECT_EQ(pvltest::WindowText(GetDlgItem(page, IDC_FONT_TEXT)), "MS Sans Serif, 8pt, normal");

    // The dialog offers only sizes from 4 to 36 points.
    EXPECT_FALSE(sizes.empty());
    for (const std::string& size : sizes) {
        // Each listed size, as a number of points, must lie from 4 to 36.
        EXPECT_GE(atoi(size.c_str()), 4) << size;
        EXPECT_LE(atoi(size.c_str()), 36) << size;
    }

    // OK: the layout takes the chosen font, the sample shows it, the layout is modified.
    {
        DialogAnswer answer([&](HWND dialog) { ChooseInFontDialog(dialog, face.c_str(), "20", IDOK); });
        SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_FONT_CHOOSE, BN_CLICKED), (LPARAM)GetDlgItem(page, IDC_FONT_CHOOSE));
        EXPECT_TRUE(answer.answered());
    }
    // Handles pending messages before the sample control's font and the page text are read.
    Pump();
    ASSERT_FALSE(face.empty());
    EXPECT_STREQ(Layout().logFont.lfFaceName, face.c_str());
    EXPECT_EQ(pvltest::WindowText(GetDlgItem(page, IDC_FONT_TEXT)), face + ", 20pt, normal");
    EXPECT_TRUE(g_pWizardDoc->IsModified());
    // The sample control must use the document's own font object, not a copy with the same
    // description.
    EXPECT_EQ((HFONT)SendMessageA(sample, WM_GETFONT, 0, 0), (HFONT)g_pWizardDoc->m_font);
    LOGFONT shown = {};
    GetObjectA((HFONT)g_pWizardDoc->m_font, sizeof shown, &shown);
    EXPECT_STREQ(shown.lfFaceName, face.c_str());
}

// ---------------------------------------------------------------------------------------------
// Colors

const COLORREF kColors[17] = {
    PVLCOLOR_DEFAULTITEM, RGB(0, 0, 0), RGB(0, 0, 255), RGB(0, 255, 255), RGB(0, 255, 0),
    RGB(255, 0, 255), RGB(255, 0, 0), RGB(255, 255, 255), RGB(255, 255, 0), RGB(0, 0, 128),
    RGB(0, 128, 128), RGB(0, 128, 0), RGB(128, 0, 128), RGB(128, 0, 0), RGB(128, 128, 0),
    RGB(128, 128, 128), RGB(192, 192, 192)};
// Names in the same order as kColors: entry i of the colour combo must have name kColorNames[i]
// and item data kColors[i].
const char* const kColorNames[17] = {
    "(Default)", "Black", "Blue", "Cyan", "Green", "Magenta", "Red", "White", "Yellow", "Dk Blue",
    "Dk Cyan", "Dk Green", "Dk Magenta", "Dk Red", "Dk Yellow", "Dk Gray", "Lt Gray"};
// The area combo's entries, in order. kFields below follows the same order.
const char* const kAreas[6] = {"Background", "Foreground", "Border Lines", "Dark Shadow Lines",
                                "Highlight Lines", "Partial Highlight Lines"};
// Maps area index to its member of PVLTABS_COLORS; for example area 3, "Dark Shadow Lines", is
// color2.
COLORREF PVLTABS_COLORS::* const kFields[6] = {
    &PVLTABS_COLORS::colorBg, &PVLTABS_COLORS::colorFg, &PVLTABS_COLORS::color1,
    &PVLTABS_COLORS::color2, &PVLTABS_COLORS::color3, &PVLTABS_COLORS::color4};

// Handles of the Colors page. `inner` is the combo box inside the colour control, got through
// PVLCOLORM_GETCOMBOBOX. Selections are made on `inner`, while counts, texts, item data and the
// current selection are read through `color`.
struct ColorPage {
    HWND page, area, color, inner;
    explicit ColorPage(HWND hwnd)
        : page(hwnd), area(GetDlgItem(hwnd, IDC_COLOR_AREA)), color(GetDlgItem(hwnd, IDC_COLOR_COLOR)),
          inner((HWND)SendMessageA(color, PVLCOLORM_GETCOMBOBOX, 0, 0)) {}
    // As the user picks an area: the selection, then the combo box's notification.
    void PickArea(int i) {
        SendMessageA(area, CB_SETCURSEL, i, 0);
        SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_COLOR_AREA, CBN_SELCHANGE), (LPARAM)area);
    }
    // As the user picks a colour: the inner combo box notifies the colour combo, which passes
    // the notification on to the page.
    void PickColor(int i) {
        SendMessageA(inner, CB_SETCURSEL, i, 0);
        SendMessageA(color, WM_COMMAND, MAKEWPARAM(IDC_COLOR_COLOR, CBN_SELCHANGE), (LPARAM)inner);
    }
    // The current selection as the outer colour control reports it; -1 when nothing is selected.
    int ColorSel() { return (int)SendMessageA(color, CB_GETCURSEL, 0, 0); }
};

TEST_F(Pages, ColorsPageListsTheSixAreasAndTheSeventeenColours) {
    HWND hwnd = ShowPage(TAB_COLORS, IDD_COLORPAGE);
    ASSERT_NE(hwnd, nullptr);
    ColorPage page(hwnd);
    ASSERT_EQ(SendMessageA(page.area, CB_GETCOUNT, 0, 0), 6);
    for (int i = 0; i < 6; i++) {
        char text[64] = "";
        SendMessageA(page.area, CB_GETLBTEXT, i, (LPARAM)text);
        EXPECT_STREQ(text, kAreas[i]);
    }
    ASSERT_EQ(SendMessageA(page.color, CB_GETCOUNT, 0, 0), 17);
    for (int i = 0; i < 17; i++) {
        char text[64] = "";
        SendMessageA(page.color, CB_GETLBTEXT, i, (LPARAM)text);
        EXPECT_STREQ(text, kColorNames[i]);
        EXPECT_EQ((COLORREF)SendMessageA(page.color, CB_GETITEMDATA, i, 0), kColors[i]) << i;
    }
    EXPECT_EQ(SendMessageA(page.area, CB_GETCURSEL, 0, 0), 0);
    // The first area, Background, shows entry 0.
    EXPECT_EQ(page.ColorSel(), 0);   // a new layout has no colours: "(Default)"
    Shot("colors");

    // Coming back to the page does not fill the lists twice.
    ShowPage(TAB_STYLE, 103);
    ShowPage(TAB_COLORS, IDD_COLORPAGE);
    EXPECT_EQ(SendMessageA(page.area, CB_GETCOUNT, 0, 0), 6);
    EXPECT_EQ(SendMessageA(page.color, CB_GETCOUNT, 0, 0), 17);
}

TEST_F(Pages, EachAreaStoresItsColourAndDefaultIsNoColour) {
    ColorPage page(ShowPage(TAB_COLORS, IDD_COLORPAGE));
    for (int a = 0; a < 6; a++) {
        // A snapshot per area, so only the one field picked may differ from it afterwards.
        const PVLTABS_COLORS before = Layout().colors;
        page.PickArea(a);
        EXPECT_EQ(memcmp(&before, &Layout().colors, sizeof before), 0) << "picking an area changes nothing";
        EXPECT_FALSE(g_pWizardDoc->IsModified());
        // Area a gets colour entry 2 + a: Background gets Blue (2) and Partial Highlight Lines
        // gets White (7), so every area stores a different colour.
        const int pick = 2 + a;   // Blue, Cyan, ...
        page.PickColor(pick);
        EXPECT_EQ(Layout().colors.*kFields[a], kColors[pick]) << kAreas[a];
        EXPECT_TRUE(g_pWizardDoc->IsModified());
        for (int other = 0; other < 6; other++)
            if (other != a) {
                EXPECT_EQ(Layout().colors.*kFields[other], before.*kFields[other]) << a << " " << other;
            }
        // The sample shows the colour at once.
        PVLTABS_COLORS shown = {};
        PvlTabs_GetCtlColors(SampleTabs(), &shown);
        EXPECT_EQ(shown.*kFields[a], kColors[pick]) << kAreas[a];
        // Cleared, so the next area's IsModified checks see only its own pick.
        g_pWizardDoc->SetModifiedFlag(FALSE);
    }
    // Each area shows its own colour when picked again.
    for (int a = 0; a < 6; a++) {
        page.PickArea(a);
        // The page must select the colour stored for each area, as set in the loop above.
        EXPECT_EQ(page.ColorSel(), 2 + a) << kAreas[a];
    }
    page.PickArea(0);
    Shot("colors_chosen");
    // "(Default)" is stored as no colour, never as the item's own value.
    page.PickArea(3);
    page.PickColor(0);
    EXPECT_EQ(Layout().colors.color2, PVLTABS_NOCOLOR);
    EXPECT_EQ(page.ColorSel(), 0);
}

TEST_F(Pages, AColourNotInTheListShowsNoSelection) {
    ColorPage page(ShowPage(TAB_COLORS, IDD_COLORPAGE));
    // Set straight in the layout; the hint-0 update makes the page read the colours again.
    Layout().colors.colorFg = RGB(1, 2, 3);
    Layout().colors.colorBg = RGB(0, 0, 128);
    g_pWizardDoc->UpdateAllViews(NULL, 0, NULL);   // refilled: the first area is shown
    EXPECT_EQ(SendMessageA(page.area, CB_GETCURSEL, 0, 0), 0);
    // RGB(0, 0, 128) is entry 9 of kColors.
    EXPECT_EQ(page.ColorSel(), 9);   // Dk Blue
    page.PickArea(1);
    EXPECT_EQ(page.ColorSel(), -1);  // RGB(1,2,3) is near Black, but only exact colours count
    // With no colour item selected nothing is stored.
    SendMessageA(page.color, WM_COMMAND, MAKEWPARAM(IDC_COLOR_COLOR, CBN_SELCHANGE), (LPARAM)page.inner);
    EXPECT_EQ(Layout().colors.colorFg, RGB(1, 2, 3));
    EXPECT_FALSE(g_pWizardDoc->IsModified());
    // With no area selected neither.
    SendMessageA(page.area, CB_SETCURSEL, (WPARAM)-1, 0);
    page.PickColor(5);
    EXPECT_EQ(Layout().colors.colorFg, RGB(1, 2, 3));
    EXPECT_EQ(Layout().colors.colorBg, RGB(0, 0, 128));
    EXPECT_FALSE(g_pWizardDoc->IsModified());
}

// ---------------------------------------------------------------------------------------------
// Class Info

const UINT kEdits[7] = {IDC_CLASS_TABSC, IDC_CLASS_TABSCPP, IDC_CLASS_TABSID, IDC_CLASS_SHEETCLASS,
                        IDC_CLASS_SHEETBASECLASS, IDC_CLASS_PAGECLASS, IDC_CLASS_PAGEBASECLASS};
// Parallel to kEdits: the text of edit kEdits[i] is stored in layout member kNames[i].
CString WIZARD_LAYOUT::* const kNames[7] = {
    &WIZARD_LAYOUT::TabsC, &WIZARD_LAYOUT::TabsCPP, &WIZARD_LAYOUT::TabsID, &WIZARD_LAYOUT::SheetClass,
    &WIZARD_LAYOUT::SheetBaseClass, &WIZARD_LAYOUT::PageClass, &WIZARD_LAYOUT::PageBaseClass};
// The group, its labels and edits, and the resource box, which the page shows only when
// fTabbedDialog is off.
const UINT kClassControls[10] = {
    IDC_CLASS_GROUP, IDC_CLASS_SHEETCLASS_LABEL, IDC_CLASS_SHEETBASECLASS_LABEL, IDC_CLASS_PAGECLASS_LABEL,
    IDC_CLASS_PAGEBASECLASS_LABEL, IDC_CLASS_SHEETCLASS, IDC_CLASS_SHEETBASECLASS, IDC_CLASS_PAGECLASS,
    IDC_CLASS_PAGEBASECLASS, IDC_CLASS_DIALOGRESOURCE};

// Texts in kEdits order: three file, variable and id names, then four class names.
std::vector<std::string> EditTexts(HWND page) {
    std::vector<std::string> texts;
    for (UINT id : kEdits) texts.push_back(pvltest::WindowText(GetDlgItem(page, id)));
    return texts;
}

// True only for BST_CHECKED; an indeterminate box counts as not checked.
bool Checked(HWND page, UINT id) { return SendMessageA(GetDlgItem(page, id), BM_GETCHECK, 0, 0) == BST_CHECKED; }

// BM_CLICK makes the button toggle and send its own BN_CLICKED, as a mouse click would; Pump then
// handles whatever that posts.
void Click(HWND page, UINT id) {
    SendMessageA(GetDlgItem(page, id), BM_CLICK, 0, 0);
    Pump();
}

TEST_F(Pages, ClassInfoFilledFromTheDocumentLeavesItUnmodified) {
    // A new layout's names, in kEdits order.
    const std::vector<std::string> defaults = {"hwndTab", "m_Tab", "IDC_TAB", "CPvlTabsDialog", "CDialog",
                                               "CPvlTabsPage", "CDialog"};
    HWND page = ShowPage(TAB_CLASS, IDD_CLASSPAGE);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(EditTexts(page), defaults);
    EXPECT_FALSE(g_pWizardDoc->IsModified()) << "a fresh layout stays unmodified when the page is made";
    for (int i = 0; i < 7; i++) EXPECT_EQ(std::string(Layout().*kNames[i]), defaults[i]);
    // A new layout is a tabbed dialog with a dialog resource and a 32-bit target; the 32-bit box
    // exists but stays hidden.
    EXPECT_TRUE(Checked(page, IDC_CLASS_TABBEDDIALOG));
    EXPECT_TRUE(Checked(page, IDC_CLASS_DIALOGRESOURCE));
    EXPECT_TRUE(Checked(page, IDC_CLASS_WIN32));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(page, IDC_CLASS_WIN32)));
    Shot("classinfo");

    // Names of a saved layout survive New and Open, and neither marks the layout modified.
    const std::vector<std::string> names = {"hTabs", "m_wndTabs", "IDC_MYTABS", "CMySheet", "CWnd",
                                            "CMyPage", "CWnd"};
    // The switch overwrites the class names (see the next test), so the user's names are set only
    // after it.
    Click(page, IDC_CLASS_TABBEDDIALOG);   // window pages: the class names are the user's
    for (int i = 0; i < 7; i++) Layout().*kNames[i] = names[i].c_str();
    // Saved as FALSE, so Open can be checked for bringing the unchecked box back.
    Layout().fDialogResource = FALSE;
    pvltest::ScratchFolder folder("wizardmisc");
    const std::string path = folder.file("class.tab");
    ASSERT_TRUE(g_pWizardDoc->OnSaveDocument(path.c_str()));

    // New must bring back the default names without the document becoming modified.
    theApp.OnFileNew();
    Pump();
    EXPECT_FALSE(g_pWizardDoc->IsModified());
    page = ShowPage(TAB_CLASS, IDD_CLASSPAGE);
    EXPECT_EQ(EditTexts(page), defaults);
    EXPECT_FALSE(g_pWizardDoc->IsModified());

    // Open must restore all seven names and both unchecked boxes, still unmodified.
    ASSERT_NE(g_pWizardDoc->GetDocTemplate()->OpenDocumentFile(path.c_str()), nullptr);
    Pump();
    EXPECT_FALSE(g_pWizardDoc->IsModified());
    page = ShowPage(TAB_CLASS, IDD_CLASSPAGE);
    EXPECT_EQ(EditTexts(page), names);
    for (int i = 0; i < 7; i++) EXPECT_EQ(std::string(Layout().*kNames[i]), names[i]);
    EXPECT_FALSE(Checked(page, IDC_CLASS_TABBEDDIALOG));
    EXPECT_FALSE(Checked(page, IDC_CLASS_DIALOGRESOURCE));
    EXPECT_FALSE(g_pWizardDoc->IsModified());
}

TEST_F(Pages, TabbedDialogSwitchSetsTheClassNamesAndTheGroup) {
    HWND page = ShowPage(TAB_CLASS, IDD_CLASSPAGE);
    // With the tabbed dialog on, as in a new layout, all ten controls are hidden and disabled.
    for (UINT id : kClassControls) {
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(page, id))) << id;
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, id))) << id;
    }
    // Cleared first, to show that the switch turns it on by itself.
    Layout().fDialogResource = FALSE;
    Click(page, IDC_CLASS_TABBEDDIALOG);   // off: a tabbed window
    EXPECT_FALSE(Layout().fTabbedDialog);
    EXPECT_TRUE(Layout().fDialogResource);
    EXPECT_TRUE(g_pWizardDoc->IsModified());
    std::vector<std::string> texts = EditTexts(page);
    // Only entries 3 to 6, the four class names, are set by the switch; the first three names keep
    // their values.
    EXPECT_EQ(std::vector<std::string>(texts.begin() + 3, texts.end()),
              (std::vector<std::string>{"CYourSheet", "CWnd", "CYourPage", "CWnd"}));
    EXPECT_STREQ(Layout().SheetClass, "CYourSheet");
    EXPECT_STREQ(Layout().PageBaseClass, "CWnd");
    EXPECT_TRUE(Checked(page, IDC_CLASS_DIALOGRESOURCE));
    for (UINT id : kClassControls) {
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(page, id))) << id;
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(page, id))) << id;
    }
    Shot("classinfo_window");

    // Names typed meanwhile are overwritten by the switch; the resource box is forced on again.
    SetWindowTextA(GetDlgItem(page, IDC_CLASS_SHEETCLASS), "CTyped");
    EXPECT_STREQ(Layout().SheetClass, "CTyped");
    // The resource box can be cleared by hand; the next switch checks it again.
    Click(page, IDC_CLASS_DIALOGRESOURCE);
    EXPECT_FALSE(Layout().fDialogResource);
    Click(page, IDC_CLASS_TABBEDDIALOG);   // on again: a tabbed dialog
    EXPECT_TRUE(Layout().fTabbedDialog);
    EXPECT_TRUE(Layout().fDialogResource);
    texts = EditTexts(page);
    EXPECT_EQ(std::vector<std::string>(texts.begin() + 3, texts.end()),
              (std::vector<std::string>{"CPvlTabsDialog", "CDialog", "CPvlTabsPage", "CDialog"}));
    EXPECT_STREQ(Layout().SheetClass, "CPvlTabsDialog");
    for (UINT id : kClassControls) EXPECT_FALSE(IsWindowVisible(GetDlgItem(page, id))) << id;
}

TEST_F(Pages, ClassInfoEditsStoreTheirTextUpTo64Characters) {
    HWND page = ShowPage(TAB_CLASS, IDD_CLASSPAGE);
    Click(page, IDC_CLASS_TABBEDDIALOG);   // the class-name edits are shown
    // The click above modified the document; cleared so each step below is judged alone.
    g_pWizardDoc->SetModifiedFlag(FALSE);
    for (int i = 0; i < 7; i++) {
        HWND edit = GetDlgItem(page, kEdits[i]);
        SetFocus(edit);
        // Selects all the text and deletes it with a typed Backspace, so the edit handles it as it
        // handles typing.
        SendMessageA(edit, EM_SETSEL, 0, -1);
        SendMessageA(edit, WM_CHAR, VK_BACK, 0);
        EXPECT_STREQ(Layout().*kNames[i], "") << kEdits[i] << ": an empty edit stores an empty name";
        EXPECT_TRUE(g_pWizardDoc->IsModified());
        g_pWizardDoc->SetModifiedFlag(FALSE);
        // Types 65 letters, a to z and round again. The edit takes only 64, so both the edit and
        // the layout hold 64.
        for (int c = 0; c < 65; c++) SendMessageA(edit, WM_CHAR, 'a' + c % 26, 0);
        EXPECT_EQ(GetWindowTextLengthA(edit), 64) << kEdits[i];
        EXPECT_EQ((Layout().*kNames[i]).GetLength(), 64) << kEdits[i];
        EXPECT_TRUE(g_pWizardDoc->IsModified());
        g_pWizardDoc->SetModifiedFlag(FALSE);
    }
    // The 32-bit box is stored inverted.
    SendMessageA(GetDlgItem(page, IDC_CLASS_WIN32), BM_SETCHECK, BST_UNCHECKED, 0);
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_CLASS_WIN32, BN_CLICKED), (LPARAM)GetDlgItem(page, IDC_CLASS_WIN32));
    EXPECT_TRUE(Layout().fWin16);
    EXPECT_TRUE(g_pWizardDoc->IsModified());
    SendMessageA(GetDlgItem(page, IDC_CLASS_WIN32), BM_SETCHECK, BST_CHECKED, 0);
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_CLASS_WIN32, BN_CLICKED), (LPARAM)GetDlgItem(page, IDC_CLASS_WIN32));
    EXPECT_FALSE(Layout().fWin16);
}

// ---------------------------------------------------------------------------------------------
// Events

const struct { UINT code; const char* text; } kEvents[] = {
    {2, "PVLTABSN_KILLFOCUS - lost input focus"},
    {3, "PVLTABSN_SETFOCUS - got input Focus"},
    {4, "PVLTABSN_SWITCHING - about to switch to another tab"},
    {5, "PVLTABSN_SWITCHED - done switching to another tab"},
    {6, "PVLTABSN_SCROLLED - done scrolling"},
    {7, "PVLTABSN_MOUSEMOVE - one or more WM_MOUSEMOVE msgs received"},
    {8, "PVLTABSN_SIZECHANGED - one or more WM_SIZE msgs received"},
    {10, "PVLTABSN_LBUTTONDOWN - left mouse button pressed (not on a tab)"},
    {11, "PVLTABSN_LBUTTONDBLCLK - left mouse button double-clicked (not on a tab)"},
    {12, "PVLTABSN_MBUTTONDOWN - middle mouse button pressed"},
    {13, "PVLTABSN_MBUTTONDBLCLK - middle mouse button double-clicked"},
    {14, "PVLTABSN_RBUTTONDOWN - right mouse button pressed"},
    {15, "PVLTABSN_RBUTTONDBLCLK - right mouse button double-clicked"},
    {20, "PVLTABSN_TTSHOW - ToolTip is about to be shown"},
    {21, "PVLTABSN_TTPOP - ToolTip is about to be hidden"},
};

// Every WM_COMMAND the sample control sends its parent, in order, and the context menus.
const UINT CONTEXTMENU = 0xFFFF;
// The hook records only while this is non-null; the test points it at its vector just for the
// recording.
std::vector<UINT>* g_sent = nullptr;
// A WH_CALLWNDPROC hook sees each sent message before its window procedure. It records the
// notification code (the high word of wParam) of each WM_COMMAND from the sample control to the
// Sample dialog, and a CONTEXTMENU mark for each WM_CONTEXTMENU the Sample dialog gets.
LRESULT CALLBACK RecordNotifications(int code, WPARAM wParam, LPARAM lParam) {
    const CWPSTRUCT* cwp = (const CWPSTRUCT*)lParam;
    if (code == HC_ACTION && g_sent != nullptr && cwp->message == WM_COMMAND && cwp->hwnd == SampleDlg() &&
        (HWND)cwp->lParam == SampleTabs())
        g_sent->push_back(HIWORD(cwp->wParam));
    // The Sample dialog logs the context menu that the right button brings up.
    if (code == HC_ACTION && g_sent != nullptr && cwp->message == WM_CONTEXTMENU && cwp->hwnd == SampleDlg())
        g_sent->push_back(CONTEXTMENU);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The list box's lines in order, read through LB_GETTEXT.
std::vector<std::string> ListLines(HWND list) {
    std::vector<std::string> lines;
    for (int i = 0, n = (int)SendMessageA(list, LB_GETCOUNT, 0, 0); i < n; i++) {
        char text[256] = "";
        SendMessageA(list, LB_GETTEXT, i, (LPARAM)text);
        lines.push_back(text);
    }
    return lines;
}

// The sample's client-area centre, away from its tabs.
LPARAM ClientPoint() {
    PVLTABS_CONTROL ctl = {};
    PvlTabs_GetControlInfo(SampleTabs(), &ctl);
    // The midpoint of the control's client rectangle; for example, ClientRect 4,30-204,130 gives
    // (104, 80).
    return MAKELPARAM((ctl.ClientRect.left + ctl.ClientRect.right) / 2, (ctl.ClientRect.top + ctl.ClientRect.bottom) / 2);
}

TEST_F(Pages, EventsPageLogsEveryNotificationInOrder) {
    HWND page = ShowPage(TAB_EVENTS, IDD_EVENTSPAGE);
    ASSERT_NE(page, nullptr);
    HWND list = GetDlgItem(page, IDC_EVENTS_LIST);
    // Cleared before recording, so the list and the expected log start empty together.
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_EVENTS_CLEAR, BN_CLICKED), (LPARAM)GetDlgItem(page, IDC_EVENTS_CLEAR));
    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 0);

    std::vector<UINT> sent;
    g_sent = &sent;
    // Hooks only this thread. Every message below is sent from this thread, so each one passes the
    // hook.
    HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, RecordNotifications, nullptr, GetCurrentThreadId());
    // Starts from 0, as the expected log below starts with last = 0, so both treat the first code
    // alike.
    g_nLastLoggedCode = 0;
    HWND sample = SampleTabs();
    const LPARAM pt = ClientPoint();
    SendMessageA(sample, WM_MOUSEMOVE, 0, pt);
    // pt + 1 adds one to the low word, x, so the mouse moves by one pixel.
    SendMessageA(sample, WM_MOUSEMOVE, 0, pt + 1);     // the same run: one line
    PvlTabs_SetCurrentTab(sample, 2);                 // the third tab
    SendMessageA(sample, WM_MOUSEMOVE, 0, pt);
    SendMessageA(sample, WM_LBUTTONDOWN, MK_LBUTTON, pt);
    SendMessageA(sample, WM_LBUTTONUP, 0, pt);
    SendMessageA(sample, WM_RBUTTONDOWN, MK_RBUTTON, pt);
    SendMessageA(sample, WM_RBUTTONUP, 0, pt);
    SendMessageA(sample, WM_MBUTTONDOWN, MK_MBUTTON, pt);
    SendMessageA(sample, WM_MBUTTONUP, 0, pt);
    SendMessageA(sample, WM_RBUTTONDBLCLK, MK_RBUTTON, pt);
    RECT rc;
    GetWindowRect(SampleDlg(), &rc);
    // Two growing resizes in a row make one run of size changes. The tab switch before the third
    // resize ends that run, so the restore gives a line of its own.
    SetWindowPos(SampleDlg(), nullptr, 0, 0, rc.right - rc.left + 20, rc.bottom - rc.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(SampleDlg(), nullptr, 0, 0, rc.right - rc.left + 40, rc.bottom - rc.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    PvlTabs_SetCurrentTab(sample, 0);
    SetWindowPos(SampleDlg(), nullptr, 0, 0, rc.right - rc.left, rc.bottom - rc.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
    UnhookWindowsHookEx(hook);
    g_sent = nullptr;

    // The expected log, from what was really sent: runs of mouse moves and size changes give
    // one line, switching is followed by the tab about to become current.
    std::vector<std::string> expected;
    UINT last = 0;
    // The tabs that the two SetCurrentTab calls go to, in order. A third switch would expect -1,
    // and the switches == 2 check would fail.
    int nextTab[2] = {2, 0}, switches = 0;
    for (UINT code : sent) {
        // A context menu gives its own line and leaves `last` unchanged, so it does not break a
        // run of moves or size changes.
        if (code == CONTEXTMENU) {
            expected.push_back("Parent window received WM_CONTEXTMENU message");
            continue;
        }
        // Merges only repeated MOUSEMOVE or SIZECHANGED codes. Any other code becomes `last` and
        // so ends a run; for example, move, move, switching, move gives two move lines.
        if ((code == PVLTABSN_MOUSEMOVE || code == PVLTABSN_SIZECHANGED) && code == last) continue;
        last = code;
        for (const auto& e : kEvents)
            if (e.code == code) expected.push_back(e.text);
        if (code == PVLTABSN_SWITCHING) {
            char line[64];
            // After each SWITCHING line, the page writes the tab about to become current, behind
            // these thirteen spaces.
            sprintf(line, "             GetNextTab() ---> %d", switches < 2 ? nextTab[switches] : -1);
            switches++;
            expected.push_back(line);
        }
    }
    const std::vector<std::string> lines = ListLines(list);
    EXPECT_EQ(lines, expected);
    // What the sample was made to do is all there.
    for (UINT code : {4u, 5u, 7u, 8u, 10u, 12u, 14u, 15u})
        EXPECT_NE(std::find(sent.begin(), sent.end(), code), sent.end()) << code;
    EXPECT_EQ(switches, 2);
    // The selection follows the last line logged.
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), (LRESULT)lines.size() - 1);
    Shot("events");

    SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_EVENTS_CLEAR, BN_CLICKED), (LPARAM)GetDlgItem(page, IDC_EVENTS_CLEAR));
    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 0);

    // Another page shown: nothing is logged; the lines stay until "Clear All".
    PvlTabs_SetCurrentTab(sample, 1);
    ShowPage(TAB_STYLE, 103);
    EXPECT_EQ(g_pWizardDoc->m_pEventList, nullptr);
    PvlTabs_SetCurrentTab(sample, 3);
    SendMessageA(sample, WM_RBUTTONDOWN, MK_RBUTTON, ClientPoint());
    ShowPage(TAB_EVENTS, IDD_EVENTSPAGE);
    const std::vector<std::string> kept = ListLines(list);
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0], kEvents[2].text);
    EXPECT_EQ(kept[1], "             GetNextTab() ---> 1");
    EXPECT_EQ(kept[2], kEvents[3].text);
}

// A full update (a new, opened or gallery layout, the tabbed-dialog switch) reaches the Events
// page while another page is shown: the list must not log from there (stray GetNextTab lines).
TEST_F(Pages, OnlyTheShownEventsPageLogsAfterFullUpdates) {
    // Saves the new layout, so the File Open update has a file to open.
    pvltest::ScratchFolder folder("pagesevents");
    const std::string path = folder.file("events.tab");
    ASSERT_TRUE(g_pWizardDoc->OnSaveDocument(path.c_str()));
    HWND page = ShowPage(TAB_EVENTS, IDD_EVENTSPAGE);
    ASSERT_NE(page, nullptr);
    HWND list = GetDlgItem(page, IDC_EVENTS_LIST);
    struct Update { const char* name; std::function<void()> run; };
    const Update updates[] = {
        {"File New", [] { theApp.OnFileNew(); }},
        {"File Open", [&] { theApp.OpenDocumentFile(path.c_str()); }},
        {"tabbed-dialog switch", [] { Click(ShowPage(TAB_CLASS, IDD_CLASSPAGE), IDC_CLASS_TABBEDDIALOG); }},
        {"replaced layout", [] { g_pWizardDoc->UpdateAllViews(NULL, 0, NULL); }},
    };
    // The sample switches to tab 1, 2, 0, then 1 again, one per update, so something is sent that
    // the page would log.
    int tab = 1;
    for (const Update& update : updates) {
        // Emptied before each update, so any line written after it shows up in the check.
        SendMessageA(list, LB_RESETCONTENT, 0, 0);
        ShowPage(TAB_CLASS, IDD_CLASSPAGE);
        update.run();
        Pump();
        // Cleared, so a later File New or Open finds no unsaved changes to ask about.
        g_pWizardDoc->SetModifiedFlag(FALSE);
        // No update may bring the Events page into view; otherwise the check below would test
        // nothing.
        ASSERT_NE(PvlTabs_GetCurrentTab(ViewTabs()), TAB_EVENTS) << update.name;
        EXPECT_EQ(g_pWizardDoc->m_pEventList, nullptr) << update.name;
        PvlTabs_SetCurrentTab(SampleTabs(), tab++ % 3);
        SendMessageA(SampleTabs(), WM_RBUTTONDOWN, MK_RBUTTON, ClientPoint());
        SendMessageA(SampleTabs(), WM_RBUTTONUP, 0, ClientPoint());
        Pump();
        // Nothing may reach the list while another page is shown.
        EXPECT_EQ(ListLines(list), std::vector<std::string>()) << update.name;
    }
    // Shown again, the page logs again.
    ShowPage(TAB_EVENTS, IDD_EVENTSPAGE);
    // The page registers the list's own permanent CWnd again once it is shown.
    EXPECT_EQ(g_pWizardDoc->m_pEventList, CWnd::FromHandlePermanent(list));
    PvlTabs_SetCurrentTab(SampleTabs(), 0);
    Pump();
    EXPECT_FALSE(ListLines(list).empty());
    // Leaves a new layout after the opened file.
    theApp.OnFileNew();
    Pump();
}

// ---------------------------------------------------------------------------------------------
// Control

std::string Cell(HWND tree, int item, int column) {
    // Chooses the column first, then reads that item's length and text. The buffer has room for
    // the terminator, which resize then drops. A negative length gives "".
    SendMessageA(tree, PVLTREEM_SETTEXTCOLUMN, column, 0);
    int len = (int)SendMessageA(tree, PVLTREEM_GETTEXTLEN, item, 0);
    if (len < 0) return "";
    std::string text(len + 1, '\0');
    SendMessageA(tree, PVLTREEM_GETTEXT, item, (LPARAM)&text[0]);
    text.resize(len);
    return text;
}

// Finds the row by its name in column 0 and returns its value. "<missing>" never equals a value,
// so a row that is not there fails the comparison visibly.
std::string Value(HWND tree, const char* member) {
    for (int i = 0, n = (int)SendMessageA(tree, PVLTREEM_GETCOUNT, 0, 0); i < n; i++)
        if (Cell(tree, i, 0) == member) return Cell(tree, i, 1);
    return "<missing>";
}

TEST_F(Pages, ControlPageShowsTheSamplesDescriptionLive) {
    HWND page = ShowPage(TAB_CONTROL, IDD_CONTROLPAGE);
    ASSERT_NE(page, nullptr);
    HWND tree = GetDlgItem(page, IDC_CONTROL_TREE);
    // The rows in the order the grid lists them unsorted.
    const char* const members[26] = {
        "nTabs", "ClientRect", "fLeftButton", "fRightButton", "visibleLeftTab", "naturalSize", "style",
        "nRows", "nRowTabs", "leftMargin", "rightMargin", "fFixed", "fClientArea", "fMultiline", "fDialog",
        "fTextOnly", "fScrollable", "fHideScrollButtons", "fBoldFont", "fFillComplete", "fToolTips",
        "fDropText", "fCondScrollButtons", "hButtonBitmap", "lpTabData", "hwndSubDlg"};
    ASSERT_EQ(SendMessageA(tree, PVLTREEM_GETCOUNT, 0, 0), 26);
    for (int i = 0; i < 26; i++) EXPECT_EQ(Cell(tree, i, 0), members[i]) << i;

    PVLTABS_CONTROL ctl = {};
    ASSERT_TRUE(PvlTabs_GetControlInfo(SampleTabs(), &ctl));
    char text[64];
    // The sample control of a new layout has six tabs.
    EXPECT_EQ(Value(tree, "nTabs"), "6");
    sprintf(text, "%d,%d-%d,%d", (int)ctl.ClientRect.left, (int)ctl.ClientRect.top, (int)ctl.ClientRect.right,
            (int)ctl.ClientRect.bottom);
    EXPECT_EQ(Value(tree, "ClientRect"), text);
    // The style in eight hex digits, padded with zeros.
    sprintf(text, "0x%08lx", (unsigned long)ctl.style);
    EXPECT_EQ(Value(tree, "style"), text);
    EXPECT_EQ(Value(tree, "nRows"), "1");
    EXPECT_EQ(Value(tree, "fClientArea"), "TRUE");
    EXPECT_EQ(Value(tree, "fFixed"), "FALSE");
    EXPECT_EQ(Value(tree, "fToolTips"), "TRUE");
    // Handles and pointers with all the digits of a pointer.
    const std::string noPointer = "0x" + std::string(2 * sizeof(void*), '0');
    EXPECT_EQ(Value(tree, "hwndSubDlg"), noPointer);
    EXPECT_EQ(Value(tree, "lpTabData"), noPointer);
    Shot("control");

    // Resizing the Sample dialog refreshes the grid at each size notification.
    RECT rc;
    GetWindowRect(SampleDlg(), &rc);
    // Grows the Sample dialog by 30, then 60 pixels each way; after each step the grid must match
    // the control's new values.
    for (int grow : {30, 60}) {
        SetWindowPos(SampleDlg(), nullptr, 0, 0, rc.right - rc.left + grow, rc.bottom - rc.top + grow,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        Pump();
        ASSERT_TRUE(PvlTabs_GetControlInfo(SampleTabs(), &ctl));
        sprintf(text, "%d,%d-%d,%d", (int)ctl.ClientRect.left, (int)ctl.ClientRect.top, (int)ctl.ClientRect.right,
                (int)ctl.ClientRect.bottom);
        EXPECT_EQ(Value(tree, "ClientRect"), text) << grow;
        sprintf(text, "%d", ctl.naturalSize);
        EXPECT_EQ(Value(tree, "naturalSize"), text) << grow;
    }
    // Puts the Sample dialog back to its size from before the loop.
    SetWindowPos(SampleDlg(), nullptr, 0, 0, rc.right - rc.left, rc.bottom - rc.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Nothing is written to the event list while the Control page is registered.
    EXPECT_EQ(g_pWizardDoc->m_pControlPage, CWnd::FromHandlePermanent(page));

    // Page data beyond 32 bits shows whole (a 64-bit program's pointers mostly are).
    const unsigned long long data = sizeof(void*) > 4 ? 0x0000123456789abcULL : 0x12345678ULL;
    ASSERT_TRUE(PvlTabs_GetControlInfo(SampleTabs(), &ctl));
    ctl.lpTabData = (LPVOID)(ULONG_PTR)data;
    PvlTabs_SetControlInfo(SampleTabs(), &ctl);
    PvlTabs_SetCurrentTab(SampleTabs(), 1);   // a logged notification refreshes the grid
    Pump();
    // Zero-padded to a pointer's width in hex, 16 or 8 digits.
    sprintf(text, "0x%0*llx", (int)(2 * sizeof(void*)), data);
    EXPECT_EQ(Value(tree, "lpTabData"), text);
    // Page data put back to NULL, and tab 0 current again, before the test ends.
    ctl.lpTabData = NULL;
    PvlTabs_SetControlInfo(SampleTabs(), &ctl);
    PvlTabs_SetCurrentTab(SampleTabs(), 0);
    Pump();
}

TEST_F(Pages, ControlPageSortsByAClickedHeaderAndKeepsTheCaret) {
    HWND page = ShowPage(TAB_CONTROL, IDD_CONTROLPAGE);
    HWND tree = GetDlgItem(page, IDC_CONTROL_TREE);
    // -1 presses no header, so the rows stay in their unsorted order.
    SendMessageA(tree, PVLTREEM_SETPRESSEDHEADER, (WPARAM)-1, 0);
    // Row 5 of the unsorted grid is naturalSize; the caret and selection must stay on row 5 after
    // a refresh.
    SendMessageA(tree, PVLTREEM_SETCARET, 5, 0);
    PvlTabs_SetCurrentTab(SampleTabs(), 1);   // a refresh
    Pump();
    EXPECT_EQ(SendMessageA(tree, PVLTREEM_GETCARET, 0, 0), 5);
    EXPECT_EQ(SendMessageA(tree, PVLTREEM_GETSEL, 0, 0), 5);
    EXPECT_EQ(Cell(tree, 0, 0), "nTabs");   // not sorted

    // A click on the "Value" header, as the tree reports it when the button is released.
    RECT rcHeader = {};
    // The rectangle of header 1, the Value column; its centre is clicked.
    SendMessageA(tree, PVLTREEM_GETHEADERRECT, 1, (LPARAM)&rcHeader);
    const LPARAM pt = MAKELPARAM((rcHeader.left + rcHeader.right) / 2, (rcHeader.top + rcHeader.bottom) / 2);
    SendMessageA(tree, WM_LBUTTONDOWN, MK_LBUTTON, pt);
    SendMessageA(tree, WM_LBUTTONUP, 0, pt);
    Pump();
    ASSERT_EQ(SendMessageA(tree, PVLTREEM_GETPRESSEDHEADER, 0, 0), 1);
    // True when column 1 ascends under lstrcmpA and all 26 rows are still there.
    auto sortedByValue = [&]() {
        const int n = (int)SendMessageA(tree, PVLTREEM_GETCOUNT, 0, 0);
        for (int i = 1; i < n; i++)
            if (lstrcmpA(Cell(tree, i - 1, 1).c_str(), Cell(tree, i, 1).c_str()) > 0) return false;
        return n == 26;
    };
    EXPECT_TRUE(sortedByValue());
    Shot("control_sorted");
    // Later refreshes keep the order.
    PvlTabs_SetCurrentTab(SampleTabs(), 2);
    Pump();
    EXPECT_TRUE(sortedByValue());
    // Unpresses the header again, so later tests see the unsorted order.
    SendMessageA(tree, PVLTREEM_SETPRESSEDHEADER, (WPARAM)-1, 0);
}

TEST_F(Pages, ControlPageGridNeverGetsANegativeSize) {
    HWND page = ShowPage(TAB_CONTROL, IDD_CONTROLPAGE);
    HWND tree = GetDlgItem(page, IDC_CONTROL_TREE);
    RECT before;
    GetWindowRect(tree, &before);
    // A 4 by 4 page is smaller than the grid's margins; the computed size must be held at zero or
    // more.
    SendMessageA(page, WM_SIZE, SIZE_RESTORED, MAKELPARAM(4, 4));
    RECT rc;
    GetWindowRect(tree, &rc);
    EXPECT_GE(rc.right - rc.left, 0);
    EXPECT_GE(rc.bottom - rc.top, 0);
    EXPECT_LE(rc.right - rc.left, 2);   // the border at most
    // The view lays the page out again.
    RECT rcPage;
    GetClientRect(page, &rcPage);
    // The page's real client size brings back a wide grid.
    SendMessageA(page, WM_SIZE, SIZE_RESTORED, MAKELPARAM(rcPage.right, rcPage.bottom));
    GetWindowRect(tree, &rc);
    EXPECT_GT(rc.right - rc.left, 100);
}

// ---------------------------------------------------------------------------------------------
// Every page

// Where a static text or a button's caption is cut in its control: a description, or "" when
// the whole text shows. A text is measured in the control's own font, wrapped at the control's
// width as the control wraps it; a caption beside a check box or radio button has the width
// less the box.
std::string CutText(HWND child) {
    // A class name that does not fit the 16 characters is cut and matches neither "Static" nor
    // "Button", so it is skipped.
    char cls[16] = "";
    GetClassNameA(child, cls, sizeof cls);
    const LONG style = GetWindowLongA(child, GWL_STYLE);
    const std::string text = pvltest::WindowText(child);
    if (text.empty()) return "";
    RECT rc;
    GetClientRect(child, &rc);
    // DT_CALCRECT makes DrawTextA only measure, writing the needed size into `need`.
    UINT format = DT_CALCRECT;
    int cxAvail = rc.right, cyAvail = rc.bottom;
    if (lstrcmpiA(cls, "Static") == 0) {
        const LONG type = style & SS_TYPEMASK;
        // Statics that do not wrap are measured on a single line; left, centred and right statics
        // wrap at their width.
        if (type == SS_LEFTNOWORDWRAP || type == SS_SIMPLE)
            format |= DT_SINGLELINE;
        else if (type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT)
            format |= DT_WORDBREAK;
        else
            return "";   // pictures, frames
        if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
    } else if (lstrcmpiA(cls, "Button") == 0) {
        const LONG type = style & BS_TYPEMASK;
        // A multiline button wraps its caption; any other button keeps it on one line.
        format |= (style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE;
        if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE ||
            type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) {
            // The check box or radio circle, plus a 2-pixel gap, is taken from the width.
            cxAvail -= GetSystemMetrics(SM_CXMENUCHECK) + 2;
        } else if (type == BS_GROUPBOX) {
            cyAvail = rc.bottom;   // the caption sits on the frame's top line
        } else if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) {
            // The push button's edges on each side are taken from both width and height.
            cxAvail -= 2 * GetSystemMetrics(SM_CXEDGE);
            cyAvail -= 2 * GetSystemMetrics(SM_CYEDGE);
        } else {
            return "";
        }
    } else {
        return "";
    }
    // Starts at the available width and zero height. With DT_WORDBREAK the height comes back for
    // text wrapped at that width; with DT_SINGLELINE the width comes back for one line.
    RECT need = {0, 0, cxAvail, 0};
    HDC dc = GetDC(child);
    // Measured in the font the control itself draws with.
    HGDIOBJ old = SelectObject(dc, (HFONT)SendMessageA(child, WM_GETFONT, 0, 0));
    DrawTextA(dc, text.c_str(), -1, &need, format);
    SelectObject(dc, old);
    ReleaseDC(child, dc);
    // Cut when either size is exceeded; for example, a text that needs 120 x 13 in a 100 x 13
    // control gives "needs 120 x 13, has 100 x 13".
    if (need.right <= cxAvail && need.bottom <= cyAvail) return "";
    char why[128];
    sprintf(why, " needs %ld x %ld, has %d x %d", need.right, need.bottom, cxAvail, cyAvail);
    return "\"" + text + "\"" + why;
}

// The texts of a dialog that do not show whole, with the dialog's template number.
std::vector<std::string> CutTexts(HWND dialog, UINT id, int* pTexts) {
    std::vector<std::string> cut;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        // Counts every child with text, cut or not, for the total checked at the end of the test.
        if (!pvltest::WindowText(child).empty()) (*pTexts)++;
        const std::string why = CutText(child);
        if (!why.empty()) cut.push_back(std::to_string(id) + ": " + why);
    }
    return cut;
}

BOOL CALLBACK CollectDialog(HMODULE, LPCSTR, LPSTR name, LONG_PTR param) {
    // Only numeric template ids are collected; a template named by a string is skipped.
    if (IS_INTRESOURCE(name)) ((std::set<UINT>*)param)->insert((UINT)(UINT_PTR)name);
    return TRUE;
}

// Every text of every dialog of the program shows whole: each dialog template of the program is
// shown as the program shows it (the pages in the tabbed view, the Sample dialog beside it, the
// About box and the style gallery run as their commands run them), with the texts the program
// puts into it.
TEST_F(Pages, EveryTextOfEveryDialogIsShownWhole) {
    std::set<UINT> templates;
    // Every dialog template of the running program's own module.
    EnumResourceNamesA(GetModuleHandleA(nullptr), RT_DIALOG, CollectDialog, (LONG_PTR)&templates);
    struct Page { UINT id; int tab; };
    const Page pages[] = {{IDD_STYLEPAGE, TAB_STYLE}, {IDD_TABSPAGE, TAB_TABS},   {IDD_TIPSPAGE, TAB_TIPS},
                          {IDD_FONTPAGE, TAB_FONTS},  {IDD_COLORPAGE, TAB_COLORS}, {IDD_CLASSPAGE, TAB_CLASS},
                          {IDD_EVENTSPAGE, TAB_EVENTS}, {IDD_CONTROLPAGE, TAB_CONTROL}};
    std::vector<std::string> cut;
    std::set<UINT> shown;
    int texts = 0;
    for (const Page& p : pages) {
        HWND page = ShowPage(p.tab, p.id);
        ASSERT_NE(page, nullptr) << p.id;
        for (const std::string& c : CutTexts(page, p.id, &texts)) cut.push_back(c);
        shown.insert(p.id);
    }
    // The Sample dialog is not modal and is already up beside the view, so it is measured as it
    // stands.
    for (const std::string& c : CutTexts(SampleDlg(), IDD_SAMPLEDLG, &texts)) cut.push_back(c);
    shown.insert(IDD_SAMPLEDLG);

    // The modal ones, measured once they are up and then closed.
    struct Modal { UINT id; std::function<void()> run; };
    const Modal modals[] = {
        {IDD_ABOUTBOX, [] { AfxGetMainWnd()->SendMessage(WM_COMMAND, ID_APP_ABOUT); }},
        {IDD_GALLERY, [] {
             HWND page = ShowPage(TAB_STYLE, IDD_STYLEPAGE);
             SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_GALLERY, BN_CLICKED), (LPARAM)GetDlgItem(page, IDC_GALLERY));
         }},
    };
    for (const Modal& m : modals) {
        DialogAnswer answer([&](HWND dialog) {
            for (const std::string& c : CutTexts(dialog, m.id, &texts)) cut.push_back(c);
            // Posted, so the dialog closes only after its texts have been measured and this
            // callback has returned.
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        });
        m.run();
        Pump();
        EXPECT_TRUE(answer.answered()) << m.id;
        shown.insert(m.id);
    }
    EXPECT_EQ(cut, std::vector<std::string>());
    // Each numeric template must have been shown once, through a page or a modal; a template
    // missing from both tables fails here.
    EXPECT_EQ(shown, templates);   // a new dialog template joins the table above
    // Guards against dialogs measured with no texts in them.
    EXPECT_GT(texts, 80);
    ShowPage(TAB_STYLE, IDD_STYLEPAGE);
}

}  // namespace
