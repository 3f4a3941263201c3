// CBitmap: a bitmap object, loaded from the program's resources.
#pragma once
#include "cgdiobject.h"

class CBitmap : public CGdiObject {
    DECLARE_DYNAMIC(CBitmap)
public:
    CBitmap() {}

    operator HBITMAP() const { return static_cast<HBITMAP>(GetSafeHandle()); }
    // The bitmap resource of the program (the resource handle); FALSE when it has none of
    // that name or the object holds a bitmap already.
    BOOL LoadBitmap(LPCTSTR lpszResourceName);
    BOOL LoadBitmap(UINT nIDResource) { return LoadBitmap(MAKEINTRESOURCE(nIDResource)); }
};
