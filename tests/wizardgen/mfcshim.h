// mfcshim.h - what the generated MFC code names that the framework stand-in does not have yet:
// CRect (a RECT made from four numbers), CBitmap (a bitmap loaded by resource id) and the
// application's LoadIcon. Each piece steps aside once the framework has its own.
#pragma once
#include <afxwin.h>

#if !__has_include(<crect.h>)
class CRect : public RECT {
public:
    CRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
};
#endif

#if !__has_include(<cbitmap.h>)
class CBitmap : public CGdiObject {
public:
    // The program's bitmap, else the system's bitmap of that number.
    BOOL LoadBitmap(UINT nIDResource) {
        HBITMAP hBitmap = ::LoadBitmap(AfxGetInstanceHandle(), MAKEINTRESOURCE(nIDResource));
        if (hBitmap == NULL)
            hBitmap = ::LoadBitmap(NULL, MAKEINTRESOURCE(nIDResource));
        return Attach(hBitmap);
    }
};
#endif

// The application object with LoadIcon; AfxGetApp() names it in the generated code.
class CShimApp : public CWinApp {
public:
    HICON LoadIcon(UINT nIDResource) const {
        HICON hIcon = ::LoadIcon(AfxGetInstanceHandle(), MAKEINTRESOURCE(nIDResource));
        return hIcon != NULL ? hIcon : ::LoadIcon(NULL, MAKEINTRESOURCE(nIDResource));
    }
};
#define AfxGetApp() (static_cast<CShimApp*>(::AfxGetApp()))
