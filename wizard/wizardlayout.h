// wizardlayout.h - the wizard's layout record: every control-level setting of the tab control
// being designed, its font and colours and the settings that steer code generation. The tab
// list itself is not here: it lives in the sample tab control.
#pragma once

#include <afxwin.h>
#include "tabs/pvltb.h"

// A plain record that owns its strings, so that it can be copied and destroyed on its own (the
// style gallery keeps one as a local variable).
//
// The first fourteen members have the order and width of the first fourteen members of
// PVLTABS_CONTROL so that they can be copied member by member; fDropText, fToolTips and
// fCondScrollButtons are 32-bit here, while PVLTABS_CONTROL holds them as 16-bit members in the
// order fToolTips, fDropText, fCondScrollButtons.
struct WIZARD_LAYOUT {
    int style;                 // tab style number 0-24 (PVLTABSSTYLE_*)
    int nRows;                 // number of tab rows
    int nRowTabs;              // tabs per row when fFixed
    int leftMargin;
    int rightMargin;
    BOOL fFixed;               // same width for all tabs
    BOOL fClientArea;          // the control has a client area for pages
    BOOL fMultiline;           // multi-line labels
    BOOL fDialog;              // used in a dialog ("3D Border Outline")
    BOOL fTextOnly;            // tab colours only behind the text
    BOOL fScrollable;          // scrolling single row
    BOOL fHideScrollButtons;
    BOOL fBoldFont;            // bold label for the current tab
    BOOL fFillComplete;        // fill rows completely
    BOOL fDropText;            // drop label text that does not fit
    BOOL fToolTips;            // tooltips wanted
    BOOL fCondScrollButtons;   // scroll buttons only when needed
    LOGFONT logFont;           // the control font
    PVLTABS_COLORS colors;     // control colours
    BOOL fWin16;               // generate 16-bit C code
    BOOL fDialogResource;      // the tab control is part of a DIALOG resource
    BOOL fTabbedDialog;        // dialog pages rather than window pages
    CString TabsC;             // tab control variable name in C code
    CString TabsCPP;           // tab control member name in C++ code
    CString TabsID;            // control identifier name
    CString SheetClass;
    CString SheetBaseClass;
    CString PageClass;
    CString PageBaseClass;
};

// The font height of an 8-point font on the screen, a positive cell height:
// MulDiv(8, LOGPIXELSY of the screen, 72), asked of the screen each time.
int DefaultFontHeight();

// Sets every member to the value a new document starts with: style 0, one row, client area,
// dialog border, tooltips on, the 8-point "MS Sans Serif" font (the rest of the LOGFONT zero),
// every colour PVLTABS_NOCOLOR and the class names of a tabbed dialog.
void SetNewLayout(WIZARD_LAYOUT &layout);

// Makes a tab control show the record's control-level settings, leaving its font and colours
// alone: redraw off, version 21, the control's own description read first (so the scroll-button
// bitmap, page data, page window and frame keep the control's values), the fourteen settings
// from style to fFillComplete and the three 16-bit flags copied in, then PVLTABSM_SETCONTROLINFO.
// The control refuses a whole description for one value that does not fit the others; such a
// value is dropped on its own first (DropInconsistentSettings), so that every other value of the
// record is shown and nothing of what the control showed before is kept in its place.
// Redraw stays off: the caller sets its font and colours if it wants to, then turns redraw on,
// which lets the style lay the control out (and change some settings as the style requires).
void ApplyLayoutControlSettings(HWND hwndTab, const WIZARD_LAYOUT &layout);

// Makes a control description one that PVLTABSM_SETCONTROLINFO accepts for a control of nTabs
// tabs, by dropping (or bringing into range) each value that does not fit the style or the
// others: a style that does not exist gives way to style 0, rows to the range the style and the
// tab count allow, margins, client area, scrolling and multi-line labels to what the style
// offers, the scroll-button flags to scrolling, tabs per row to fixed-width tabs.
void DropInconsistentSettings(PVLTABS_CONTROL &info, int nTabs);

// Copies the seventeen settings that the control holds now into the record; TRUE when any of
// them differed, that is when the record described something other than the control shows.
BOOL ReadLayoutControlSettings(HWND hwndTab, WIZARD_LAYOUT &layout);
