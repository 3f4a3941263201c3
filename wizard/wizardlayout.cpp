// wizardlayout.cpp - the new-document values of the layout record and the copy of its control
// settings into a tab control.
#include "wizard/wizardlayout.h"

int DefaultFontHeight()
{
    HDC hdc = GetDC(NULL);
    int cyPixels = hdc ? GetDeviceCaps(hdc, LOGPIXELSY) : 96;
    if (hdc) ReleaseDC(NULL, hdc);
    return MulDiv(8, cyPixels, 72);
}

void SetNewLayout(WIZARD_LAYOUT &layout)
{
    layout.style = PVLTABSSTYLE_STANDARD;
    layout.nRows = 1;
    layout.nRowTabs = 0;
    layout.leftMargin = 0;
    layout.rightMargin = 0;
    layout.fFixed = FALSE;
    layout.fClientArea = TRUE;
    layout.fMultiline = FALSE;
    layout.fDialog = TRUE;
    layout.fTextOnly = FALSE;
    layout.fScrollable = FALSE;
    layout.fHideScrollButtons = FALSE;
    layout.fBoldFont = FALSE;
    layout.fFillComplete = FALSE;
    layout.fDropText = FALSE;
    layout.fToolTips = TRUE;
    layout.fCondScrollButtons = FALSE;

    ZeroMemory(&layout.logFont, sizeof(layout.logFont));
    layout.logFont.lfHeight = DefaultFontHeight();
    layout.logFont.lfWeight = FW_NORMAL;
    lstrcpynA(layout.logFont.lfFaceName, "MS Sans Serif", LF_FACESIZE);

    layout.colors.colorBg = PVLTABS_NOCOLOR;
    layout.colors.colorFg = PVLTABS_NOCOLOR;
    layout.colors.color1 = PVLTABS_NOCOLOR;
    layout.colors.color2 = PVLTABS_NOCOLOR;
    layout.colors.color3 = PVLTABS_NOCOLOR;
    layout.colors.color4 = PVLTABS_NOCOLOR;

    layout.fWin16 = FALSE;
    layout.fDialogResource = TRUE;
    layout.fTabbedDialog = TRUE;
    layout.TabsC = "hwndTab";
    layout.TabsCPP = "m_Tab";
    layout.TabsID = "IDC_TAB";
    layout.SheetClass = "CPvlTabsDialog";
    layout.SheetBaseClass = "CDialog";
    layout.PageClass = "CPvlTabsPage";
    layout.PageBaseClass = "CDialog";
}

void ApplyLayoutControlSettings(HWND hwndTab, WIZARD_LAYOUT &layout)
{
    PvlTabs_WindowProc(hwndTab, WM_SETREDRAW, FALSE, 0);
    PvlTabs_SetVersion(hwndTab, PVLTABS_2_1);

    PVLTABS_CONTROL info;
    ZeroMemory(&info, sizeof(info));
    if (!PvlTabs_GetControlInfo(hwndTab, &info))
        return;
    info.style = layout.style;
    info.nRows = layout.nRows;
    info.nRowTabs = layout.nRowTabs;
    info.leftMargin = layout.leftMargin;
    info.rightMargin = layout.rightMargin;
    info.fFixed = layout.fFixed;
    info.fClientArea = layout.fClientArea;
    info.fMultiline = layout.fMultiline;
    info.fDialog = layout.fDialog;
    info.fTextOnly = layout.fTextOnly;
    info.fScrollable = layout.fScrollable;
    info.fHideScrollButtons = layout.fHideScrollButtons;
    info.fBoldFont = layout.fBoldFont;
    info.fFillComplete = layout.fFillComplete;
    info.fToolTips = (WORD)layout.fToolTips;
    info.fDropText = (WORD)layout.fDropText;
    info.fCondScrollButtons = (WORD)layout.fCondScrollButtons;
    PvlTabs_SetControlInfo(hwndTab, &info);

    // What the control holds now is what the layout is.
    if (!PvlTabs_GetControlInfo(hwndTab, &info))
        return;
    layout.style = info.style & 0xFF;
    layout.nRows = info.nRows;
    layout.nRowTabs = info.nRowTabs;
    layout.leftMargin = info.leftMargin;
    layout.rightMargin = info.rightMargin;
    layout.fFixed = info.fFixed;
    layout.fClientArea = info.fClientArea;
    layout.fMultiline = info.fMultiline;
    layout.fDialog = info.fDialog;
    layout.fTextOnly = info.fTextOnly;
    layout.fScrollable = info.fScrollable;
    layout.fHideScrollButtons = info.fHideScrollButtons;
    layout.fBoldFont = info.fBoldFont;
    layout.fFillComplete = info.fFillComplete;
    layout.fToolTips = (SHORT)info.fToolTips;
    layout.fDropText = (SHORT)info.fDropText;
    layout.fCondScrollButtons = (SHORT)info.fCondScrollButtons;
}
