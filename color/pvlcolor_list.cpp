// The colour combo's list: loading named colours and finding the item nearest to a colour.
#include "color/pvlclr_internal.h"
#include <cstdlib>
#include <string>

// The built-in colours, in the order of the names in string IDS_PVLCOLOR_NAMES.
static const COLORREF kBuiltInColors[] = {
    RGB(0, 0, 0),       RGB(0, 0, 255),     RGB(0, 255, 255),   RGB(0, 255, 0),
    RGB(255, 0, 255),   RGB(255, 0, 0),     RGB(255, 255, 255), RGB(255, 255, 0),
    RGB(0, 0, 128),     RGB(0, 128, 128),   RGB(0, 128, 0),     RGB(128, 0, 128),
    RGB(128, 0, 0),     RGB(128, 128, 0),   RGB(128, 128, 128), RGB(192, 192, 192),
    PVLCOLOR_ENDOFLIST,
};

// A string resource of names is read up to this many bytes.
static const int kMaxNamesResource = 512;
// Distances start above any real one, and items without a colour lie beyond that.
static const int kNoMatchDistance = 9999;
static const int kNoColorDistance = 10000;

static BOOL AddNames(PVLCOLOR_INSTANCE *inst, const char *names, const COLORREF *colors) {
    const char *p = names;
    size_t n = 0;
    while (*p) {
        const char *end = p;
        while (*end && *end != ',') end++;
        // The colours end at the terminator: a name without a colour is not added.
        if (!colors || colors[n] == PVLCOLOR_ENDOFLIST) return FALSE;
        const std::string name(p, end);
        const LRESULT index = SendMessageA(inst->hwndCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
        if (index < 0) return FALSE;
        SendMessageA(inst->hwndCombo, CB_SETITEMDATA, index, static_cast<LPARAM>(colors[n]));
        n++;
        p = *end ? end + 1 : end;
    }
    return TRUE;
}

extern "C" LRESULT PvlColor_OnLoadColors(PVLCOLOR_INSTANCE *inst, BOOL fReset, const PVLCOLOR_LIST *list) {
    PVLCOLOR_LIST builtIn = {PvlColor_ModuleInstance(), MAKEINTRESOURCEA(IDS_PVLCOLOR_NAMES), kBuiltInColors};
    if (!list) list = &builtIn;
    if (fReset) {
        // The selection goes with the items, whatever the load brings.
        SendMessageA(inst->hwndCombo, CB_RESETCONTENT, 0, 0);
        PvlColor_UpdateButton(inst);
    }

    char resource[kMaxNamesResource];
    const char *names = list->lpszNames;
    if (names && IS_INTRESOURCE(names)) {
        const UINT id = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(names));
        if (LoadStringA(list->hInst, id, resource, sizeof resource) <= 0) return FALSE;
        names = resource;
    }
    if (!names) return TRUE;
    return AddNames(inst, names, list->lpColors);
}

static int Distance(COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
           std::abs(GetBValue(a) - GetBValue(b));
}

extern "C" LRESULT PvlColor_OnFindColor(PVLCOLOR_INSTANCE *inst, BOOL fExact, COLORREF color) {
    // The custom and default items are found only by their own data, never as a near colour.
    const BOOL fNearest = !fExact && color != PVLCOLOR_CUSTOMITEM && color != PVLCOLOR_DEFAULTITEM;
    const LRESULT count = SendMessageA(inst->hwndCombo, CB_GETCOUNT, 0, 0);
    int best = kNoMatchDistance;
    LRESULT nearest = -1;
    for (LRESULT i = 0; i < count; i++) {
        const COLORREF data = static_cast<COLORREF>(SendMessageA(inst->hwndCombo, CB_GETITEMDATA, i, 0));
        if (data == color) return i;
        if (!fNearest) continue;
        const COLORREF resolved = PvlColor_ResolveItem(inst, data);
        const int distance = static_cast<LONG>(resolved) < 0 ? kNoColorDistance : Distance(resolved, color);
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}
