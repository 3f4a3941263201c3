/*
 * ctl3d32.h - our CTL3D32.DLL: the three-dimensional controls library that older programs
 * register with and unregister from. Programs import its functions by ordinal only (the DLL
 * exports no names), so these declarations are all a caller needs besides the import library.
 * Every function is harmless to call any number of times and answers TRUE: dialogs and
 * controls keep the system's own look. Valid C.
 */
#ifndef CTL3D32_H
#define CTL3D32_H

#define CTL3D_DLLNAME               "CTL3D32.DLL"

/* The ordinals programs import. */
#define CTL3D_ORDINAL_SUBCLASSDLG   2
#define CTL3D_ORDINAL_REGISTER      12
#define CTL3D_ORDINAL_UNREGISTER    13
#define CTL3D_ORDINAL_AUTOSUBCLASS  16

#ifndef RC_INVOKED
#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Gives the controls of one dialog the 3-D look (grbit: which kinds of controls). */
BOOL WINAPI Ctl3dSubclassDlg(HWND hwndDlg, WORD grbit);
/* Registers a program (its instance) with the library. */
BOOL WINAPI Ctl3dRegister(HINSTANCE hInstance);
/* Ends a program's registration. */
BOOL WINAPI Ctl3dUnregister(HINSTANCE hInstance);
/* Asks for the 3-D look in every dialog the program creates from now on. */
BOOL WINAPI Ctl3dAutoSubclass(HINSTANCE hInstance);

#ifdef __cplusplus
}
#endif
#endif /* RC_INVOKED */

#endif /* CTL3D32_H */
