// CGdiObject.
#include "afxwin.h"
#include "afxstate.h"

// Manages one GDI handle per CGdiObject. Attach only fills an empty object. Detach gives the
// handle back without deleting it. DeleteObject and the destructor delete through Detach, so
// m_hObject is cleared first.
IMPLEMENT_DYNAMIC(CGdiObject, CObject)

CGdiObject::~CGdiObject() {
    DeleteObject();
}

HGDIOBJ CGdiObject::GetSafeHandle() const {
    const CGdiObject* p = this;  // called on a NULL object by design
    __asm__("" : "+r"(p));
    return p != NULL ? p->m_hObject : NULL;
}

BOOL CGdiObject::Attach(HGDIOBJ hObject) {
    if (hObject == NULL || m_hObject != NULL)
        return FALSE;
    m_hObject = hObject;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ hObject = m_hObject;
    m_hObject = NULL;
    return hObject;
}

BOOL CGdiObject::DeleteObject() {
    if (m_hObject == NULL)
        return FALSE;
    return ::DeleteObject(Detach());
}

CGdiObject* PASCAL CGdiObject::FromHandle(HGDIOBJ hObject) {
    return AfxGetThreadState()->m_gdiMap.FromHandle(hObject);
}

// Picks the wrapper class from the handle's object type; any other type, an invalid handle
// included, gets a plain CGdiObject.
CGdiObject* AfxNewGdiObject(HGDIOBJ hObject) {
    switch (::GetObjectType(hObject)) {
    case OBJ_FONT: return new CFont;
    case OBJ_BITMAP: return new CBitmap;
    default: return new CGdiObject;
    }
}
