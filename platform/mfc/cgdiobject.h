// CGdiObject: owns one GDI object handle and deletes it with the object. FromHandle wraps a
// handle the program does not own (the object a DC had selected, a stock object) in a
// temporary object of its kind (CFont, CBitmap, else CGdiObject), deleted at idle time
// without deleting the handle.
#pragma once
#include "afx.h"

class CGdiObject : public CObject {
    DECLARE_DYNAMIC(CGdiObject)
public:
    CGdiObject() : m_hObject(NULL) {}
    virtual ~CGdiObject();

    HGDIOBJ m_hObject;

    operator HGDIOBJ() const { return GetSafeHandle(); }
    HGDIOBJ GetSafeHandle() const;
    static CGdiObject* PASCAL FromHandle(HGDIOBJ hObject);
    BOOL Attach(HGDIOBJ hObject);
    HGDIOBJ Detach();
    // Deletes the handle (FALSE when there is none).
    BOOL DeleteObject();
};
