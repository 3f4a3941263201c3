// Tabbed-dialog keyboard navigation: placeholder until built; the hook passes everything on.
#include "tabs/pvltabs_internal.h"

extern "C" LRESULT CALLBACK PvlTabs_MsgFilterHookProc(int nCode, WPARAM wParam, LPARAM lParam) {
    return CallNextHookEx(PvlTabs_hHook, nCode, wParam, lParam);
}
