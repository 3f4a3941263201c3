// The label sizes of a control, measured once: every layout measures every tab two or three
// times (the largest tab, then each row), a relayout follows every width change and every
// switch of rows, and each measurement costs a window DC and a text extent from the system.
// A size depends only on the label's text, the font, the turn of the text and the multiline
// setting, so sizes are kept by those and forgotten whenever the control's fonts are made anew.
#include "tabs/pvltabs_internal.h"

#include <new>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// The size last given for a position's label, with what decided it. The label's address tells
// that the text is the same as long as no label was freed since (another label could have been
// allocated at a freed one's address); comparing the text costs more than all else a layout does.
struct LastSize {
    std::string text;
    LPCSTR label = nullptr;
    unsigned long generation = 0;
    HFONT font = nullptr;
    BOOL fTurned = FALSE;
    BOOL fMultiline = FALSE;
    SIZE size = {0, 0};
};

}  // namespace

struct tagPVLTABS_LABELSIZES {
    std::unordered_map<std::string, SIZE> sizes;
    // The key of the last look-up, kept so that a look-up allocates nothing once it has grown.
    std::string key;
    // By position: a layout asks for the same labels at the same positions over and over, and
    // comparing a label with the last one there costs less than hashing it.
    std::vector<LastSize> last;
    // Counts the times labels were freed.
    unsigned long generation = 0;
};

namespace {

// The record of the position tab stands at; NULL for a tab that is no record of the control.
LastSize *LastAt(PVLTABS_INSTANCE *ctl, const PVLTABS_TAB *tab) {
    const uintptr_t first = reinterpret_cast<uintptr_t>(ctl->Tabs), at = reinterpret_cast<uintptr_t>(tab);
    if (at < first || at >= first + sizeof ctl->Tabs || (at - first) % sizeof *tab) return nullptr;
    const size_t i = (at - first) / sizeof *tab;
    std::vector<LastSize> &last = ctl->pLabelSizes->last;
    if (last.size() <= i) last.resize(i + 1);
    return &last[i];
}

// The key: the text after what else decides its size.
void MakeKey(std::string &key, HFONT font, BOOL fTurned, BOOL fMultiline, LPCSTR text) {
    key.assign(reinterpret_cast<const char *>(&font), sizeof font);
    key += fTurned ? 'T' : 'A';
    key += fMultiline ? 'M' : 'S';
    key += text;
}

void Measure(PVLTABS_INSTANCE *ctl, HFONT font, const PVLTABS_TAB *tab, BOOL fTurned, int *plw, int *plh) {
    HDC hdc = GetDC(ctl->hwnd);
    HGDIOBJ oldFont = font ? SelectObject(hdc, font) : nullptr;
    if (fTurned) PvlTabs_GetVerticalLabelSize(ctl, hdc, tab, plw, plh);
    else PvlTabs_GetLabelSize(ctl, hdc, tab, plw, plh);
    if (oldFont) SelectObject(hdc, oldFont);
    ReleaseDC(ctl->hwnd, hdc);
}

}  // namespace

extern "C" {

void PvlTabs_MeasureLabel(PVLTABS_INSTANCE *ctl, const PVLTABS_TAB *tab, BOOL fTurned, int *plw, int *plh) {
    *plw = *plh = 0;
    // An empty label measures nothing, turned or not.
    if (!tab || !tab->lpszLabel || !*tab->lpszLabel) return;
    HFONT font = ctl->fBoldFont ? ctl->hFontBold : ctl->hFontNormal;
    if (!ctl->pLabelSizes) ctl->pLabelSizes = new (std::nothrow) tagPVLTABS_LABELSIZES();
    if (!ctl->pLabelSizes) {
        Measure(ctl, font, tab, fTurned, plw, plh);
        return;
    }
    try {
        LastSize *last = LastAt(ctl, tab);
        const unsigned long generation = ctl->pLabelSizes->generation;
        if (last && last->font == font && last->fTurned == fTurned && last->fMultiline == ctl->fMultiline &&
            ((last->label == tab->lpszLabel && last->generation == generation) || last->text == tab->lpszLabel)) {
            last->label = tab->lpszLabel;
            last->generation = generation;
            *plw = last->size.cx;
            *plh = last->size.cy;
            return;
        }
        std::string &key = ctl->pLabelSizes->key;
        MakeKey(key, font, fTurned, ctl->fMultiline, tab->lpszLabel);
        auto found = ctl->pLabelSizes->sizes.find(key);
        if (found == ctl->pLabelSizes->sizes.end()) {
            Measure(ctl, font, tab, fTurned, plw, plh);
            ctl->pLabelSizes->sizes.emplace(key, SIZE{*plw, *plh});
        } else {
            *plw = found->second.cx;
            *plh = found->second.cy;
        }
        if (last) {
            last->text = tab->lpszLabel;
            last->label = tab->lpszLabel;
            last->generation = generation;
            last->font = font;
            last->fTurned = fTurned;
            last->fMultiline = ctl->fMultiline;
            last->size = SIZE{*plw, *plh};
        }
    } catch (const std::bad_alloc &) {
        // Without memory for the key or the entry the label is simply measured.
        Measure(ctl, font, tab, fTurned, plw, plh);
    }
}

void PvlTabs_LabelsFreed(PVLTABS_INSTANCE *ctl) {
    if (ctl->pLabelSizes) ctl->pLabelSizes->generation++;
}

void PvlTabs_ForgetLabelSizes(PVLTABS_INSTANCE *ctl) {
    delete ctl->pLabelSizes;
    ctl->pLabelSizes = nullptr;
}

}  // extern "C"
