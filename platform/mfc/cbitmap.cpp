// CBitmap.
#include "afxwin.h"

IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)

BOOL CBitmap::LoadBitmap(LPCTSTR lpszResourceName) {
    // An object that already holds a bitmap refuses a second load.
    if (m_hObject != NULL)
        return FALSE;
    return Attach(::LoadBitmap(AfxGetResourceHandle(), lpszResourceName));
}
