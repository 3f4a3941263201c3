// The label sizes of a control, measured once: every layout measures every tab two or three
// times (the largest tab, then each row), a relayout follows every width change and every
// switch of rows, and each measurement costs a window DC and a text extent from the system.
// A size depends only on the label's text, the font, the turn of the text and the multiline
// setting, so sizes are kept by those and forgotten whenever the control's fonts are made anew.
#include "tabs/pvltabs_internal.h"

#include <new>
#include <string>
#include <unordered_map>

struct tagPVLTABS_LABELSIZES {
    std::unordered_map<std::string, SIZE> sizes;
};

namespace {

// The key: the text after what else decides its size.
std::string Key(HFONT font, BOOL fTurned, BOOL fMultiline, LPCSTR text) {
    std::string key(reinterpret_cast<const char *>(&font), sizeof font);
    key += fTurned ? 'T' : 'A';
    key += fMultiline ? 'M' : 'S';
    key += text;
    return key;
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
        const std::string key = Key(font, fTurned, ctl->fMultiline, tab->lpszLabel);
        auto found = ctl->pLabelSizes->sizes.find(key);
        if (found == ctl->pLabelSizes->sizes.end()) {
            Measure(ctl, font, tab, fTurned, plw, plh);
            ctl->pLabelSizes->sizes.emplace(key, SIZE{*plw, *plh});
            return;
        }
        *plw = found->second.cx;
        *plh = found->second.cy;
    } catch (const std::bad_alloc &) {
        // Without memory for the key or the entry the label is simply measured.
        Measure(ctl, font, tab, fTurned, plw, plh);
    }
}

void PvlTabs_ForgetLabelSizes(PVLTABS_INSTANCE *ctl) {
    delete ctl->pLabelSizes;
    ctl->pLabelSizes = nullptr;
}

}  // extern "C"
