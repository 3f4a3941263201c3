// The tab list and the settings of a control: adding, inserting and deleting tabs, labels and
// tooltip texts, the control and tab descriptions, colours, version, counts and the mnemonic
// test. Changes that move tabs lay out again (while the redraw flag is on); changes that only
// recolour a tab invalidate that tab.
#include "tabs/pvltabs_internal.h"
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

// The current tab is drawn larger than the others; its enlarged outline may reach this far
// beyond its laid-out rectangle.
const int ENLARGED_TAB_MARGIN = 3;

const int NO_INDEX = INT_MIN;

// A tab index from wParam; values that do not fit an int are never a valid index.
int IndexFromWParam(WPARAM wParam) {
    // On 64-bit builds a wParam above INT_MAX, such as 0x100000000, comes out as NO_INDEX. A value
    // like (WPARAM)-1 reads as -1, and IsTabIndex then refuses it.
    const INT_PTR value = static_cast<INT_PTR>(wParam);
    if (value < INT_MIN || value > INT_MAX) return NO_INDEX;
    return static_cast<int>(value);
}

// With nTabs 0 no index passes, so every per-tab message refuses an empty control.
bool IsTabIndex(const PVLTABS_INSTANCE *ctl, int iTab) {
    return iTab >= 0 && iTab < ctl->nTabs;
}

// Lays out with the current tab and places the page, only while the redraw flag is on.
void Relayout(PVLTABS_INSTANCE *ctl, BOOL fShowCurrent) {
    // While the redraw flag is off, changes to the tab list leave the old layout in place until a
    // later layout.
    if (!ctl->fRedraw) return;
    PvlTabs_RecalcLayout(ctl, ctl->iCurrentTab, fShowCurrent, FALSE);
    PvlTabs_PositionPage(ctl);
}

// Only zeroes the record: the label and tooltip pointers are not freed, so the caller must already
// have freed them or moved them elsewhere.
void ClearTab(PVLTABS_TAB *tab) {
    ZeroMemory(tab, sizeof *tab);
}

// The four colours start as PVLTABS_NOCOLOR rather than zero, because zero is a real colour
// (black).
void InitNewTab(PVLTABS_TAB *tab) {
    ClearTab(tab);
    tab->colorBg = tab->colorFg = tab->colorBgSel = tab->colorFgSel = PVLTABS_NOCOLOR;
    tab->fEnabled = TRUE;
}

// Replaces *ppsz with a copy of lpsz; FALSE (and *ppsz kept) when there is no memory.
bool ReplaceText(LPSTR *ppsz, LPCSTR lpsz) {
    // The copy is made before the old text is freed, so a failure keeps the old text. Passing the
    // current text itself also works.
    LPSTR copy = nullptr;
    if (lpsz) {
        const size_t len = strlen(lpsz);
        copy = static_cast<LPSTR>(malloc(len + 1));
        if (!copy) return false;
        memcpy(copy, lpsz, len + 1);
    }
    free(*ppsz);
    *ppsz = copy;
    return true;
}

bool IsToolTipMessage(UINT msg) {
    return msg == PVLTABSM_SETTOOLTIP || msg == PVLTABSM_GETTOOLTIP || msg == PVLTABSM_GETTOOLTIPLEN;
}

// Any message outside the three tooltip messages selects the label.
LPSTR *TextOf(PVLTABS_TAB *tab, UINT msg) {
    return IsToolTipMessage(msg) ? &tab->lpszToolTip : &tab->lpszLabel;
}

BYTE LowerByte(BYTE ch) {
    // Through BYTE, so that a character of 0x80 or more is never taken for a string pointer.
    return static_cast<BYTE>(reinterpret_cast<UINT_PTR>(CharLowerA(reinterpret_cast<LPSTR>(static_cast<UINT_PTR>(ch)))));
}

// The character after an '&' is consumed, so "&&A" marks '&', not 'A'. For "Save &As" with chLower
// 'a', the result is true.
bool HasMnemonic(LPCSTR lpszLabel, BYTE chLower) {
    if (!lpszLabel) return false;
    for (const char *p = lpszLabel; *p; p++) {
        if (*p != '&') continue;
        if (!p[1]) return false;   // a final '&' marks nothing
        p++;                       // the marked character, never itself a marker
        if (LowerByte(static_cast<BYTE>(*p)) == chLower) return true;
    }
    return false;
}

// Removes one tab; the caller lays out. The emptied last record is zeroed, so that no stale
// label pointer stays behind in the positions after the real tabs.
void RemoveTab(PVLTABS_INSTANCE *ctl, int iTab) {
    // Tabs after iTab move down one place. For example, deleting tab 1 of 4 moves tabs 2 and 3
    // into places 1 and 2, and the freed place 3 is then zeroed.
    PVLTABS_TAB *tab = &ctl->Tabs[iTab];
    free(tab->lpszLabel);
    free(tab->lpszToolTip);
    PvlTabs_LabelsFreed(ctl);
    memmove(tab, tab + 1, (ctl->nTabs - iTab - 1) * sizeof *tab);
    ctl->nTabs--;
    ClearTab(&ctl->Tabs[ctl->nTabs]);
    // Keeps the row count between 1 and the tab count. For example, 3 rows with 2 tabs left become
    // 2 rows; with no tabs left the count becomes 1.
    ctl->nRows = std::min(ctl->nRows, std::max(ctl->nTabs, 1));
    // A current index that now points past the end falls back to the first tab. An index below the
    // end is kept as it is.
    if (ctl->iCurrentTab >= ctl->nTabs) {
        ctl->iCurrentTab = 0;
        ctl->iFirstRowTab = 0;
    }
}

// Takes the high byte of the low word. For example, wStyleBits 0x0A05 gives flags 0x0A.
BYTE CapabilityFlags(int style) {
    return HIBYTE(LOWORD(PvlTabs_StyleInfo[style].wStyleBits));
}

bool IsBitmap(HBITMAP hbm) {
    BITMAP bm;
    return GetObjectType(hbm) == OBJ_BITMAP && GetObjectA(hbm, sizeof bm, &bm) != 0;
}

// The refusal rules of PVLTABSM_SETCONTROLINFO, in their order; TRUE when the record is refused.
bool RefuseControlInfo(const PVLTABS_INSTANCE *ctl, const PVLTABS_CONTROL *pc) {
    // The style is checked first because CapabilityFlags indexes PvlTabs_StyleInfo with it.
    const int style = LOBYTE(LOWORD(pc->style));
    if (style >= PVLTABS_NSTYLES || !PvlTabs_StyleInfo[style].fAvailable) return true;
    const BYTE flags = CapabilityFlags(style);
    if (pc->nRows < 1) return true;
    if (pc->nRows > PVLTABS_MAXROWS) return true;   // the row arrays hold no more
    // An empty control accepts any row count up to PVLTABS_MAXROWS; once it has tabs, there can be
    // no more rows than tabs.
    if (ctl->nTabs > 0 && pc->nRows > ctl->nTabs) return true;
    if (pc->nRows >= 2 && !(flags & PVLTABSF_MULTIROW)) return true;
    if (pc->leftMargin >= 1 && !(flags & PVLTABSF_MARGINS)) return true;
    if (pc->rightMargin >= 1 && !(flags & PVLTABSF_MARGINS)) return true;
    if (pc->nRowTabs >= 1 && !pc->fFixed) return true;
    if (pc->nRowTabs < 0 || pc->nRowTabs > PVLTABS_MAXTABS) return true;   // nor more positions
    if (pc->fClientArea && !(flags & PVLTABSF_CLIENTAREA)) return true;
    if (pc->fScrollable && !(flags & PVLTABSF_SCROLLABLE)) return true;
    // A scrolling control keeps a single row and never stretches its tabs to fill it.
    if (pc->fScrollable && pc->nRows != 1) return true;
    if (pc->fScrollable && pc->fFillComplete) return true;
    if (pc->hButtonBitmap && !IsBitmap(pc->hButtonBitmap)) return true;
    if (pc->fHideScrollButtons && !pc->fScrollable) return true;
    if (pc->fMultiline && !(flags & PVLTABSF_MULTILINE)) return true;
    if (pc->fCondScrollButtons && !pc->fScrollable) return true;
    if (pc->fScrollable && pc->fCondScrollButtons && pc->fHideScrollButtons) return true;
    return false;
}

// Stores value in *field when it differs; TRUE when it did.
template <typename T, typename U>
bool Take(T *field, U value) {
    // The comparison is made after converting to the field's type. The results are ORed together
    // by the caller to decide whether to lay out again.
    if (*field == static_cast<T>(value)) return false;
    *field = static_cast<T>(value);
    return true;
}

// Locations up to PVLTABS_RIGHTVALIGN take any graphic type. Locations beyond that, up to
// PVLTABS_GRAPH_RIGHT, need an icon or a bitmap. Anything further is refused.
bool IsGraphicAcceptable(const PVLTABS_GRAPH &graph) {
    if (graph.location <= PVLTABS_RIGHTVALIGN) return true;
    return graph.location <= PVLTABS_GRAPH_RIGHT &&
           (graph.type == PVLTABS_GRAPH_ICON || graph.type == PVLTABS_GRAPH_BITMAP);
}

bool HasGraphic(const PVLTABS_GRAPH &graph) {
    return graph.type == PVLTABS_GRAPH_ICON || graph.type == PVLTABS_GRAPH_BITMAP;
}

// A moved graphic always counts as a change. A new handle counts only when the stored graph has an
// icon or a bitmap.
bool IsGraphicChange(const PVLTABS_GRAPH &stored, const PVLTABS_GRAPH &given) {
    if (given.location != stored.location) return true;
    return HasGraphic(stored) && given.item.hBitmap != stored.item.hBitmap;
}

}  // namespace

extern "C" {

HRGN PvlTabs_TabUpdateRgn(PVLTABS_INSTANCE *ctl, int iTab, BOOL fEnlarged) {
    // Filler tabs count as positions here, so their outlines can be invalidated too. The bound is
    // capped at PVLTABS_MAXPOSITIONS.
    if (iTab < 0 || iTab >= std::min(ctl->nTabs + ctl->nFillerTabs, PVLTABS_MAXPOSITIONS)) return nullptr;
    const PVLTABS_TAB &tab = ctl->Tabs[iTab];
    // A tab that was never given a size has no outline to invalidate.
    if (tab.cx <= 0 || tab.cy <= 0) return nullptr;
    const BOOL fSelected = fEnlarged && iTab == ctl->iCurrentTab;
    HRGN hrgn = PVLTABS_OPS(ctl)->lpfnCreateTabRgn(ctl, iTab, fSelected);
    if (!hrgn) return nullptr;
    // The style's outline is cut to the tab's rectangle. For the enlarged current tab, that
    // rectangle grows by 3 on each side: x 10 with cx 50 spans 7 to 63. The caller deletes the
    // returned region.
    RECT rc = {tab.x, tab.y, tab.x + tab.cx, tab.y + tab.cy};
    if (fSelected) InflateRect(&rc, ENLARGED_TAB_MARGIN, ENLARGED_TAB_MARGIN);
    HRGN hrgnRect = CreateRectRgnIndirect(&rc);
    if (!hrgnRect) {
        DeleteObject(hrgn);
        return nullptr;
    }
    CombineRgn(hrgn, hrgn, hrgnRect, RGN_AND);
    DeleteObject(hrgnRect);
    return hrgn;
}

void PvlTabs_InvalidateTab(PVLTABS_INSTANCE *ctl, int iTab, BOOL fEnlarged) {
    HRGN hrgn = PvlTabs_TabUpdateRgn(ctl, iTab, fEnlarged);
    if (!hrgn) return;
    // FALSE leaves the background unerased; the paint redraws the tab over it.
    InvalidateRgn(ctl->hwnd, hrgn, FALSE);
    DeleteObject(hrgn);
}

// The character is lowered once. The first tab in list order that marks it wins; -1 means no tab
// does.
int PvlTabs_FindMnemonicTab(PVLTABS_INSTANCE *ctl, UINT ch) {
    const BYTE chLower = LowerByte(static_cast<BYTE>(ch));
    for (int i = 0; i < ctl->nTabs; i++)
        if (HasMnemonic(ctl->Tabs[i].lpszLabel, chLower)) return i;
    return -1;
}

BOOL PvlTabs_TextHasMnemonic(LPCSTR lpszText, UINT ch) {
    return HasMnemonic(lpszText, LowerByte(static_cast<BYTE>(ch)));
}

LRESULT PvlTabs_OnInsertTab(PVLTABS_INSTANCE *ctl, UINT msg, WPARAM wParam, LPARAM lParam) {
    // PVLTABSM_ADDTAB always appends. With fShortIndex, only the low word counts, read as signed,
    // so 0xFFFF means -1 and also appends.
    int iTab = msg == PVLTABSM_ADDTAB ? -1
               : ctl->fShortIndex     ? static_cast<short>(LOWORD(wParam))
                                      : IndexFromWParam(wParam);
    // An index equal to nTabs appends. A full control or an index below -1 or above nTabs returns
    // -1 and changes nothing.
    if (ctl->nTabs >= PVLTABS_MAXTABS || iTab < -1 || iTab > ctl->nTabs) return -1;
    if (iTab == -1) iTab = ctl->nTabs;

    PVLTABS_TAB *tab = &ctl->Tabs[iTab];
    memmove(tab + 1, tab, (ctl->nTabs - iTab) * sizeof *tab);
    ctl->nTabs++;
    // The slot still holds the moved tab's pointers after the memmove. Clearing it keeps those
    // strings owned by one record only.
    InitNewTab(tab);
    // Without memory for the label the tab stays, unlabelled.
    if (LPCSTR lpszLabel = reinterpret_cast<LPCSTR>(lParam)) ReplaceText(&tab->lpszLabel, lpszLabel);
    Relayout(ctl, TRUE);
    return iTab;
}

LRESULT PvlTabs_OnDeleteTab(PVLTABS_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    const int iTab = IndexFromWParam(wParam);
    // A bad index deletes nothing and still answers the current count.
    if (!IsTabIndex(ctl, iTab)) return ctl->nTabs;
    RemoveTab(ctl, iTab);
    Relayout(ctl, TRUE);
    return ctl->nTabs;
}

LRESULT PvlTabs_OnDeleteAllTabs(PVLTABS_INSTANCE *ctl, UINT, WPARAM, LPARAM) {
    while (ctl->nTabs > 0) RemoveTab(ctl, 0);
    ctl->nRows = 1;
    // Also without the redraw flag: nothing may keep pointing at the freed tabs.
    PvlTabs_RecalcLayout(ctl, 0, TRUE, FALSE);
    PvlTabs_PositionPage(ctl);
    return 0;
}

LRESULT PvlTabs_OnSetControlInfo(PVLTABS_INSTANCE *ctl, UINT, WPARAM, LPARAM lParam) {
    const auto *pc = reinterpret_cast<const PVLTABS_CONTROL *>(lParam);
    // Every rule is checked before any field is stored, so a refused record leaves the control
    // exactly as it was.
    if (!pc || RefuseControlInfo(ctl, pc)) return FALSE;

    bool fLayout = false;
    fLayout |= Take(&ctl->style, LOBYTE(LOWORD(pc->style)));
    fLayout |= Take(&ctl->nRows, pc->nRows);
    fLayout |= Take(&ctl->nRowTabs, pc->nRowTabs);
    fLayout |= Take(&ctl->leftMargin, pc->leftMargin);
    fLayout |= Take(&ctl->rightMargin, pc->rightMargin);
    fLayout |= Take(&ctl->fFixed, pc->fFixed);
    fLayout |= Take(&ctl->fClientArea, pc->fClientArea);
    fLayout |= Take(&ctl->fMultiline, pc->fMultiline);
    fLayout |= Take(&ctl->fDialog, pc->fDialog);
    // A change of fTextOnly alone repaints without laying out again.
    const bool fRepaint = Take(&ctl->fTextOnly, pc->fTextOnly);
    fLayout |= Take(&ctl->fScrollable, pc->fScrollable);
    fLayout |= Take(&ctl->fHideScrollButtons, pc->fHideScrollButtons);
    fLayout |= Take(&ctl->fFillComplete, pc->fFillComplete);
    fLayout |= Take(&ctl->fBoldFont, pc->fBoldFont);
    fLayout |= Take(&ctl->hButtonBitmap, pc->hButtonBitmap);
    // The tab data and the page dialog are stored without a layout; PositionPage at the end places
    // the page.
    ctl->lpTabData = pc->lpTabData;
    ctl->hwndSubDlg = pc->hwndSubDlg;
    fLayout |= Take(&ctl->hwndFrame, pc->hwndFrame);
    // Fields of version 2.1 are read only after PVLTABSM_SETVERSION has chosen that version.
    if (ctl->nVersion >= PVLTABS_2_1) {
        fLayout |= Take(&ctl->fToolTips, static_cast<short>(pc->fToolTips));
        fLayout |= Take(&ctl->fDropText, static_cast<short>(pc->fDropText));
        fLayout |= Take(&ctl->fCondScrollButtons, static_cast<short>(pc->fCondScrollButtons));
    }

    // The previous default bitmap is deleted before the style's loader runs, because the style may
    // have changed with this record.
    if (ctl->hDefButtonBitmap) DeleteObject(ctl->hDefButtonBitmap);
    ctl->hDefButtonBitmap = nullptr;
    PVLTABS_OPS(ctl)->lpfnLoadScrollBitmap(ctl);
    HBITMAP hbm = ctl->hButtonBitmap ? ctl->hButtonBitmap : ctl->hDefButtonBitmap;
    // bmButton holds the width and height that PvlTabs_OnDrawItem halves. Zeroed, it makes that
    // code draw each button without a bitmap.
    if (!hbm || !GetObjectA(hbm, sizeof ctl->bmButton, &ctl->bmButton)) {
        // Without a bitmap to draw, the buttons cannot be shown: scrolling by keyboard only.
        // A control that does not scroll keeps its flags, so that the description it reports
        // is still one that PVLTABSM_SETCONTROLINFO accepts.
        ZeroMemory(&ctl->bmButton, sizeof ctl->bmButton);
        if (ctl->fScrollable) {
            ctl->fHideScrollButtons = TRUE;
            ctl->fCondScrollButtons = FALSE;
        }
    }
    PVLTABS_OPS(ctl)->lpfnCreateFonts(ctl);
    // Only the low 16 bits of the window style are replaced by the style's bits; the high word,
    // with the WS_ flags, is kept.
    const LONG_PTR windowStyle = GetWindowLongPtrA(ctl->hwnd, GWL_STYLE);
    SetWindowLongPtrA(ctl->hwnd, GWL_STYLE,
                      (windowStyle & ~static_cast<LONG_PTR>(0xFFFF)) | PvlTabs_StyleInfo[ctl->style].wStyleBits);
    if (fLayout) Relayout(ctl, TRUE);
    if (fRepaint) InvalidateRect(ctl->hwnd, nullptr, TRUE);
    // This runs even without a layout, because hwndSubDlg may have changed.
    PvlTabs_PositionPage(ctl);
    return TRUE;
}

LRESULT PvlTabs_OnGetControlInfo(PVLTABS_INSTANCE *ctl, UINT, WPARAM, LPARAM lParam) {
    auto *pc = reinterpret_cast<PVLTABS_CONTROL *>(lParam);
    if (!pc) return FALSE;
    pc->nTabs = ctl->nTabs;
    // Without a client area, the reported rectangle is empty.
    if (ctl->fClientArea) PVLTABS_OPS(ctl)->lpfnGetClientRect(ctl, &pc->ClientRect);
    else SetRectEmpty(&pc->ClientRect);
    pc->fLeftButton = ctl->fLeftButton;
    pc->fRightButton = ctl->fRightButton;
    pc->visibleLeftTab = ctl->visibleLeftTab;
    pc->naturalSize = ctl->naturalSize;
    pc->style = ctl->style;
    pc->nRows = ctl->nRows;
    pc->nRowTabs = ctl->nRowTabs;
    pc->leftMargin = ctl->leftMargin;
    pc->rightMargin = ctl->rightMargin;
    pc->fFixed = ctl->fFixed != 0;
    pc->fClientArea = ctl->fClientArea != 0;
    pc->fMultiline = ctl->fMultiline != 0;
    pc->fDialog = ctl->fDialog != 0;
    pc->fTextOnly = ctl->fTextOnly != 0;
    pc->fScrollable = ctl->fScrollable != 0;
    pc->fHideScrollButtons = ctl->fHideScrollButtons != 0;
    pc->fFillComplete = ctl->fFillComplete != 0;
    pc->fBoldFont = ctl->fBoldFont;
    pc->hButtonBitmap = ctl->hButtonBitmap;
    pc->lpTabData = ctl->lpTabData;
    pc->hwndSubDlg = ctl->hwndSubDlg;
    pc->hwndFrame = ctl->hwndFrame;
    // Under version 2.0 the caller's 2.1 fields are left as they were passed in.
    if (ctl->nVersion >= PVLTABS_2_1) {
        pc->fToolTips = ctl->fToolTips != 0;
        pc->fDropText = ctl->fDropText != 0;
        pc->fCondScrollButtons = ctl->fCondScrollButtons != 0;
    }
    return TRUE;
}

LRESULT PvlTabs_OnSetTabInfo(PVLTABS_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    const int iTab = IndexFromWParam(wParam);
    const auto *given = reinterpret_cast<const PVLTABS_TAB *>(lParam);
    if (!IsTabIndex(ctl, iTab) || !given) return FALSE;
    PVLTABS_TAB *tab = &ctl->Tabs[iTab];

    // Each changed colour invalidates the tab. A changed selected background covers the enlarged
    // outline when the tab is current.
    if (Take(&tab->colorBg, given->colorBg)) PvlTabs_InvalidateTab(ctl, iTab, FALSE);
    if (Take(&tab->colorFg, given->colorFg)) PvlTabs_InvalidateTab(ctl, iTab, FALSE);
    if (Take(&tab->colorBgSel, given->colorBgSel)) PvlTabs_InvalidateTab(ctl, iTab, iTab == ctl->iCurrentTab);
    if (Take(&tab->colorFgSel, given->colorFgSel)) PvlTabs_InvalidateTab(ctl, iTab, FALSE);

    // A graphic that is not acceptable is ignored without failing; the rest of the record is still
    // applied.
    if (IsGraphicAcceptable(given->graph) && IsGraphicChange(tab->graph, given->graph)) {
        tab->graph = given->graph;
        if (ctl->fRedraw) {
            PvlTabs_RecalcLayout(ctl, ctl->iCurrentTab, FALSE, FALSE);
            PvlTabs_PositionPage(ctl);
        }
    }
    // Only truth values are compared, so a change from 1 to 2 is no change.
    if (!tab->fEnabled != !given->fEnabled) {
        tab->fEnabled = given->fEnabled;
        PvlTabs_InvalidateTab(ctl, iTab, FALSE);
    }
    // These fields are stored without any repaint.
    tab->userData = given->userData;
    tab->lpfnCallback = given->lpfnCallback;
    tab->hwndPage = given->hwndPage;
    if (ctl->fRedraw) PvlTabs_PositionPage(ctl);
    return TRUE;
}

LRESULT PvlTabs_OnGetTabInfo(PVLTABS_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM lParam) {
    const int iTab = IndexFromWParam(wParam);
    auto *out = reinterpret_cast<PVLTABS_TAB *>(lParam);
    if (!IsTabIndex(ctl, iTab) || !out) return FALSE;
    *out = ctl->Tabs[iTab];
    return TRUE;
}

// A NULL label is an empty label; a NULL tooltip text removes the tooltip.
LRESULT PvlTabs_OnSetText(PVLTABS_INSTANCE *ctl, UINT msg, WPARAM wParam, LPARAM lParam) {
    const int iTab = IndexFromWParam(wParam);
    if (!IsTabIndex(ctl, iTab)) return FALSE;
    LPCSTR lpsz = reinterpret_cast<LPCSTR>(lParam);
    if (!lpsz && msg == PVLTABSM_SETTABLABEL) lpsz = "";
    // If memory runs out, the old text stays and the message answers FALSE.
    if (!ReplaceText(TextOf(&ctl->Tabs[iTab], msg), lpsz)) return FALSE;
    PvlTabs_LabelsFreed(ctl);
    // A tooltip text does not change the tabs' sizes, so only the tooltips are updated.
    if (msg == PVLTABSM_SETTOOLTIP) {
        PvlTabs_UpdateToolTips(ctl);
    } else if (ctl->fRedraw) {
        PvlTabs_RecalcLayout(ctl, ctl->iCurrentTab, FALSE, FALSE);
        PvlTabs_PositionPage(ctl);
    }
    return TRUE;
}

// The caller's buffer has no size: it holds at least the length message's answer plus one.
LRESULT PvlTabs_OnGetText(PVLTABS_INSTANCE *ctl, UINT msg, WPARAM wParam, LPARAM lParam) {
    LPSTR buffer = reinterpret_cast<LPSTR>(lParam);
    if (!buffer) return 0;
    // The buffer is emptied first, so a bad index or a missing text leaves an empty string and
    // answers 0.
    buffer[0] = '\0';
    const int iTab = IndexFromWParam(wParam);
    if (!IsTabIndex(ctl, iTab)) return 0;
    LPCSTR text = *TextOf(&ctl->Tabs[iTab], msg);
    if (!text) return 0;
    const size_t len = strlen(text);
    // The terminator is copied too; the answer is the length without it.
    memcpy(buffer, text, len + 1);
    return static_cast<LRESULT>(len);
}

LRESULT PvlTabs_OnGetTextLen(PVLTABS_INSTANCE *ctl, UINT msg, WPARAM wParam, LPARAM) {
    const int iTab = IndexFromWParam(wParam);
    if (!IsTabIndex(ctl, iTab)) return 0;
    LPCSTR text = *TextOf(&ctl->Tabs[iTab], msg);
    // A tab without text answers 0, the same as an empty text.
    return text ? static_cast<LRESULT>(strlen(text)) : 0;
}

LRESULT PvlTabs_OnIsMnemonic(PVLTABS_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    // Answers nonzero when any tab's label marks the character given in wParam.
    return PvlTabs_FindMnemonicTab(ctl, static_cast<UINT>(wParam)) >= 0;
}

LRESULT PvlTabs_OnSetCtlColors(PVLTABS_INSTANCE *ctl, UINT, WPARAM, LPARAM lParam) {
    const auto *colors = reinterpret_cast<const PVLTABS_COLORS *>(lParam);
    if (!colors) return 0;
    // The whole colour record is replaced, and the control repaints with its background erased.
    ctl->Colors = *colors;
    InvalidateRect(ctl->hwnd, nullptr, TRUE);
    return 0;
}

LRESULT PvlTabs_OnGetCtlColors(PVLTABS_INSTANCE *ctl, UINT, WPARAM, LPARAM lParam) {
    if (auto *colors = reinterpret_cast<PVLTABS_COLORS *>(lParam)) *colors = ctl->Colors;
    return 0;
}

LRESULT PvlTabs_OnSetVersion(PVLTABS_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    // Any other value leaves the version unchanged and answers FALSE.
    if (wParam != PVLTABS_2_0 && wParam != PVLTABS_2_1) return FALSE;
    ctl->nVersion = static_cast<int>(wParam);
    return TRUE;
}

LRESULT PvlTabs_OnGetTabCount(PVLTABS_INSTANCE *ctl, UINT, WPARAM, LPARAM) {
    return ctl->nTabs;
}

LRESULT PvlTabs_OnGetCurrentTab(PVLTABS_INSTANCE *ctl, UINT, WPARAM, LPARAM) {
    // iCurrentTab is 0 in an empty control, so -1 is reported instead.
    return ctl->nTabs > 0 ? ctl->iCurrentTab : -1;
}

LRESULT PvlTabs_OnGetToolTipWindow(PVLTABS_INSTANCE *ctl, UINT, WPARAM, LPARAM) {
    return reinterpret_cast<LRESULT>(ctl->hwndToolTip);
}

}  // extern "C"
