// windowclass.cpp - registering the program's window classes through the framework.
#include "wizard/windowclass.h"

#include <afxwin.h>

LPCSTR RegisterWizardClass(LPCSTR lpszName, UINT nStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    WNDCLASS wc = {};
    wc.style = nStyle;
    wc.lpfnWndProc = ::DefWindowProc;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hIcon = hIcon;
    wc.hCursor = hCursor;
    wc.hbrBackground = hbrBackground;
    wc.lpszClassName = lpszName;
    // AfxRegisterClass also succeeds when a class of this name is already registered for the
    // instance, so calling again with the same name returns the name, not NULL.
    return AfxRegisterClass(&wc) ? lpszName : NULL;
}
