// AfxRegisterClass: registers a window class; a class of that name that exists already for
// the instance counts as registered.
#pragma once
#include "afx.h"

BOOL AFXAPI AfxRegisterClass(WNDCLASS* lpWndClass);

// The framework's window classes (registered by AfxWinInit).
extern const TCHAR _afxWnd[];            // "AfxWnd40s": CWnd::Create without a class name
extern const TCHAR _afxWndFrameOrView[]; // "AfxFrameOrView40s": frames and views
BOOL AFXAPI AfxRegisterFrameworkClasses(HINSTANCE hInstance);
