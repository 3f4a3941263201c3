/*
 * demopages.cpp - the eight pages of the demonstration dialog: their page callbacks, their
 * dialog procedures, the sample tab controls of the two sample pages, the icon launcher of
 * the Tab Wizard and More Samples pages, and the logo of the three information pages.
 */
#include "demo/pvldemo.h"
#include <stdio.h>
#include <string.h>

/* ---- Page callbacks ---------------------------------------------------------------- */

struct DEMO_PAGE {
    // Dialog template resource, loaded from g_hInstance by CreateDialogParamA in PageCallback.
    int idTemplate;
    // Procedure of the page dialog; it receives the tab control's handle as the lParam of
    // WM_INITDIALOG.
    DLGPROC lpfnDlgProc;
    BOOL fKeepWhenLeft;   /* FALSE: the page is destroyed whenever its tab is left */
};

// Features is the only page with fKeepWhenLeft FALSE, so it is destroyed on every leave call; the
// seven other pages outlive a change of tab while their owner exists.
static const DEMO_PAGE s_PageFeatures = { IDD_PAGE_FEATURES, Features_DlgProc, FALSE };
static const DEMO_PAGE s_PageSamples = { IDD_PAGE_SAMPLES, Samples_DlgProc, TRUE };
static const DEMO_PAGE s_PageMoreSamples = { IDD_PAGE_MORESAMPLES, MoreSamples_DlgProc, TRUE };
static const DEMO_PAGE s_PageEvenMore = { IDD_PAGE_EVENMORE, EvenMoreSamples_DlgProc, TRUE };
static const DEMO_PAGE s_PageTabWizard = { IDD_PAGE_TABWIZARD, TabWizard_DlgProc, TRUE };
static const DEMO_PAGE s_PageInformation = { IDD_PAGE_INFORMATION, Information_DlgProc, TRUE };
static const DEMO_PAGE s_PageProducts = { IDD_PAGE_PRODUCTS, OtherProducts_DlgProc, TRUE };
static const DEMO_PAGE s_PageOrdering = { IDD_PAGE_ORDERING, Ordering_DlgProc, TRUE };

// Shared body of the eight exported callbacks. On a create call with an existing page it only
// copies the page's title to the owner and returns NULL; with no page it builds one from the
// template as a child of hwndOwner and returns the new handle, or NULL if creation failed. On a
// leave call a kept page returns its own handle while hwndOwner is set; otherwise the page is
// destroyed and NULL returned.
static HWND PageCallback(const DEMO_PAGE *page, BOOL fCreate, HWND hwndOwner, HWND hwndPage, HWND hwndTab)
{
    if (fCreate) {
        if (hwndPage) {
            PvlTabs_CopyWindowTitle(hwndPage, hwndOwner);
            return NULL;
        }
        // The tab control travels as the creation parameter, where FinishPageInit reads it back
        // from lParam.
        hwndPage = CreateDialogParamA(g_hInstance, MAKEINTRESOURCE(page->idTemplate), hwndOwner,
                                      page->lpfnDlgProc, (LPARAM)hwndTab);
        // The title is copied only when creation succeeded; a failed creation returns NULL to the
        // caller.
        if (hwndPage)
            PvlTabs_CopyWindowTitle(hwndPage, hwndOwner);
        return hwndPage;
    }
    // With hwndOwner NULL every page is destroyed, whatever its fKeepWhenLeft.
    if (page->fKeepWhenLeft && hwndOwner)
        return hwndPage;
    DestroyWindow(hwndPage);
    return NULL;
}

// Each callback binds PageCallback to its page's row; pvldemo.cpp stores them as the lpfnCallback
// of the main control's tabs.
HWND CALLBACK Features_Callback(BOOL fCreate, HWND hwndOwner, HWND hwndPage, HWND hwndTab)
{
    return PageCallback(&s_PageFeatures, fCreate, hwndOwner, hwndPage, hwndTab);
}

HWND CALLBACK Samples_Callback(BOOL fCreate, HWND hwndOwner, HWND hwndPage, HWND hwndTab)
{
    return PageCallback(&s_PageSamples, fCreate, hwndOwner, hwndPage, hwndTab);
}

HWND CALLBACK MoreSamples_Callback(BOOL fCreate, HWND hwndOwner, HWND hwndPage, HWND hwndTab)
{
    return PageCallback(&s_PageMoreSamples, fCreate, hwndOwner, hwndPage, hwndTab);
}

HWND CALLBACK EvenMoreSamples_Callback(BOOL fCreate, HWND hwndOwner, HWND hwndPage, HWND hwndTab)
{
    return PageCallback(&s_PageEvenMore, fCreate, hwndOwner, hwndPage, hwndTab);
}

HWND CALLBACK TabWizard_Callback(BOOL fCreate, HWND hwndOwner, HWND hwndPage, HWND hwndTab)
{
    return PageCallback(&s_PageTabWizard, fCreate, hwndOwner, hwndPage, hwndTab);
}

HWND CALLBACK Information_Callback(BOOL fCreate, HWND hwndOwner, HWND hwndPage, HWND hwndTab)
{
    return PageCallback(&s_PageInformation, fCreate, hwndOwner, hwndPage, hwndTab);
}

HWND CALLBACK OtherProducts_Callback(BOOL fCreate, HWND hwndOwner, HWND hwndPage, HWND hwndTab)
{
    return PageCallback(&s_PageProducts, fCreate, hwndOwner, hwndPage, hwndTab);
}

HWND CALLBACK Ordering_Callback(BOOL fCreate, HWND hwndOwner, HWND hwndPage, HWND hwndTab)
{
    return PageCallback(&s_PageOrdering, fCreate, hwndOwner, hwndPage, hwndTab);
}

/* ---- What every page procedure shares ------------------------------------------------ */

/* Attaches the page to its tab control (passed as the creation parameter). The system sets
   no focus into a page of a registered dialog: the library places it. */
static INT_PTR FinishPageInit(HWND hwnd, LPARAM lParam)
{
    PvlTabs_SetPageActive(hwnd, (HWND)lParam, NULL);
    // A TRUE result of WM_INITDIALOG asks the dialog manager to focus the first tab-stop control,
    // so TRUE is returned only when the parent is not a registered dialog.
    return !PvlTabs_IsRegisteredDialog(GetParent(hwnd));
}

static INT_PTR PassOn(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Every page procedure ends here; the library's verdict, reduced to TRUE or FALSE, is the
    // procedure's "handled" result, and FALSE lets default dialog processing run.
    return PvlTabs_HandleDialogMessage(hwnd, msg, wParam, lParam) ? TRUE : FALSE;
}

/* ---- Features ------------------------------------------------------------------------ */

static const char *const s_Features[] = {
    "- Single or multiple tab rows",
    "- Different color tabs",
    "- Icons or bitmaps on each tab",
    "- Enabled/disabled tabs",
    "- Single or multiline tab labels",
    "- Selectable tab label text alignment (left, right, center)",
    "- Tabbed dialogs",
    "- \"Wizard\"-style dialogs",
    "- Tabbed windows",
    "- Up to 16 rows of tabs",
    "- Up to 128 tabs per tab control",
    "- Multiple tab styles",
    "- Tab colors can change based on tab status",
    "- Fixed or variable width tabs",
    "- Tab control with or without client area",
    "- ToolTips (32-bit applications)",
    "- Scrollable tabs",
    "- Conditional scroll buttons",
    "- User-customizable scroll button bitmaps",
    "- Conditional tab labels",
    "- All icons/bitmaps fully customizable",
    "- Reduced menu complexity by using tab controls",
    "- Support for SDK dialog editors, AppStudio, Resource Workshop",
    "- PvlTabs/DLL Wizard",
    "- Supports C, C++ with MFC and C++ with OWL",
    "- DLLs support 16-bit and 32-bit applications",
};

INT_PTR CALLBACK Features_DlgProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_INITDIALOG) {
        // NULL selects g_hfontDialog for the page's direct children.
        SetChildFonts(hwnd, NULL);
        HWND hwndList = GetDlgItem(hwnd, IDC_FEATURELIST);
        for (const char *line : s_Features)
            SendMessageA(hwndList, LB_ADDSTRING, 0, (LPARAM)line);
        RECT rc;
        GetClientRect(hwndList, &rc);
        // The scrollable width is twice the list's client width: a list 200 pixels wide gets an
        // extent of 400, so longer lines can be scrolled into view.
        SendMessage(hwndList, LB_SETHORIZONTALEXTENT, 2 * (rc.right - rc.left), 0);
        // The page is attached only after the list is filled.
        return FinishPageInit(hwnd, lParam);
    }
    return PassOn(hwnd, msg, wParam, lParam);
}

/* ---- Sample tab controls ------------------------------------------------------------- */

/* One tab of a sample control; a graphic type of icon or bitmap takes the page's picture. */
struct SAMPLE_TAB {
    LPCSTR lpszLabel;
    LPCSTR lpszToolTip;
    // Normal and selected colours; SAME fills both pairs with one pair, so the tab looks alike
    // selected or not.
    COLORREF colorBg, colorFg, colorBgSel, colorFgSel;
    WORD location;
    // Selects the handle InitSampleControl stores: PVLTABS_GRAPH_BITMAP takes the page's bitmap,
    // PVLTABS_GRAPH_ICON its icon, any other value neither.
    WORD type;
};

// Describes one sample tab control: its dialog item, the settings copied into PVLTABS_CONTROL and
// the tab table it shows.
struct SAMPLE_CONTROL {
    int id;
    int style;
    int nRows;
    int nMargin;              /* left and right */
    BOOL fClientArea, fMultiline, fScrollable, fBoldFont, fFillComplete;
    // Several controls may share one table (s_SideTabs, s_LetterTabs); nTabs entries are read, so
    // it must not exceed the table's length.
    const SAMPLE_TAB *tabs;
    int nTabs;
};

// Expands to four initializers in the order colorBg, colorFg, colorBgSel, colorFgSel.
#define SAME(bg, fg) bg, fg, bg, fg
#define NOCOLORS SAME(PVLTABS_NOCOLOR, PVLTABS_NOCOLOR)

// Only the first tab carries a graphic, a bitmap left of its label.
static const SAMPLE_TAB s_ModernTabs[] = {
    { "First", "First Tab", SAME(RGB(0, 255, 255), RGB(0, 0, 255)), PVLTABS_GRAPH_LEFT, PVLTABS_GRAPH_BITMAP },
    { "Second", "Second Tab", SAME(RGB(0, 255, 0), RGB(255, 0, 0)), 0, 0 },
    { "Third", "Third Tab", SAME(RGB(255, 255, 255), RGB(0, 0, 255)), 0, 0 },
    { "Fourth", "Fourth Tab", SAME(RGB(0, 0, 255), RGB(0, 255, 255)), 0, 0 },
    { "Fifth", "Fifth Tab", SAME(RGB(255, 0, 0), RGB(0, 255, 0)), 0, 0 },
    { "Sixth", "Sixth Tab", SAME(RGB(128, 128, 128), RGB(0, 0, 0)), 0, 0 },
};

// No colours of their own; the left and right controls both show this table.
static const SAMPLE_TAB s_SideTabs[] = {
    { "First", "First Tab", NOCOLORS, PVLTABS_GRAPH_LEFT, PVLTABS_GRAPH_BITMAP },
    { "Second", "Second Tab", NOCOLORS, 0, 0 },
    { "Third", "Third Tab", NOCOLORS, 0, 0 },
    { "Fourth", "Fourth Tab", NOCOLORS, 0, 0 },
    { "Fifth", "Fifth Tab", NOCOLORS, 0, 0 },
    { "Sixth", "Sixth Tab", NOCOLORS, 0, 0 },
};

// Each tab places the icon on a different side; the fifth label holds a CR LF, and the bottom
// control is the only sample with fMultiline TRUE.
static const SAMPLE_TAB s_BottomTabs[] = {
    { "First", "First Tab", SAME(RGB(0, 255, 255), RGB(0, 0, 255)), PVLTABS_GRAPH_TOP, PVLTABS_GRAPH_ICON },
    { "Second", "Second Tab", SAME(RGB(0, 255, 0), RGB(255, 0, 0)), PVLTABS_GRAPH_BOTTOM, PVLTABS_GRAPH_ICON },
    { "Third", "Third Tab", SAME(RGB(128, 128, 128), RGB(0, 255, 255)), PVLTABS_GRAPH_LEFT, PVLTABS_GRAPH_ICON },
    { "Fourth", "Fourth Tab", SAME(RGB(0, 0, 255), RGB(0, 255, 255)), PVLTABS_GRAPH_RIGHT, PVLTABS_GRAPH_ICON },
    { "Fifth\r\n(Last)", "Fifth Tab", SAME(RGB(255, 0, 0), RGB(0, 255, 0)), PVLTABS_GRAPH_LEFT, PVLTABS_GRAPH_ICON },
};

// Works only on a true array, whose size the compiler knows, not on a pointer.
#define COUNT(a) ((int)(sizeof(a) / sizeof((a)[0])))

// Initializers follow the field order: id, style, nRows, nMargin, fClientArea, fMultiline,
// fScrollable, fBoldFont, fFillComplete, tabs, nTabs.
static const SAMPLE_CONTROL s_SampleControls[] = {
    { IDC_SAMPLE_MODERN, PVLTABSSTYLE_MODERN_I, 2, 5, FALSE, FALSE, FALSE, FALSE, TRUE,
      s_ModernTabs, COUNT(s_ModernTabs) },
    { IDC_SAMPLE_LEFT, PVLTABSSTYLE_STANDARD_II_LEFT_V, 2, 0, FALSE, FALSE, FALSE, FALSE, FALSE,
      s_SideTabs, COUNT(s_SideTabs) },
    { IDC_SAMPLE_RIGHT, PVLTABSSTYLE_STANDARD_II_RIGHT_V, 2, 0, FALSE, FALSE, FALSE, FALSE, FALSE,
      s_SideTabs, COUNT(s_SideTabs) },
    { IDC_SAMPLE_BOTTOM, PVLTABSSTYLE_MODERN_I_BOTTOM, 1, 0, TRUE, TRUE, TRUE, TRUE, FALSE,
      s_BottomTabs, COUNT(s_BottomTabs) },
};

/* The 26 lettered tabs of the Even More Samples page, built once. */
static SAMPLE_TAB s_LetterTabs[26];
// Three bytes: '&', the letter and the terminating zero, which static zero-initialization
// supplies.
static char s_szLetterLabels[26][3];
// The letter and its terminating zero.
static char s_szLetterTips[26][2];

// Both controls show the same 26 letter tabs; the left one has a single row and is scrollable.
static const SAMPLE_CONTROL s_EvenMoreControls[] = {
    { IDC_EVENMORE_TOP, PVLTABSSTYLE_MODERN_I, 2, 5, FALSE, FALSE, FALSE, FALSE, TRUE, s_LetterTabs, 26 },
    { IDC_EVENMORE_LEFT, PVLTABSSTYLE_MODERN_I_LEFT_V, 1, 5, FALSE, FALSE, TRUE, FALSE, FALSE, s_LetterTabs, 26 },
};

// Builds each entry in place: for i = 2 the label is "&C" and the tip "C"; unselected colours are
// PVLTABS_NOCOLOR, selected ones white on black, and no graphic.
static void BuildLetterTabs(void)
{
    for (int i = 0; i < 26; i++) {
        char ch = (char)('A' + i);
        s_szLetterLabels[i][0] = '&';
        s_szLetterLabels[i][1] = ch;
        s_szLetterTips[i][0] = ch;
        SAMPLE_TAB tab = { s_szLetterLabels[i], s_szLetterTips[i], PVLTABS_NOCOLOR, PVLTABS_NOCOLOR,
                           RGB(255, 255, 255), RGB(0, 0, 0), 0, 0 };
        s_LetterTabs[i] = tab;
    }
}

/* Fills one sample control: tabs, tooltips and records first, the description last, all
   without repainting in between. */
static void InitSampleControl(HWND hwndPage, const SAMPLE_CONTROL *sample, HBITMAP hbm, HICON hIcon)
{
    HWND hwndTab = GetDlgItem(hwndPage, sample->id);
    // WM_SETREDRAW goes straight to the library's window procedure, so no painting happens while
    // tabs are added.
    PvlTabs_WindowProc(hwndTab, WM_SETREDRAW, FALSE, 0);
    PvlTabs_SetVersion(hwndTab, PVLTABS_2_1);
    for (int i = 0; i < sample->nTabs; i++) {
        const SAMPLE_TAB *sampleTab = &sample->tabs[i];
        // The index AddTab returns, not i, addresses the tooltip and the tab record.
        int iTab = PvlTabs_AddTab(hwndTab, sampleTab->lpszLabel);
        PvlTabs_SetToolTip(hwndTab, iTab, sampleTab->lpszToolTip);
        PVLTABS_TAB tab;
        // Zeroed so every field not set below is zero.
        memset(&tab, 0, sizeof tab);
        tab.colorBg = sampleTab->colorBg;
        tab.colorFg = sampleTab->colorFg;
        tab.colorBgSel = sampleTab->colorBgSel;
        tab.colorFgSel = sampleTab->colorFgSel;
        tab.graph.location = sampleTab->location;
        tab.graph.type = sampleTab->type;
        // The graphic handle follows the type; a tab whose type is neither bitmap nor icon keeps a
        // zero handle.
        if (sampleTab->type == PVLTABS_GRAPH_BITMAP)
            tab.graph.item.hBitmap = hbm;
        else if (sampleTab->type == PVLTABS_GRAPH_ICON)
            tab.graph.item.hIcon = hIcon;
        tab.fEnabled = TRUE;
        PvlTabs_SetTabInfo(hwndTab, iTab, &tab);
    }
    PVLTABS_CONTROL ctl;
    memset(&ctl, 0, sizeof ctl);
    ctl.style = sample->style;
    ctl.nRows = sample->nRows;
    // The one margin value applies to both sides.
    ctl.leftMargin = ctl.rightMargin = sample->nMargin;
    ctl.fClientArea = sample->fClientArea;
    ctl.fMultiline = sample->fMultiline;
    ctl.fScrollable = sample->fScrollable;
    ctl.fBoldFont = sample->fBoldFont;
    ctl.fFillComplete = sample->fFillComplete;
    ctl.fDialog = TRUE;
    ctl.fToolTips = TRUE;
    PvlTabs_SetControlInfo(hwndTab, &ctl);
    PvlTabs_WindowProc(hwndTab, WM_SETREDRAW, TRUE, 0);
    // Painting was suppressed while the control was filled, so it is repainted whole, with
    // erasing.
    InvalidateRect(hwndTab, NULL, TRUE);
}

// Loads one bitmap and one icon and shares them among all four sample controls.
INT_PTR CALLBACK Samples_DlgProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_INITDIALOG) {
        SetChildFonts(hwnd, NULL);
        /* The page owns bitmap 131 while its controls show it; the icon is the system's. */
        HBITMAP hbm = LoadBitmapA(g_hInstance, MAKEINTRESOURCE(IDB_TABPICTURE));
        HICON hIcon = LoadIconA(g_hInstance, MAKEINTRESOURCE(IDI_PVLDEMO));
        // DWLP_USER is where the page keeps the bitmap until WM_DESTROY deletes it.
        SetWindowLongPtr(hwnd, DWLP_USER, (LONG_PTR)hbm);
        for (const SAMPLE_CONTROL &sample : s_SampleControls)
            InitSampleControl(hwnd, &sample, hbm, hIcon);
        return FinishPageInit(hwnd, lParam);
    }
    if (msg == WM_DESTROY) {
        HBITMAP hbm = (HBITMAP)GetWindowLongPtr(hwnd, DWLP_USER);
        if (hbm)
            DeleteObject(hbm);
        // Cleared after deletion, so a later read finds no handle to delete twice.
        SetWindowLongPtr(hwnd, DWLP_USER, 0);
    }
    return PassOn(hwnd, msg, wParam, lParam);
}

INT_PTR CALLBACK EvenMoreSamples_DlgProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_INITDIALOG) {
        SetChildFonts(hwnd, NULL);
        // The first label stays NULL until the table is built, so it is built once however often
        // the page is created.
        if (!s_LetterTabs[0].lpszLabel)
            BuildLetterTabs();
        for (const SAMPLE_CONTROL &sample : s_EvenMoreControls)
            InitSampleControl(hwnd, &sample, NULL, NULL);
        return FinishPageInit(hwnd, lParam);
    }
    return PassOn(hwnd, msg, wParam, lParam);
}

/* ---- Launcher pages ------------------------------------------------------------------ */

struct LAUNCH_ICON {
    int idIcon;
    // Passed to StartProgram, which looks it up by the system's rules for an application name.
    LPCSTR lpszFile;
};

static const LAUNCH_ICON s_WizardIcons[] = {
    { IDC_WIZARDICON, "pvlwizard.EXE" },
};

// Each icon control id is paired with the program it starts.
static const LAUNCH_ICON s_SampleIcons[] = {
    { IDC_ICON_SIMPLE, "pvlsimple.EXE" },
    { IDC_ICON_PAGES, "pvlpages.EXE" },
    { IDC_ICON_WIDGET, "pvlwidget.EXE" },
    { IDC_ICON_EXPERT, "pvlexpert.EXE" },
};

/* The icons are static controls, so their clicks reach the page. Only the button going down
   starts a program: a double-click, which also brings a WM_LBUTTONDBLCLK, starts one. */
static void LaunchAt(HWND hwnd, LPARAM lParam, const LAUNCH_ICON *icons, int nIcons)
{
    // The click in page client coordinates; the short casts sign-extend, so points left of or
    // above the client area stay negative.
    POINT pt = { (short)LOWORD(lParam), (short)HIWORD(lParam) };
    for (int i = 0; i < nIcons; i++) {
        HWND hwndIcon = GetDlgItem(hwnd, icons[i].idIcon);
        RECT rc;
        // An icon missing from the template is skipped.
        if (!hwndIcon || !GetWindowRect(hwndIcon, &rc))
            continue;
        // Maps the icon's screen rectangle into page client coordinates, the space of pt.
        MapWindowPoints(NULL, hwnd, (POINT *)&rc, 2);
        // The first icon containing the point starts its program; a click outside every icon does
        // nothing.
        if (PtInRect(&rc, pt)) {
            StartProgram(hwnd, icons[i].lpszFile);
            return;
        }
    }
}

INT_PTR CALLBACK TabWizard_DlgProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_INITDIALOG) {
        SetChildFonts(hwnd, NULL);
        return FinishPageInit(hwnd, lParam);
    }
    // The click is still passed on after the launcher has seen it.
    if (msg == WM_LBUTTONDOWN)
        LaunchAt(hwnd, lParam, s_WizardIcons, COUNT(s_WizardIcons));
    return PassOn(hwnd, msg, wParam, lParam);
}

INT_PTR CALLBACK MoreSamples_DlgProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_INITDIALOG) {
        SetChildFonts(hwnd, NULL);
        return FinishPageInit(hwnd, lParam);
    }
    if (msg == WM_LBUTTONDOWN)
        LaunchAt(hwnd, lParam, s_SampleIcons, COUNT(s_SampleIcons));
    return PassOn(hwnd, msg, wParam, lParam);
}

/* ---- Information pages with the logo ------------------------------------------------- */

static INT_PTR InfoPageProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, int idContact, int idLogo)
{
    if (msg == WM_INITDIALOG) {
        SetChildFonts(hwnd, NULL);
        // Gives the contact line the shared title font, which the main dialog deletes only at
        // WM_NCDESTROY; FALSE asks for no repaint now.
        SendDlgItemMessage(hwnd, idContact, WM_SETFONT, (WPARAM)g_hfontTitle, FALSE);
        return FinishPageInit(hwnd, lParam);
    }
    if (msg == WM_PAINT) {
        RECT rc;
        // The logo control serves only as a frame: its screen rectangle, mapped into page client
        // coordinates, is where DrawLogo scales the logo.
        GetWindowRect(GetDlgItem(hwnd, idLogo), &rc);
        MapWindowPoints(NULL, hwnd, (POINT *)&rc, 2);
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        DrawLogo(hdc, &rc);
        EndPaint(hwnd, &ps);
    }
    return PassOn(hwnd, msg, wParam, lParam);
}

INT_PTR CALLBACK Information_DlgProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Each information page differs only in the ids of its contact line and logo frame.
    return InfoPageProc(hwnd, msg, wParam, lParam, IDC_INFO_CONTACT, IDC_INFO_LOGO);
}

INT_PTR CALLBACK OtherProducts_DlgProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return InfoPageProc(hwnd, msg, wParam, lParam, IDC_PRODUCTS_CONTACT, IDC_PRODUCTS_LOGO);
}

INT_PTR CALLBACK Ordering_DlgProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return InfoPageProc(hwnd, msg, wParam, lParam, IDC_ORDERING_CONTACT, IDC_ORDERING_LOGO);
}
