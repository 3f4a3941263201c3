/* The public headers must stay valid C: generated C programs include them. */
#include "tabs/pvltb.h"
#include "tree/pvltree.h"
#include "color/pvlclr.h"
#include "decor/pvldec.h"

int PvlHeadersCompileAsC(HWND hwnd) {
    PVLTABS_CONTROL ctl;
    ctl.nTabs = PvlTabs_GetTabCount(hwnd);
    return ctl.nTabs;
}
