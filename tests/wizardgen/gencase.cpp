// gencase.cpp - the generator tests' layouts and sample controls.
#define OEMRESOURCE
#include "gencase.h"
#include <stdio.h>
#include <string.h>

// Every combination of dialog resource, tabbed dialog and page area, each with a different
// mix of graphics, colours, tooltips, a font and labels that need escaping; and the largest
// layout the wizard makes, whose texts are several times the first size of the output buffer.
const GenCase g_genCases[] = {
    // name      res    tabbed client graph colors tips  font   nasty  full
    { "rtc",     TRUE,  TRUE,  TRUE,  FALSE, FALSE, TRUE,  FALSE, FALSE, FALSE },
    { "rtf",     TRUE,  TRUE,  FALSE, TRUE,  TRUE,  TRUE,  TRUE,  TRUE,  FALSE },
    { "rwc",     TRUE,  FALSE, TRUE,  TRUE,  FALSE, FALSE, TRUE,  FALSE, FALSE },
    { "rwf",     TRUE,  FALSE, FALSE, FALSE, TRUE,  TRUE,  FALSE, TRUE,  FALSE },
    { "dtc",     FALSE, TRUE,  TRUE,  TRUE,  TRUE,  FALSE, FALSE, TRUE,  FALSE },
    { "dtf",     FALSE, TRUE,  FALSE, FALSE, FALSE, TRUE,  TRUE,  FALSE, FALSE },
    { "dwc",     FALSE, FALSE, TRUE,  FALSE, TRUE,  TRUE,  TRUE,  TRUE,  FALSE },
    { "dwf",     FALSE, FALSE, FALSE, TRUE,  FALSE, TRUE,  FALSE, FALSE, FALSE },
    { "full",    TRUE,  TRUE,  TRUE,  TRUE,  TRUE,  TRUE,  TRUE,  TRUE,  TRUE  },
};
const int g_nGenCases = (int)(sizeof g_genCases / sizeof g_genCases[0]);

void MakeCaseLayout(const GenCase& c, WIZARD_LAYOUT& layout) {
    SetNewLayout(layout);
    layout.fDialogResource = c.fDialogResource;
    layout.fTabbedDialog = c.fTabbedDialog;
    layout.fClientArea = c.fClientArea;
    if (!c.fTabbedDialog) {
        // A tabbed window: the generated code names its class and base class.
        layout.SheetClass = "CHost";
        layout.SheetBaseClass = "CDialog";
        layout.PageClass = "CHostPage";
        layout.PageBaseClass = "CWnd";
    }
    layout.fToolTips = c.fToolTips;
    layout.style = c.fClientArea ? PVLTABSSTYLE_MODERN_I : PVLTABSSTYLE_STANDARD_II;
    layout.nRows = 2;
    layout.fBoldFont = TRUE;
    if (c.fColors) {
        layout.colors.colorBg = RGB(64, 128, 255);
        layout.colors.color2 = RGB(1, 2, 3);
        layout.colors.color4 = RGB(200, 0, 100);
    }
    if (c.fFont) {
        layout.logFont.lfHeight = -16;
        layout.logFont.lfWeight = FW_BOLD;
        strcpy(layout.logFont.lfFaceName, "Arial");
    }
}

BOOL IsDefaultCaseFont(const WIZARD_LAYOUT& layout) {
    return strcmp(layout.logFont.lfFaceName, "MS Sans Serif") == 0 &&
           abs(layout.logFont.lfHeight) == DefaultFontHeight() && layout.logFont.lfWeight == FW_NORMAL;
}

static LRESULT CALLBACK SampleParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

HWND CreateCaseSample(const GenCase& c, WIZARD_LAYOUT& layout) {
    HINSTANCE hInst = GetModuleHandle(NULL);
    PvlTabs_RegisterClasses(hInst, NULL, FALSE);
    WNDCLASS wc;
    memset(&wc, 0, sizeof wc);
    wc.lpfnWndProc = SampleParentProc;
    wc.hInstance = hInst;
    wc.lpszClassName = "WizardGenSampleParent";
    RegisterClass(&wc);
    HWND hwndParent = CreateWindow("WizardGenSampleParent", "Sample", WS_OVERLAPPEDWINDOW, 0, 0, 500, 400,
                                   NULL, NULL, hInst, NULL);
    HWND hwndTab = CreateWindow("PruvelTabControl32", "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 10, 10, 400,
                                300, hwndParent, (HMENU)(INT_PTR)101, hInst, NULL);
    ApplyLayoutControlSettings(hwndTab, layout);
    ReadLayoutControlSettings(hwndTab, layout);
    if (!IsDefaultCaseFont(layout)) {
        HFONT hFont = CreateFontIndirect(&layout.logFont);
        SendMessage(hwndTab, WM_SETFONT, (WPARAM)hFont, FALSE);
    }
    PvlTabs_SetCtlColors(hwndTab, &layout.colors);

    static const char* const plainLabels[] = { "&One", "&Two", "T&hree", "&Four", "Fifth\r\n(Last)" };
    static const char* const plainTips[] = { "First tab", "", "Third tab", NULL, "Last tab" };
    static const char* const nastyLabels[] = {
        "Say \"hi\"", "Back\\slash\\", "Star */ end", "Price $$m_Tab$$IDC_TAB $$", "What?" "?! \t tab",
        "Caf\xe9 \x01", "Fifth\r\n(Last)",
    };
    static const char* const nastyTips[] = {
        "Tip \"1\"", "C:\\dir\\", "*/ closes", "$$hwndTab", "?" "?=", NULL, "",
    };
    const char* const* labels = c.fNastyLabels ? nastyLabels : plainLabels;
    const char* const* tips = c.fNastyLabels ? nastyTips : plainTips;
    int n = c.fFull ? PVLTABS_MAXTABS : c.fNastyLabels ? 7 : 5;
    HBITMAP hCheck = c.fGraphics ? LoadBitmap(NULL, MAKEINTRESOURCE(OBM_CHECK)) : NULL;
    for (int index, i = 0; i < n; i++) {
        if (c.fFull) {
            index = PvlTabs_AddTab(hwndTab, FullCaseText(i, 39, FALSE).c_str());
            PvlTabs_SetToolTip(hwndTab, index, FullCaseText(i, 79, TRUE).c_str());
        } else {
            index = PvlTabs_AddTab(hwndTab, labels[i]);
            if (c.fToolTips && tips[i] != NULL)
                PvlTabs_SetToolTip(hwndTab, index, tips[i]);
        }
        // The full case repeats the pattern of the first five tabs.
        int kind = c.fFull ? i % 5 : i;
        PVLTABS_TAB tab;
        memset(&tab, 0, sizeof tab);
        PvlTabs_GetTabInfo(hwndTab, index, &tab);
        if (c.fColors && kind == 1) {
            tab.colorBg = RGB(255, 255, 0);
            tab.colorFgSel = RGB(0, 0, 128);
        }
        if (kind == 3)
            tab.fEnabled = FALSE;
        if (c.fGraphics) {
            // A bitmap, an icon, and text-aligned tabs that carry no graphic.
            if (kind == 0) {
                tab.graph.location = PVLTABS_GRAPH_TOP;
                tab.graph.type = PVLTABS_GRAPH_BITMAP;
                tab.graph.item.hBitmap = hCheck;
            } else if (kind == 2) {
                tab.graph.location = PVLTABS_GRAPH_LEFT;
                tab.graph.type = PVLTABS_GRAPH_ICON;
                tab.graph.item.hIcon = LoadIcon(NULL, IDI_APPLICATION);
            } else if (kind == 1) {
                tab.graph.location = PVLTABS_LEFTVALIGN;
            } else if (kind == 4) {
                tab.graph.location = PVLTABS_RIGHTVALIGN;
            }
        }
        PvlTabs_SetTabInfo(hwndTab, index, &tab);
    }
    return hwndTab;
}

// Each text starts with the tab's number (no two are the same) and goes on through the pieces
// from a different one for each tab, cut at the length: every piece meets every neighbour and
// the cut falls inside the pieces too.
std::string FullCaseText(int index, size_t length, BOOL fToolTip) {
    static const char* const pieces[] = {
        "\"q\" ", "\\", "*/", "/*", "%d%s%%", "?" "?/", "?" "?=", "&Mn&&", "\xe9\xfc\xdf\xa0", "\r\n",
        "$$m_Tab", "//", "'", "\\\"", "*", "/", "?" "?", " ",
    };
    const int nPieces = (int)(sizeof pieces / sizeof pieces[0]);
    char number[16];
    snprintf(number, sizeof number, fToolTip ? "Tip %d " : "%d ", index);
    std::string text = number;
    for (int k = index; text.size() < length; k++)
        text += pieces[k % nPieces];
    text.resize(length);
    return text;
}

void DestroyCaseSample(HWND hwndSample) {
    HFONT hFont = (HFONT)SendMessage(hwndSample, WM_GETFONT, 0, 0);
    DestroyWindow(GetParent(hwndSample));
    (void)hFont;   // the tab control does not own a font it was given; the sample's is left to exit
}
