// makegallery.cpp - writes the wizard's style gallery (TAB0.STY, TAB1.STY, ...) with the
// wizard's own layout file writer, into the folder named on the command line (on a display:
// each layout is applied to a real tab control, which takes only what it accepts):
//     xvfb-run wine pvlwizard_makegallery.exe <folder>
// The entries are committed beside this file; run it again only after changing a layout
// below. Each family of styles gets at least one entry that shows what it does.
#include <afxwin.h>

#include <stdio.h>
#include <string>
#include <vector>

#include "wizard/layoutfile.h"
#include "wizard/samplegraphics.h"
#include "wizard/wizardlayout.h"

namespace {

const COLORREF NONE = PVLTABS_NOCOLOR;

// The three graphics a tab can show; the file records which one.
enum Graphic { NOGRAPHIC, ICON, SMALLBITMAP, LARGEBITMAP };

struct GalleryTab {
    const char* label;
    COLORREF colorBg = NONE, colorFg = NONE, colorBgSel = NONE, colorFgSel = NONE;
    Graphic graphic = NOGRAPHIC;
    WORD location = PVLTABS_GRAPH_NONE;
    BOOL fEnabled = TRUE;
};

struct GalleryEntry {
    int style;
    int cx, cy;                         // sample size in dialog units
    void (*pfnSettings)(WIZARD_LAYOUT& layout);
    std::vector<GalleryTab> tabs;
};

GalleryTab Plain(const char* label) { return GalleryTab{label}; }

GalleryTab Coloured(const char* label, COLORREF bg, COLORREF fg = NONE, COLORREF bgSel = NONE, COLORREF fgSel = NONE)
{
    GalleryTab tab{label};
    tab.colorBg = bg;
    tab.colorFg = fg;
    tab.colorBgSel = bgSel;
    tab.colorFgSel = fgSel;
    return tab;
}

GalleryTab Pictured(const char* label, Graphic graphic, WORD location, COLORREF bg = NONE)
{
    GalleryTab tab{label};
    tab.graphic = graphic;
    tab.location = location;
    tab.colorBg = bg;
    return tab;
}

GalleryTab Disabled(const char* label)
{
    GalleryTab tab{label};
    tab.fEnabled = FALSE;
    return tab;
}

void SetFont(WIZARD_LAYOUT& layout, const char* face, int points, int weight)
{
    HDC hdc = GetDC(NULL);
    layout.logFont.lfHeight = MulDiv(points, GetDeviceCaps(hdc, LOGPIXELSY), 72);
    ReleaseDC(NULL, hdc);
    layout.logFont.lfWeight = weight;
    lstrcpynA(layout.logFont.lfFaceName, face, LF_FACESIZE);
}

// Pastel backgrounds with dark text, the current tab a shade stronger.
const COLORREF ROSE = RGB(255, 200, 200), ROSE_SEL = RGB(255, 150, 150);
const COLORREF MINT = RGB(200, 255, 200), MINT_SEL = RGB(140, 230, 140);
const COLORREF SKY = RGB(200, 220, 255), SKY_SEL = RGB(150, 185, 255);
const COLORREF LEMON = RGB(255, 255, 190), LEMON_SEL = RGB(255, 240, 120);
const COLORREF LILAC = RGB(230, 210, 255), LILAC_SEL = RGB(200, 170, 250);
const COLORREF PEACH = RGB(255, 225, 190), PEACH_SEL = RGB(255, 200, 140);
const COLORREF NAVY = RGB(0, 0, 128), MAROON = RGB(128, 0, 0), DARKGREEN = RGB(0, 100, 0);

const std::vector<GalleryEntry>& Entries()
{
    static const std::vector<GalleryEntry> entries = {
        // Standard: a property sheet with two rows of tabs.
        {PVLTABSSTYLE_STANDARD, 160, 100,
         [](WIZARD_LAYOUT& l) {
             l.nRows = 2;
             l.fBoldFont = TRUE;
             l.fFillComplete = TRUE;
         },
         {Plain("&General"), Plain("&Layout"), Plain("&Colours"), Plain("&Fonts"), Plain("&Printing"),
          Plain("&Advanced"), Plain("&Network"), Plain("&Security")}},
        // Standard with vertical labels on the left, each tab in its own colour.
        {PVLTABSSTYLE_STANDARD_LEFT_V, 160, 100,
         [](WIZARD_LAYOUT& l) { l.fBoldFont = TRUE; },
         {Coloured("&Inbox", SKY, NAVY, SKY_SEL), Coloured("&Drafts", LEMON, NONE, LEMON_SEL),
          Coloured("&Sent", MINT, DARKGREEN, MINT_SEL), Coloured("&Trash", ROSE, MAROON, ROSE_SEL)}},
        // Standard at the bottom: one scrolling row of the months, buttons only when needed.
        {PVLTABSSTYLE_STANDARD_BOTTOM, 160, 100,
         [](WIZARD_LAYOUT& l) {
             l.fScrollable = TRUE;
             l.fCondScrollButtons = TRUE;
             l.fBoldFont = TRUE;
         },
         {Plain("January"), Plain("February"), Plain("March"), Plain("April"), Plain("May"),
          Plain("June"), Plain("July"), Plain("August"), Plain("September"), Plain("October"),
          Plain("November"), Plain("December")}},
        // Standard on the right with pictures beside the labels.
        {PVLTABSSTYLE_STANDARD_RIGHT, 160, 100,
         [](WIZARD_LAYOUT& l) { l.fBoldFont = TRUE; },
         {Pictured("&Music", ICON, PVLTABS_GRAPH_LEFT), Pictured("&Video", SMALLBITMAP, PVLTABS_GRAPH_LEFT),
          Pictured("&Photos", ICON, PVLTABS_GRAPH_LEFT), Disabled("&Radio")}},
        // Standard II: fixed-width coloured tabs, three to a row.
        {PVLTABSSTYLE_STANDARD_II, 160, 100,
         [](WIZARD_LAYOUT& l) {
             l.nRows = 2;
             l.fFixed = TRUE;
             l.nRowTabs = 3;
         },
         {Coloured("&Red", ROSE, MAROON, ROSE_SEL), Coloured("&Green", MINT, DARKGREEN, MINT_SEL),
          Coloured("&Blue", SKY, NAVY, SKY_SEL), Coloured("&Yellow", LEMON, NONE, LEMON_SEL),
          Coloured("&Violet", LILAC, NONE, LILAC_SEL), Coloured("&Orange", PEACH, NONE, PEACH_SEL)}},
        // Standard II on the left, with margins above and below the tabs.
        {PVLTABSSTYLE_STANDARD_II_LEFT, 160, 100,
         [](WIZARD_LAYOUT& l) {
             l.leftMargin = 8;
             l.rightMargin = 8;
             l.fBoldFont = TRUE;
         },
         {Plain("&Chapter 1"), Plain("Chapter &2"), Plain("Chapter &3"), Plain("&Index")}},
        // Wizard: the tabs never show; the pages follow one another behind Back and Next.
        {PVLTABSSTYLE_WIZARD, 160, 100, nullptr,
         {Plain("&Welcome"), Plain("&Options"), Plain("&Folder"), Plain("&Finish")}},
        // Simple: a tab strip without page area, large pictures above the labels.
        {PVLTABSSTYLE_SIMPLE, 160, 100,
         [](WIZARD_LAYOUT& l) {
             l.fClientArea = FALSE;
             l.fBoldFont = TRUE;
         },
         {Pictured("&Home", LARGEBITMAP, PVLTABS_GRAPH_TOP), Pictured("&Search", LARGEBITMAP, PVLTABS_GRAPH_TOP),
          Pictured("&Mail", LARGEBITMAP, PVLTABS_GRAPH_TOP), Pictured("&Help", LARGEBITMAP, PVLTABS_GRAPH_TOP)}},
        // Simple at the bottom: sheet tabs of a workbook, colour only behind the text.
        {PVLTABSSTYLE_SIMPLE_BOTTOM, 160, 100,
         [](WIZARD_LAYOUT& l) {
             l.fTextOnly = TRUE;
             l.fBoldFont = TRUE;
         },
         {Coloured("Sheet &1", MINT, DARKGREEN, MINT_SEL), Coloured("Sheet &2", SKY, NAVY, SKY_SEL),
          Coloured("Sheet &3", LEMON, NONE, LEMON_SEL), Coloured("&Summary", ROSE, MAROON, ROSE_SEL)}},
        // Spiral notebook, tabs at the bottom: a diary.
        {PVLTABSSTYLE_SPIRAL_BOTTOM, 170, 105,
         [](WIZARD_LAYOUT& l) { l.fBoldFont = TRUE; },
         {Coloured("&Mon", SKY, NAVY, SKY_SEL), Coloured("&Tue", MINT, DARKGREEN, MINT_SEL),
          Coloured("&Wed", LEMON, NONE, LEMON_SEL), Coloured("T&hu", PEACH, NONE, PEACH_SEL),
          Coloured("&Fri", LILAC, NONE, LILAC_SEL), Coloured("&Sat", ROSE, MAROON, ROSE_SEL),
          Coloured("S&un", ROSE, MAROON, ROSE_SEL)}},
        // Spiral notebook with vertical labels on the right: an address book.
        {PVLTABSSTYLE_SPIRAL_RIGHT_V, 170, 105,
         [](WIZARD_LAYOUT& l) { l.fBoldFont = TRUE; },
         {Coloured("A - F", SKY, NONE, SKY_SEL), Coloured("G - L", MINT, NONE, MINT_SEL),
          Coloured("M - R", LEMON, NONE, LEMON_SEL), Coloured("S - Z", ROSE, NONE, ROSE_SEL)}},
        // 3-ring binder with coloured index tabs on the right.
        {PVLTABSSTYLE_3RING_RIGHT, 170, 105,
         [](WIZARD_LAYOUT& l) { l.fBoldFont = TRUE; },
         {Coloured("&Notes", LEMON, NONE, LEMON_SEL), Coloured("&Tasks", MINT, DARKGREEN, MINT_SEL),
          Coloured("&Ideas", SKY, NAVY, SKY_SEL), Coloured("&Archive", LILAC, NONE, LILAC_SEL)}},
        // 3-ring binder with its tabs at the bottom, in two rows.
        {PVLTABSSTYLE_3RING_BOTTOM, 170, 105,
         [](WIZARD_LAYOUT& l) { l.nRows = 2; },
         {Plain("&Recipes"), Plain("&Soups"), Plain("S&alads"), Plain("&Fish"), Plain("&Meat"),
          Plain("&Desserts")}},
        // Modern: three full rows with pictures and a font of its own.
        {PVLTABSSTYLE_MODERN_I, 170, 105,
         [](WIZARD_LAYOUT& l) {
             l.nRows = 3;
             l.fFillComplete = TRUE;
             l.fBoldFont = TRUE;
             SetFont(l, "Arial", 9, FW_NORMAL);
         },
         {Pictured("&Desktop", ICON, PVLTABS_GRAPH_LEFT), Plain("&Screen"), Plain("&Sound"),
          Pictured("&Keyboard", SMALLBITMAP, PVLTABS_GRAPH_LEFT), Plain("&Mouse"), Plain("&Printer"),
          Plain("&Network"), Pictured("&Users", ICON, PVLTABS_GRAPH_LEFT), Plain("&Time")}},
        // Modern with vertical labels on the left, coloured.
        {PVLTABSSTYLE_MODERN_I_LEFT_V, 170, 105,
         [](WIZARD_LAYOUT& l) { l.fBoldFont = TRUE; },
         {Coloured("&Overview", SKY, NAVY, SKY_SEL), Coloured("&Details", MINT, DARKGREEN, MINT_SEL),
          Coloured("&History", PEACH, NONE, PEACH_SEL)}},
        // Modern at the bottom: a scrolling row moved with the keyboard, no buttons.
        {PVLTABSSTYLE_MODERN_I_BOTTOM, 170, 105,
         [](WIZARD_LAYOUT& l) {
             l.fScrollable = TRUE;
             l.fHideScrollButtons = TRUE;
         },
         {Plain("Alpha"), Plain("Beta"), Plain("Gamma"), Plain("Delta"), Plain("Epsilon"), Plain("Zeta"),
          Plain("Eta"), Plain("Theta"), Plain("Iota"), Plain("Kappa")}},
    };
    return entries;
}

void SetTabs(HWND hwndTab, const std::vector<GalleryTab>& tabs)
{
    PvlTabs_DeleteAllTabs(hwndTab);
    for (const GalleryTab& t : tabs) {
        int index = PvlTabs_AddTab(hwndTab, t.label);
        PVLTABS_TAB tab;
        PvlTabs_GetTabInfo(hwndTab, index, &tab);
        tab.colorBg = t.colorBg;
        tab.colorFg = t.colorFg;
        tab.colorBgSel = t.colorBgSel;
        tab.colorFgSel = t.colorFgSel;
        tab.graph.location = t.location;
        tab.graph.type = t.graphic == NOGRAPHIC ? 0 : t.graphic == ICON ? PVLTABS_GRAPH_ICON : PVLTABS_GRAPH_BITMAP;
        tab.graph.item.hBitmap = NULL;
        if (t.graphic == ICON) tab.graph.item.hIcon = g_hSampleIcon;
        if (t.graphic == SMALLBITMAP) tab.graph.item.hBitmap = (HBITMAP)g_bmpSampleSmall.GetSafeHandle();
        if (t.graphic == LARGEBITMAP) tab.graph.item.hBitmap = (HBITMAP)g_bmpSampleLarge.GetSafeHandle();
        tab.fEnabled = t.fEnabled;
        tab.userData = 0;
        PvlTabs_SetTabInfo(hwndTab, index, &tab);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: makegallery <folder>\n");
        return 2;
    }
    HINSTANCE hInstance = GetModuleHandleA(NULL);
    AfxWinInit(hInstance, NULL, (LPTSTR) "", SW_HIDE);
    if (!PvlTabs_RegisterClasses(hInstance, NULL, FALSE)) return 1;
    // Only which graphic a tab shows is written, never the image.
    g_bmpSampleSmall.Attach(CreateBitmap(10, 10, 1, 32, NULL));
    g_bmpSampleLarge.Attach(CreateBitmap(32, 32, 1, 32, NULL));
    g_hSampleIcon = LoadIcon(NULL, IDI_APPLICATION);

    HWND hwndParent = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 400, 300, NULL, NULL, hInstance, NULL);
    HWND hwndTab = CreateWindowExA(0, "PruvelTabControl32", "", WS_CHILD | WS_VISIBLE, 0, 0, 400, 300, hwndParent,
                                   (HMENU)1, hInstance, NULL);
    if (hwndTab == NULL) return 1;

    std::string folder = argv[1];
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += '\\';
    int n = 0;
    try {
        for (const GalleryEntry& entry : Entries()) {
            WIZARD_LAYOUT layout;
            SetNewLayout(layout);
            layout.style = entry.style;
            // What the style cannot do is off, as when the style is chosen on the Style page.
            DWORD dwBits = PvlTabs_GetStyleInfo()[entry.style].wStyleBits >> 8;
            if (!(dwBits & PVLTABSF_CLIENTAREA)) layout.fClientArea = FALSE;
            if (entry.pfnSettings) entry.pfnSettings(layout);
            SetTabs(hwndTab, entry.tabs);
            // An entry describes the sample as it shows it, once laid out: a setting that the
            // control drops or the style changes is a mistake here.
            ApplyLayoutControlSettings(hwndTab, layout);
            PvlTabs_WindowProc(hwndTab, WM_SETREDRAW, TRUE, 0);
            if (ReadLayoutControlSettings(hwndTab, layout)) {
                fprintf(stderr, "entry %d: style %d does not show the settings\n", n, entry.style);
                return 1;
            }
            char path[MAX_PATH];
            snprintf(path, sizeof(path), "%sTAB%d.STY", folder.c_str(), n);
            DeleteFileA(path);
            WriteTabFile(path, layout, hwndTab, entry.cx, entry.cy);
            printf("%s\n", path);
            n++;
        }
    } catch (CException* e) {
        e->Delete();
        return 1;
    }
    DestroyWindow(hwndParent);
    return 0;
}
