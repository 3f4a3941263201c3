/*
 * bwcc32.cpp - our BWCC32.DLL: BWCCRegister registers, as global classes, a gray dialog class
 * and the button, check box, radio button, static and shade classes that dialog templates
 * name. The control classes are superclasses of the system's own controls, so they answer
 * every message (WM_GETDLGCODE included) exactly as the control they stand for; the shade is
 * a frame of its own that only draws its edge.
 */
#include "platform/bwcc/bwcc32.h"

namespace {

// The background of gray dialogs; the same gray as the tab library's page dialogs, so a page
// and the dialog around it look like one surface.
const COLORREF GRAY_BACKGROUND = RGB(192, 192, 192);

HINSTANCE g_hModule;

LRESULT CALLBACK BorBtnProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK BorCheckProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK BorRadioProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK BorStaticProc(HWND, UINT, WPARAM, LPARAM);

#define BUTTON_TYPE(bs) (1u << (bs))

// One superclass: the class it stands for, and the button types its windows may have. A
// window created with another type gets the default type, so a BorCheck is always a check
// box whatever its template says.
struct BWCC_CONTROLCLASS {
    LPCSTR lpszClass;
    LPCSTR lpszBase;
    WNDPROC lpfnProc;
    DWORD dwTypes;            // 0: the style is left alone
    DWORD dwDefaultType;
    WNDPROC lpfnBase;         // the system class's procedure, read at registration
};

BWCC_CONTROLCLASS g_controlClasses[] = {
    {BWCC_BUTTONCLASS, "Button", BorBtnProc,
     BUTTON_TYPE(BS_PUSHBUTTON) | BUTTON_TYPE(BS_DEFPUSHBUTTON), BS_PUSHBUTTON, nullptr},
    {BWCC_CHECKCLASS, "Button", BorCheckProc,
     BUTTON_TYPE(BS_CHECKBOX) | BUTTON_TYPE(BS_AUTOCHECKBOX) | BUTTON_TYPE(BS_3STATE) |
         BUTTON_TYPE(BS_AUTO3STATE),
     BS_AUTOCHECKBOX, nullptr},
    {BWCC_RADIOCLASS, "Button", BorRadioProc,
     BUTTON_TYPE(BS_RADIOBUTTON) | BUTTON_TYPE(BS_AUTORADIOBUTTON), BS_AUTORADIOBUTTON, nullptr},
    {BWCC_STATICCLASS, "Static", BorStaticProc, 0, 0, nullptr},
};

enum { CLASS_BUTTON, CLASS_CHECK, CLASS_RADIO, CLASS_STATIC };

LRESULT ControlProc(BWCC_CONTROLCLASS *cls, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE && cls->dwTypes) {
        LONG_PTR style = GetWindowLongPtrA(hwnd, GWL_STYLE);
        if (!(cls->dwTypes & BUTTON_TYPE(style & BS_TYPEMASK))) {
            style = (style & ~(LONG_PTR)BS_TYPEMASK) | cls->dwDefaultType;
            SetWindowLongPtrA(hwnd, GWL_STYLE, style);
            reinterpret_cast<CREATESTRUCTA *>(lParam)->style = (LONG)style;
        }
    }
    return CallWindowProcA(cls->lpfnBase, hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK BorBtnProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return ControlProc(&g_controlClasses[CLASS_BUTTON], hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK BorCheckProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return ControlProc(&g_controlClasses[CLASS_CHECK], hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK BorRadioProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return ControlProc(&g_controlClasses[CLASS_RADIO], hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK BorStaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return ControlProc(&g_controlClasses[CLASS_STATIC], hwnd, msg, wParam, lParam);
}

// The gray dialog: a standard dialog whose background, statics and buttons sit on gray.
LRESULT CALLBACK BorDialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        SetBkColor(reinterpret_cast<HDC>(wParam), GRAY_BACKGROUND);
        return reinterpret_cast<LRESULT>(GetStockObject(LTGRAY_BRUSH));
    }
    return DefDlgProcA(hwnd, msg, wParam, lParam);
}

void PaintShade(HWND hwnd, HDC hdc)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    const bool fRaised = (GetWindowLongPtrA(hwnd, GWL_STYLE) & 0xFF) == BWCC_SHADE_RAISED;
    DrawEdge(hdc, &rc, fRaised ? BDR_RAISEDINNER : BDR_SUNKENOUTER, BF_RECT);
}

void OnShadePaint(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    PaintShade(hwnd, hdc);
    EndPaint(hwnd, &ps);
}

// A shade frames other controls and lies over them in the Z order: it draws only its edge
// and lets the mouse through to what it frames.
LRESULT CALLBACK BorShadeProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_PAINT:
        OnShadePaint(hwnd);
        return 0;
    case WM_PRINTCLIENT:
        PaintShade(hwnd, reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_NCHITTEST:
        return HTTRANSPARENT;
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

bool IsRegistered(LPCSTR lpszClass)
{
    WNDCLASSA wc;
    return GetClassInfoA(g_hModule, lpszClass, &wc) != FALSE;
}

bool RegisterControlClass(BWCC_CONTROLCLASS *cls)
{
    if (IsRegistered(cls->lpszClass))
        return true;
    WNDCLASSA wc;
    if (!GetClassInfoA(nullptr, cls->lpszBase, &wc))
        return false;
    cls->lpfnBase = wc.lpfnWndProc;
    wc.style |= CS_GLOBALCLASS;
    wc.lpfnWndProc = cls->lpfnProc;
    wc.hInstance = g_hModule;
    wc.lpszClassName = cls->lpszClass;
    return RegisterClassA(&wc) != 0;
}

bool RegisterOwnClass(LPCSTR lpszClass, WNDPROC lpfnProc, UINT style, int cbWndExtra, HBRUSH hbr)
{
    if (IsRegistered(lpszClass))
        return true;
    WNDCLASSA wc = {};
    wc.style = style | CS_GLOBALCLASS;
    wc.lpfnWndProc = lpfnProc;
    wc.cbWndExtra = cbWndExtra;
    wc.hInstance = g_hModule;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = hbr;
    wc.lpszClassName = lpszClass;
    return RegisterClassA(&wc) != 0;
}

void UnregisterAll()
{
    for (const BWCC_CONTROLCLASS &cls : g_controlClasses)
        UnregisterClassA(cls.lpszClass, g_hModule);
    UnregisterClassA(BWCC_DIALOGCLASS, g_hModule);
    UnregisterClassA(BWCC_SHADECLASS, g_hModule);
}

}  // namespace

extern "C" __declspec(dllexport) BOOL WINAPI BWCCRegister(HINSTANCE hInstance)
{
    // The classes belong to this library and are global, so the templates of every module
    // of the process find them; the caller's instance is not needed for that.
    (void)hInstance;
    bool fOk = RegisterOwnClass(BWCC_DIALOGCLASS, BorDialogProc, CS_DBLCLKS | CS_SAVEBITS,
                                DLGWINDOWEXTRA, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    fOk = RegisterOwnClass(BWCC_SHADECLASS, BorShadeProc, CS_HREDRAW | CS_VREDRAW, 0, nullptr) && fOk;
    for (BWCC_CONTROLCLASS &cls : g_controlClasses)
        fOk = RegisterControlClass(&cls) && fOk;
    return fOk;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE hinstDLL, DWORD fdwReason, LPVOID lpReserved)
{
    if (fdwReason == DLL_PROCESS_ATTACH) {
        g_hModule = hinstDLL;
        DisableThreadLibraryCalls(hinstDLL);
    } else if (fdwReason == DLL_PROCESS_DETACH && lpReserved == nullptr) {
        // Unloaded by FreeLibrary while the process goes on: no window may keep a class
        // procedure that is about to disappear.
        UnregisterAll();
    }
    return TRUE;
}
