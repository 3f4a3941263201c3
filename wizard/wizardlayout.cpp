// wizardlayout.cpp - the new-document values of the layout record, and the copy of its control
// settings into a tab control and back.
#include "wizard/wizardlayout.h"

int DefaultFontHeight()
{
    HDC hdc = GetDC(NULL);
    // With a screen DC of 96 dots per inch, MulDiv(8, 96, 72) rounds 10.67 to 11; when GetDC
    // fails, 96 is assumed.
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

    // Zeroing first leaves every LOGFONT member not set below at zero; lstrcpynA keeps the face
    // name within LF_FACESIZE bytes, terminator included.
    ZeroMemory(&layout.logFont, sizeof(layout.logFont));
    // A positive lfHeight is a cell height, unlike the negative character height of the
    // application's m_fontDialog.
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

// The seventeen settings that the record shares with PVLTABS_CONTROL (a BOOL is an int).
static int WIZARD_LAYOUT::*const s_settings[] = {
    &WIZARD_LAYOUT::style,          &WIZARD_LAYOUT::nRows,       &WIZARD_LAYOUT::nRowTabs,
    &WIZARD_LAYOUT::leftMargin,     &WIZARD_LAYOUT::rightMargin, &WIZARD_LAYOUT::fFixed,
    &WIZARD_LAYOUT::fClientArea,    &WIZARD_LAYOUT::fMultiline,  &WIZARD_LAYOUT::fDialog,
    &WIZARD_LAYOUT::fTextOnly,      &WIZARD_LAYOUT::fScrollable, &WIZARD_LAYOUT::fHideScrollButtons,
    &WIZARD_LAYOUT::fBoldFont,      &WIZARD_LAYOUT::fFillComplete, &WIZARD_LAYOUT::fDropText,
    &WIZARD_LAYOUT::fToolTips,      &WIZARD_LAYOUT::fCondScrollButtons,
};

void DropInconsistentSettings(PVLTABS_CONTROL &info, int nTabs)
{
    // Only the low byte of the style counts: 0x0103 gives style 3. A number at or past
    // PVLTABS_NSTYLES, or a style marked unavailable, falls back to PVLTABSSTYLE_STANDARD; the
    // bound is checked before styles[style] is read.
    int style = LOBYTE(LOWORD(info.style));
    const PVLTABS_STYLEINFO *styles = PvlTabs_GetStyleInfo();
    if (style >= PVLTABS_NSTYLES || !styles[style].fAvailable) style = PVLTABSSTYLE_STANDARD;
    info.style = style;
    // The style's capability bits sit in the high byte of the low word of wStyleBits; each feature
    // the style lacks is switched off below.
    const BYTE flags = HIBYTE(LOWORD(styles[style].wStyleBits));

    if (!(flags & PVLTABSF_SCROLLABLE)) info.fScrollable = FALSE;
    if (!(flags & PVLTABSF_CLIENTAREA)) info.fClientArea = FALSE;
    if (!(flags & PVLTABSF_MULTILINE)) info.fMultiline = FALSE;
    if (!(flags & PVLTABSF_MARGINS)) info.leftMargin = info.rightMargin = 0;

    // A scrolling control is one row that is never filled out; without scrolling there are no
    // scroll buttons to hide or to show only when needed.
    int maxRows = !(flags & PVLTABSF_MULTIROW) || info.fScrollable ? 1 : PVLTABS_MAXROWS;
    // Example: a multi-row style without scrolling and 3 tabs, with PVLTABS_MAXROWS above 3, caps
    // rows at 3, so 5 rows become 3 and 0 becomes 1; with no tabs only the style's limit applies.
    if (nTabs > 0 && maxRows > nTabs) maxRows = nTabs;
    if (info.nRows < 1) info.nRows = 1;
    if (info.nRows > maxRows) info.nRows = maxRows;
    if (info.fScrollable) {
        info.fFillComplete = FALSE;
        // With both scroll-button flags set, hiding wins and the conditional flag is cleared.
        if (info.fHideScrollButtons) info.fCondScrollButtons = FALSE;
    } else {
        info.fHideScrollButtons = FALSE;
        info.fCondScrollButtons = FALSE;
    }

    // Tabs per row are a property of fixed-width tabs only.
    if (info.nRowTabs < 0 || info.nRowTabs > PVLTABS_MAXTABS || !info.fFixed) info.nRowTabs = 0;
}

void ApplyLayoutControlSettings(HWND hwndTab, const WIZARD_LAYOUT &layout)
{
    PvlTabs_WindowProc(hwndTab, WM_SETREDRAW, FALSE, 0);
    PvlTabs_SetVersion(hwndTab, PVLTABS_2_1);

    PVLTABS_CONTROL info;
    ZeroMemory(&info, sizeof(info));
    // When the control gives no description, the function returns with redraw still off and the
    // version set, as on success.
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
    // The three flags narrow to the control's 16-bit WORD members; only their low 16 bits pass.
    info.fToolTips = (WORD)layout.fToolTips;
    info.fDropText = (WORD)layout.fDropText;
    info.fCondScrollButtons = (WORD)layout.fCondScrollButtons;
    // The row limit follows the tab count the control itself reported.
    DropInconsistentSettings(info, info.nTabs);
    PvlTabs_SetControlInfo(hwndTab, &info);
}

BOOL ReadLayoutControlSettings(HWND hwndTab, WIZARD_LAYOUT &layout)
{
    PvlTabs_SetVersion(hwndTab, PVLTABS_2_1);
    PVLTABS_CONTROL info;
    ZeroMemory(&info, sizeof(info));
    // Without a description, FALSE is returned and the record is left untouched, the same answer
    // as when nothing differs.
    if (!PvlTabs_GetControlInfo(hwndTab, &info))
        return FALSE;
    // The seventeen values are kept before being overwritten and compared afterwards through the
    // member pointers of s_settings.
    int before[sizeof(s_settings) / sizeof(s_settings[0])];
    for (size_t i = 0; i < sizeof(s_settings) / sizeof(s_settings[0]); i++) before[i] = layout.*s_settings[i];
    // Only the low byte of the control's style is kept, as DropInconsistentSettings reads it, so
    // other bits never count as a difference.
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
    // The SHORT casts sign-extend: a 16-bit 0xFFFF becomes -1 in the record, not 65535.
    layout.fToolTips = (SHORT)info.fToolTips;
    layout.fDropText = (SHORT)info.fDropText;
    layout.fCondScrollButtons = (SHORT)info.fCondScrollButtons;
    // The first differing setting ends the loop with TRUE; font, colours and the code-generation
    // members are never compared.
    for (size_t i = 0; i < sizeof(s_settings) / sizeof(s_settings[0]); i++)
        if (before[i] != layout.*s_settings[i]) return TRUE;
    return FALSE;
}
