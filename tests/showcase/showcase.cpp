// A dialog of Standard-style tab controls: one row, three rows and a scrolling row, each with
// a label above it. It shows what the library draws; the README's run command starts it.
#include "tabs/pvltb.h"
#include "tests/showcase/showcase_rc.h"

// Four labels with mnemonics, shown on one row with the second tab (index 1) current.
static const char *const kOneRow[] = {"&General", "&View", "&Colours", "&Advanced"};
static const char *const kThreeRows[] = {"&Files", "&Edit", "&Search", "&Project", "&Build", "&Debug", "&Tools", "&Window"};
// Twelve labels without mnemonics, on one scrolling row; the fourth (index 3) starts current.
static const char *const kScrolling[] = {"January", "February", "March", "April", "May", "June",
                                         "July", "August", "September", "October", "November", "December"};

// Taking the array by reference deduces N from each array's declaration; tabs are added in array
// order, so tab i carries labels[i].
template <size_t N>
static void AddTabs(HWND hwnd, const char *const (&labels)[N]) {
    for (const char *label : labels) PvlTabs_AddTab(hwnd, label);
}

// Sets the rows of a control, with tooltips naming each tab.
static void Configure(HWND hwnd, int nRows, BOOL fScrollable, int iCurrent) {
    PvlTabs_SetVersion(hwnd, PVLTABS_2_1);
    // Zeroed, then filled by the control, so only the four fields set below change and the rest
    // keep the control's own values.
    PVLTABS_CONTROL info = {};
    PvlTabs_GetControlInfo(hwnd, &info);
    info.nRows = nRows;
    info.fScrollable = fScrollable;
    info.fBoldFont = TRUE;
    info.fToolTips = TRUE;
    PvlTabs_SetControlInfo(hwnd, &info);
    char label[64];
    // Each tooltip is a copy of its tab's label, the '&' included.
    for (int i = 0; i < PvlTabs_GetTabCount(hwnd); i++) {
        PvlTabs_GetTabLabel(hwnd, i, label);
        PvlTabs_SetToolTip(hwnd, i, label);
    }
    PvlTabs_SetCurrentTab(hwnd, iCurrent);
}

static INT_PTR CALLBACK ShowcaseProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_INITDIALOG:
        // Tabs are added before Configure so its tooltip loop and current-tab index see every tab.
        AddTabs(GetDlgItem(hwnd, IDC_ONE_ROW), kOneRow);
        Configure(GetDlgItem(hwnd, IDC_ONE_ROW), 1, FALSE, 1);
        AddTabs(GetDlgItem(hwnd, IDC_THREE_ROWS), kThreeRows);
        Configure(GetDlgItem(hwnd, IDC_THREE_ROWS), 3, FALSE, 4);
        AddTabs(GetDlgItem(hwnd, IDC_SCROLLING), kScrolling);
        Configure(GetDlgItem(hwnd, IDC_SCROLLING), 1, TRUE, 3);
        return TRUE;
    case WM_COMMAND:
        // Escape reaches here as IDCANCEL, so it closes the dialog as OK does.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(hwnd, 0);
        return TRUE;
    }
    return FALSE;
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR, int) {
    // Exits with 1 if either registration fails; otherwise both are undone in reverse order once
    // the dialog ends.
    if (!PvlTabs_RegisterClasses(hInstance, hPrevInstance, FALSE) || !PvlTabs_RegisterApp(hInstance)) return 1;
    DialogBoxParamA(hInstance, MAKEINTRESOURCEA(IDD_SHOWCASE), nullptr, ShowcaseProc, 0);
    PvlTabs_UnregisterApp(hInstance);
    PvlTabs_UnregisterClasses(hInstance);
    return 0;
}
