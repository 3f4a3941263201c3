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

/* Pastes the module name before each of the eight operations, so the StyleStandard use expands to
   StyleStandard_MeasureTab through StyleStandard_CreateTabRgn. The expansion ends in its own
   semicolon, so a use takes none. The parameter lists must stay the same as those of the variant
   declarations written out below, since the style table points at both kinds. */
#define PVLTABS_DECLARE_STYLE_MODULE(Module)                                              \
    void Module##_MeasureTab(PVLTABS_INSTANCE *ctl, PVLTABS_TAB *tab, int *pcx, int *pcy); \
    void Module##_Layout(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent);              \
    void Module##_GetClientRect(PVLTABS_INSTANCE *ctl, RECT *prc);                         \
    void Module##_Paint(PVLTABS_INSTANCE *ctl, HDC hdc);                                   \
    void Module##_LoadScrollBitmap(PVLTABS_INSTANCE *ctl);                                 \
    UINT Module##_MapKey(PVLTABS_INSTANCE *ctl, UINT vk);                                  \
    void Module##_CreateFonts(PVLTABS_INSTANCE *ctl);                                      \
    HRGN Module##_CreateTabRgn(PVLTABS_INSTANCE *ctl, int iTab, BOOL fSelected);

/* StyleStandard and StyleModernI are the only modules declared with all eight operations. Every
   variant below declares just the operations it supplies itself. */
PVLTABS_DECLARE_STYLE_MODULE(StyleStandard)

/* Standard on the left and right, with horizontal labels */
void StyleStandardLeft_Layout(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent);
/* Left declares six operations: all but MeasureTab and CreateFonts. */
void StyleStandardLeft_GetClientRect(PVLTABS_INSTANCE *ctl, RECT *prc);
void StyleStandardLeft_Paint(PVLTABS_INSTANCE *ctl, HDC hdc);
void StyleStandardLeft_LoadScrollBitmap(PVLTABS_INSTANCE *ctl);
UINT StyleStandardLeft_MapKey(PVLTABS_INSTANCE *ctl, UINT vk);
HRGN StyleStandardLeft_CreateTabRgn(PVLTABS_INSTANCE *ctl, int iTab, BOOL fSelected);
/* Right declares the same six operations as Left, one for one. */
void StyleStandardRight_Layout(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent);
void StyleStandardRight_GetClientRect(PVLTABS_INSTANCE *ctl, RECT *prc);
void StyleStandardRight_Paint(PVLTABS_INSTANCE *ctl, HDC hdc);
void StyleStandardRight_LoadScrollBitmap(PVLTABS_INSTANCE *ctl);
UINT StyleStandardRight_MapKey(PVLTABS_INSTANCE *ctl, UINT vk);
HRGN StyleStandardRight_CreateTabRgn(PVLTABS_INSTANCE *ctl, int iTab, BOOL fSelected);

/* Standard on the left and right, with vertical labels */
void StyleStandardLeftV_MeasureTab(PVLTABS_INSTANCE *ctl, PVLTABS_TAB *tab, int *pcx, int *pcy);
/* The vertical-label variants declare only MeasureTab, Paint and CreateFonts. They have no Layout,
   GetClientRect, LoadScrollBitmap, MapKey or CreateTabRgn of their own. */
void StyleStandardLeftV_Paint(PVLTABS_INSTANCE *ctl, HDC hdc);
void StyleStandardLeftV_CreateFonts(PVLTABS_INSTANCE *ctl);
/* RightV has the same three operations as LeftV. */
void StyleStandardRightV_MeasureTab(PVLTABS_INSTANCE *ctl, PVLTABS_TAB *tab, int *pcx, int *pcy);
void StyleStandardRightV_Paint(PVLTABS_INSTANCE *ctl, HDC hdc);
void StyleStandardRightV_CreateFonts(PVLTABS_INSTANCE *ctl);

/* Standard on the bottom */
void StyleStandardBottom_Layout(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent);
/* Bottom declares the same six operations as Left and Right. */
void StyleStandardBottom_GetClientRect(PVLTABS_INSTANCE *ctl, RECT *prc);
void StyleStandardBottom_Paint(PVLTABS_INSTANCE *ctl, HDC hdc);
void StyleStandardBottom_LoadScrollBitmap(PVLTABS_INSTANCE *ctl);
UINT StyleStandardBottom_MapKey(PVLTABS_INSTANCE *ctl, UINT vk);
HRGN StyleStandardBottom_CreateTabRgn(PVLTABS_INSTANCE *ctl, int iTab, BOOL fSelected);

/* Standard II: own page areas and painting; everything else is the Standard styles' */
void StyleStandardII_GetClientRect(PVLTABS_INSTANCE *ctl, RECT *prc);
/* Standard II has no MeasureTab, Layout, LoadScrollBitmap, MapKey, CreateFonts or CreateTabRgn
   entries of its own. */
void StyleStandardII_Paint(PVLTABS_INSTANCE *ctl, HDC hdc);
void StyleStandardIILeft_GetClientRect(PVLTABS_INSTANCE *ctl, RECT *prc);
void StyleStandardIILeft_Paint(PVLTABS_INSTANCE *ctl, HDC hdc);
/* LeftV, Right and RightV of Standard II declare Paint alone. Only the plain, Left and Bottom
   forms also declare GetClientRect. */
void StyleStandardIILeftV_Paint(PVLTABS_INSTANCE *ctl, HDC hdc);
void StyleStandardIIRight_Paint(PVLTABS_INSTANCE *ctl, HDC hdc);
void StyleStandardIIRightV_Paint(PVLTABS_INSTANCE *ctl, HDC hdc);
void StyleStandardIIBottom_GetClientRect(PVLTABS_INSTANCE *ctl, RECT *prc);
void StyleStandardIIBottom_Paint(PVLTABS_INSTANCE *ctl, HDC hdc);

/* Modern */
PVLTABS_DECLARE_STYLE_MODULE(StyleModernI)
void StyleModernILeftV_Layout(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent);
/* LeftV declares Layout, GetClientRect, Paint and CreateTabRgn, but no MeasureTab,
   LoadScrollBitmap, MapKey or CreateFonts. */
void StyleModernILeftV_GetClientRect(PVLTABS_INSTANCE *ctl, RECT *prc);
void StyleModernILeftV_Paint(PVLTABS_INSTANCE *ctl, HDC hdc);
HRGN StyleModernILeftV_CreateTabRgn(PVLTABS_INSTANCE *ctl, int iTab, BOOL fSelected);
void StyleModernIRightV_Layout(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent);
void StyleModernIRightV_GetClientRect(PVLTABS_INSTANCE *ctl, RECT *prc);
void StyleModernIRightV_Paint(PVLTABS_INSTANCE *ctl, HDC hdc);
HRGN StyleModernIRightV_CreateTabRgn(PVLTABS_INSTANCE *ctl, int iTab, BOOL fSelected);
/* Bottom repeats the four-operation set of the vertical variants. */
void StyleModernIBottom_Layout(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent);
void StyleModernIBottom_GetClientRect(PVLTABS_INSTANCE *ctl, RECT *prc);
void StyleModernIBottom_Paint(PVLTABS_INSTANCE *ctl, HDC hdc);
HRGN StyleModernIBottom_CreateTabRgn(PVLTABS_INSTANCE *ctl, int iTab, BOOL fSelected);

/* Wizard: fonts are the Standard style's */
void StyleWizard_MeasureTab(PVLTABS_INSTANCE *ctl, PVLTABS_TAB *tab, int *pcx, int *pcy);
/* Wizard declares seven operations. CreateFonts is the one missing, in line with the note above. */
void StyleWizard_Layout(PVLTABS_INSTANCE *ctl, int iTab, BOOL fShowCurrent);
void StyleWizard_GetClientRect(PVLTABS_INSTANCE *ctl, RECT *prc);
void StyleWizard_Paint(PVLTABS_INSTANCE *ctl, HDC hdc);
void StyleWizard_LoadScrollBitmap(PVLTABS_INSTANCE *ctl);
UINT StyleWizard_MapKey(PVLTABS_INSTANCE *ctl, UINT vk);
HRGN StyleWizard_CreateTabRgn(PVLTABS_INSTANCE *ctl, int iTab, BOOL fSelected);

#ifdef __cplusplus
}
#endif

#endif /* PVLSTYLES_H */
