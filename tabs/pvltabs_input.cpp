// Selection, switching and input: placeholder until the interaction is built.
#include "tabs/pvltabs_internal.h"

#define PVLTABS_DEFAULT_HANDLER(name) \
    LRESULT name(PVLTABS_INSTANCE *ctl, UINT msg, WPARAM wParam, LPARAM lParam) { \
        return DefWindowProcA(ctl->hwnd, msg, wParam, lParam); }

extern "C" {
PVLTABS_DEFAULT_HANDLER(PvlTabs_OnSetFocus)
PVLTABS_DEFAULT_HANDLER(PvlTabs_OnKillFocus)
PVLTABS_DEFAULT_HANDLER(PvlTabs_OnMouseActivate)
PVLTABS_DEFAULT_HANDLER(PvlTabs_OnNcHitTest)
PVLTABS_DEFAULT_HANDLER(PvlTabs_OnGetDlgCode)
PVLTABS_DEFAULT_HANDLER(PvlTabs_OnKeyDown)
PVLTABS_DEFAULT_HANDLER(PvlTabs_OnChar)
PVLTABS_DEFAULT_HANDLER(PvlTabs_OnMouseButton)
PVLTABS_DEFAULT_HANDLER(PvlTabs_OnMouseMove)
LRESULT PvlTabs_OnCancelMode(PVLTABS_INSTANCE *ctl, UINT, WPARAM, LPARAM) { ctl->iNextTab = -1; return 0; }
LRESULT PvlTabs_OnSetCurrentTab(PVLTABS_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->nTabs ? ctl->iCurrentTab : -1; }
LRESULT PvlTabs_OnGetNextTab(PVLTABS_INSTANCE *ctl, UINT, WPARAM, LPARAM) { return ctl->iNextTab; }
void PvlTabs_SelectTab(PVLTABS_INSTANCE *, int) {}
int PvlTabs_HitTest(PVLTABS_INSTANCE *, int, int, int *piTab) { if (piTab) *piTab = -1; return 0; }
}
