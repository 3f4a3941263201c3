// CRect: a RECT with its size and the usual in-place changes. It converts to LPRECT and
// LPCRECT, so it goes wherever the API takes a rectangle.
#pragma once
#include "afx.h"

class CRect : public RECT {
public:
    // An empty rectangle at the origin.
    CRect() { SetRectEmpty(); }
    CRect(int l, int t, int r, int b) { SetRect(l, t, r, b); }
    CRect(const RECT& rc) { ::CopyRect(this, &rc); }

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    BOOL IsRectEmpty() const { return ::IsRectEmpty(this); }

    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }

    void SetRect(int l, int t, int r, int b) { ::SetRect(this, l, t, r, b); }
    void SetRectEmpty() { ::SetRectEmpty(this); }
    // Moves every side outwards (Inflate) or inwards (Deflate) by x and y.
    void InflateRect(int x, int y) { ::InflateRect(this, x, y); }
    void DeflateRect(int x, int y) { ::InflateRect(this, -x, -y); }
    void OffsetRect(int x, int y) { ::OffsetRect(this, x, y); }
};
