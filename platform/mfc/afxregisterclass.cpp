// AfxRegisterClass and the framework's own window classes.
#include "afxwin.h"

const TCHAR _afxWnd[] = "AfxWnd40s";
const TCHAR _afxWndFrameOrView[] = "AfxFrameOrView40s";

BOOL AFXAPI AfxRegisterClass(WNDCLASS* lpWndClass) {
    WNDCLASS wndcls;
    if (::GetClassInfo(lpWndClass->hInstance, lpWndClass->lpszClassName, &wndcls))
        return TRUE;  // registered before (by us or by anyone else): usable as it is
    return ::RegisterClass(lpWndClass) != 0;
}

// Both classes use the default window procedure: the creation hook subclasses every
// framework window with AfxWndProc.
BOOL AFXAPI AfxRegisterFrameworkClasses(HINSTANCE hInstance) {
    WNDCLASS wc = {};
    wc.lpfnWndProc = ::DefWindowProc;
    wc.hInstance = hInstance;
    wc.hCursor = ::LoadCursor(NULL, IDC_ARROW);
    wc.style = CS_DBLCLKS;
    wc.lpszClassName = _afxWnd;
    if (!AfxRegisterClass(&wc))
        return FALSE;

    // Frames and views repaint completely when resized, on the window background.
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.hIcon = ::LoadIcon(NULL, IDI_APPLICATION);
    wc.lpszClassName = _afxWndFrameOrView;
    return AfxRegisterClass(&wc);
}
