/*
 * pvlstyles.h - the entry functions of the style modules, one per operation and module
 * (Module_Operation). The style table points at them; modules call one another's by name.
 */
#ifndef PVLSTYLES_H
#define PVLSTYLES_H

#include "tabs/pvltabs_internal.h"

#ifdef __cplusplus
extern "C" {
#endif

#define PVLTABS_DECLARE_STYLE_MODULE(Module)                                              \
    void Module##_MeasureTab(PVLTABS_INSTANCE *ctl, PVLTABS_TAB *tab, int *pcx, int *pcy); \
    void Module##_Layout(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent);              \
    void Module##_GetClientRect(PVLTABS_INSTANCE *ctl, RECT *prc);                         \
    void Module##_Paint(PVLTABS_INSTANCE *ctl, HDC hdc);                                   \
    void Module##_LoadScrollBitmap(PVLTABS_INSTANCE *ctl);                                 \
    UINT Module##_MapKey(PVLTABS_INSTANCE *ctl, UINT vk);                                  \
    void Module##_CreateFonts(PVLTABS_INSTANCE *ctl);                                      \
    HRGN Module##_CreateTabRgn(PVLTABS_INSTANCE *ctl, int iTab, BOOL fSelected);

PVLTABS_DECLARE_STYLE_MODULE(StyleStandard)

#ifdef __cplusplus
}
#endif

#endif /* PVLSTYLES_H */
