/*
 * options.cpp - pvlexpert's options dialog: an outline of twelve topics drives a wizard-style
 * tab control whose current tab's page fills the right side. Tree item i stands for tab i;
 * the tree's caret selects the tab, and the tab control's switching protocol replaces the page.
 */
#include "samples/expert/pvlexpert.h"
#include "samples/expert/resource.h"
#include "tree/pvltree.h"

HINSTANCE g_hInstance;
HFONT g_hDialogFont;

namespace {

// Posted after a refused switch: the tree is still in the middle of the user's selection
// step when the refusal arrives, so the caret goes back to the current tab only afterwards.
const UINT WM_EXPERT_SYNCTREE = WM_APP + 1;

const int DIALOG_FONT_POINTS = 8;
const BYTE DIALOG_FONT_PITCHANDFAMILY = 4;

PVLTREE_PICTURES g_Pictures;

// The item whose picture the last left press toggled, or -1. A double-click on a picture
// arrives as a press followed by a double-click on the same item: the press has already
// toggled it, so the double-click must not toggle it back.
int g_iPictureToggled = -1;

LRESULT TreeCall(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return PvlTree_WindowProc(GetDlgItem(hDlg, IDC_TREE), msg, wParam, lParam);
}

HFONT CreateDialogFont()
{
    HDC hdc = GetDC(NULL);
    const int height = -MulDiv(DIALOG_FONT_POINTS, GetDeviceCaps(hdc, LOGPIXELSY), 72);
    ReleaseDC(NULL, hdc);
    return CreateFontA(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, 0, 0, 0, 0,
                       DIALOG_FONT_PITCHANDFAMILY, "MS Sans Serif");
}

void AddTopicTabs(HWND hwndTab)
{
    PvlTabs_WindowProc(hwndTab, WM_SETREDRAW, FALSE, 0);
    (void)PvlTabs_SetVersion(hwndTab, PVLTABS_2_1);
    for (const PVLEXPERT_TOPIC &topic : g_Topics) {
        PVLTABS_TAB tab = {};
        tab.colorBg = tab.colorFg = tab.colorBgSel = tab.colorFgSel = PVLTABS_NOCOLOR;
        tab.fEnabled = TRUE;
        tab.lpfnCallback = reinterpret_cast<DWORD_PTR>(topic.lpfnPage);
        const int iTab = PvlTabs_AddTab(hwndTab, topic.lpszLabel);
        (void)PvlTabs_SetTabInfo(hwndTab, iTab, &tab);
    }
    PVLTABS_CONTROL ctl = {};
    ctl.style = PVLTABSSTYLE_WIZARD;
    ctl.nRows = 1;
    ctl.fClientArea = TRUE;
    ctl.fDialog = TRUE;
    (void)PvlTabs_SetControlInfo(hwndTab, &ctl);
    PvlTabs_WindowProc(hwndTab, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hwndTab, NULL, TRUE);
}

// One tree item per tab, its level read from the label's first character.
void FillOutline(HWND hDlg, HWND hwndTab)
{
    TreeCall(hDlg, PVLTREEM_SETLINES, FALSE, 0);
    TreeCall(hDlg, PVLTREEM_SETPICTURES, 0, reinterpret_cast<LPARAM>(&g_Pictures));

    PVLTABS_CONTROL ctl = {};
    (void)PvlTabs_GetControlInfo(hwndTab, &ctl);
    for (int iTab = 0; iTab < ctl.nTabs; iTab++) {
        PVLTABS_TAB tab = {};
        (void)PvlTabs_GetTabInfo(hwndTab, iTab, &tab);
        LPCSTR lpszLabel = tab.lpszLabel ? tab.lpszLabel : "";
        const int item = (int)TreeCall(hDlg, PVLTREEM_ADDITEM, 0,
                                       reinterpret_cast<LPARAM>(*lpszLabel ? lpszLabel + 1 : lpszLabel));
        TreeCall(hDlg, PVLTREEM_SETLEVEL, item, lpszLabel[0] == '0' ? 0 : 1);
    }
    const int count = (int)TreeCall(hDlg, PVLTREEM_GETCOUNT, 0, 0);
    for (int item = count - 1; item >= 0; item--)
        TreeCall(hDlg, PVLTREEM_EXPAND, item, MAKELPARAM(FALSE, FALSE));
}

// Puts the tree's caret and selection on the tab control's current tab.
void SyncTreeToTab(HWND hDlg)
{
    const int iTab = PvlTabs_GetCurrentTab(GetDlgItem(hDlg, IDC_TABS));
    TreeCall(hDlg, PVLTREEM_SETCARET, iTab, 0);
    TreeCall(hDlg, PVLTREEM_SETSEL, iTab, 0);
}

BOOL OnInitDialog(HWND hDlg)
{
    g_hDialogFont = CreateDialogFont();
    CenterDialog(hDlg);
    SetChildFonts(hDlg);

    HWND hwndTab = GetDlgItem(hDlg, IDC_TABS);
    AddTopicTabs(hwndTab);
    PvlTabs_ActivatePage(hDlg, hwndTab, NULL, TRUE);
    PvlTabs_RegisterDialog(hDlg);

    g_Pictures.hCollapsed = LoadBitmapA(g_hInstance, MAKEINTRESOURCEA(IDB_COLLAPSED));
    g_Pictures.hExpanded = LoadBitmapA(g_hInstance, MAKEINTRESOURCEA(IDB_EXPANDED));
    g_Pictures.hLeaf = LoadBitmapA(g_hInstance, MAKEINTRESOURCEA(IDB_LEAF));
    g_iPictureToggled = -1;
    FillOutline(hDlg, hwndTab);
    SyncTreeToTab(hDlg);
    return TRUE;
}

void OnDestroy(HWND hDlg)
{
    DeleteObject(g_hDialogFont);
    g_hDialogFont = NULL;
    DeleteObject(g_Pictures.hCollapsed);
    DeleteObject(g_Pictures.hExpanded);
    DeleteObject(g_Pictures.hLeaf);
    g_Pictures = PVLTREE_PICTURES();
    HWND hwndTab = GetDlgItem(hDlg, IDC_TABS);
    PvlTabs_UnregisterDialog(hDlg);
    PvlTabs_Destroy(hDlg, hwndTab);
}

void OnDialogCommand(HWND hDlg, int id)
{
    if (id == IDOK) {
        if (PvlTabs_ClosePossible(hDlg, GetDlgItem(hDlg, IDC_TABS)))
            EndDialog(hDlg, 1);
    } else if (id == IDCANCEL) {
        EndDialog(hDlg, 0);
    }
}

void OnTabNotify(HWND hDlg, HWND hwndTab, UINT code)
{
    if (code == PVLTABSN_SWITCHING) {
        if (!PvlTabs_DeactivatePage(hDlg, hwndTab)) {
            SendMessageA(hwndTab, WM_CANCELMODE, 0, 0);
            PostMessageA(hDlg, WM_EXPERT_SYNCTREE, 0, 0);
        }
    } else if (code == PVLTABSN_SWITCHED) {
        PvlTabs_ActivatePage(hDlg, hwndTab, NULL, FALSE);
    }
}

// Expands a collapsed item or collapses an expanded one; with Ctrl down all levels below
// follow.
void ToggleItem(HWND hDlg, int item)
{
    const BOOL fExpand = !TreeCall(hDlg, PVLTREEM_GETEXPANDED, item, 0);
    const BOOL fAllLevels = GetKeyState(VK_CONTROL) < 0;
    TreeCall(hDlg, PVLTREEM_EXPAND, item, MAKELPARAM(fExpand, fAllLevels));
}

bool IsLeftPress(UINT code)
{
    return (code >= PVLTREEN_LBUTTONDOWN && code <= PVLTREEN_LBUTTONDOWN + PVLTREEAREA_ROWHEADER) ||
           (code >= PVLTREEN_LBUTTONDBLCLK && code <= PVLTREEN_LBUTTONDBLCLK + PVLTREEAREA_ROWHEADER);
}

void OnTreeNotify(HWND hDlg, UINT code)
{
    const int item = (int)TreeCall(hDlg, PVLTREEM_GETCARET, 0, 0);
    const bool fSecondClickOnPicture = code == PVLTREEN_LBUTTONDBLCLK + PVLTREEAREA_PICTURE &&
                                       g_iPictureToggled == item;
    if (IsLeftPress(code))
        g_iPictureToggled = code == PVLTREEN_LBUTTONDOWN + PVLTREEAREA_PICTURE ? item : -1;

    switch (code) {
    case PVLTREEN_CARETCHANGE:
        (void)PvlTabs_SetCurrentTab(GetDlgItem(hDlg, IDC_TABS), item);
        break;
    case PVLTREEN_LBUTTONDOWN + PVLTREEAREA_PICTURE:
    case PVLTREEN_LBUTTONDBLCLK + PVLTREEAREA_ITEM:
        ToggleItem(hDlg, item);
        break;
    case PVLTREEN_LBUTTONDBLCLK + PVLTREEAREA_PICTURE:
        if (!fSecondClickOnPicture)
            ToggleItem(hDlg, item);
        break;
    }
}

void OnCommand(HWND hDlg, int id, HWND hwndCtl, UINT code)
{
    if (!hwndCtl) {
        OnDialogCommand(hDlg, id);
        return;
    }
    switch (id) {
    case IDOK:
    case IDCANCEL:
        if (code == BN_CLICKED)
            SendMessageA(hDlg, WM_COMMAND, id, 0);
        break;
    case IDC_TABS:
        OnTabNotify(hDlg, hwndCtl, code);
        break;
    case IDC_TREE:
        OnTreeNotify(hDlg, code);
        break;
    }
}

BOOL CALLBACK SetChildFontProc(HWND hwndChild, LPARAM lParam)
{
    HWND hwndParent = reinterpret_cast<HWND>(lParam);
    if (GetParent(hwndChild) == hwndParent)
        SendMessageA(hwndChild, WM_SETFONT, reinterpret_cast<WPARAM>(g_hDialogFont), TRUE);
    return TRUE;
}

}  // namespace

// Windows 95 keeps the template's font; elsewhere the direct children get the dialog font.
void SetChildFonts(HWND hwnd)
{
    const DWORD dwVersion = GetVersion();
    if ((dwVersion & 0x80000000) && LOBYTE(LOWORD(dwVersion)) >= 4)
        return;
    EnumChildWindows(hwnd, SetChildFontProc, reinterpret_cast<LPARAM>(hwnd));
}

void CenterDialog(HWND hwnd)
{
    RECT rcDesktop, rcWindow;
    GetWindowRect(GetDesktopWindow(), &rcDesktop);
    GetWindowRect(hwnd, &rcWindow);
    const int x = rcDesktop.left + ((rcDesktop.right - rcDesktop.left) - (rcWindow.right - rcWindow.left)) / 2;
    const int y = rcDesktop.top + ((rcDesktop.bottom - rcDesktop.top) - (rcWindow.bottom - rcWindow.top)) / 2;
    SetWindowPos(hwnd, NULL, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK OptionsDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_INITDIALOG:
        return OnInitDialog(hDlg);
    case WM_COMMAND:
        OnCommand(hDlg, LOWORD(wParam), reinterpret_cast<HWND>(lParam), HIWORD(wParam));
        return TRUE;
    case WM_EXPERT_SYNCTREE:
        SyncTreeToTab(hDlg);
        return TRUE;
    case WM_DESTROY:
        OnDestroy(hDlg);
        break;
    }
    return PvlTabs_HandleDialogMessage(hDlg, msg, wParam, lParam);
}
