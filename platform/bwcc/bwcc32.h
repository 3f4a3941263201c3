/*
 * bwcc32.h - our BWCC32.DLL: the registration function programs look up at run time and the
 * window classes it provides for dialog templates. Each class behaves as the standard dialog
 * or control named beside it. Valid C; resource scripts may include it for the class names.
 */
#ifndef BWCC32_H
#define BWCC32_H

#define BWCC_DLLNAME        "BWCC32.DLL"
#define BWCC_REGISTERNAME   "BWCCRegister"

#define BWCC_DIALOGCLASS    "BORDLG_GRAY"  /* dialog with a light-gray background */
#define BWCC_BUTTONCLASS    "BorBtn"       /* push button (BS_PUSHBUTTON, BS_DEFPUSHBUTTON) */
#define BWCC_CHECKCLASS     "BorCheck"     /* check box; automatic unless the style says otherwise */
#define BWCC_RADIOCLASS     "BorRadio"     /* radio button; automatic unless the style says otherwise */
#define BWCC_STATICCLASS    "BorStatic"    /* static control */
#define BWCC_SHADECLASS     "BorShade"     /* frame drawn in 3-D, see the kinds below */

/* Kinds of shade: the low byte of a shade's window style. */
#define BWCC_SHADE_SUNKEN   0x0000         /* recessed frame */
#define BWCC_SHADE_RAISED   0x0001         /* raised frame */

#ifndef RC_INVOKED
#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Registers the classes above as global classes (once per process); TRUE when all exist. */
BOOL WINAPI BWCCRegister(HINSTANCE hInstance);
typedef BOOL (WINAPI *BWCCREGISTERPROC)(HINSTANCE hInstance);

#ifdef __cplusplus
}
#endif
#endif /* RC_INVOKED */

#endif /* BWCC32_H */
