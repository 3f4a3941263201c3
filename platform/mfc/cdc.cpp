// CDC, CPaintDC, CClientDC and CWindowDC.
#include "afxwin.h"

// IMPLEMENT_DYNAMIC gives each DC class its runtime class, so IsKindOf can tell a paint, client or
// window DC from a plain CDC.
IMPLEMENT_DYNAMIC(CDC, CObject)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)

CDC::~CDC() {
    // Only the output DC is deleted here; an attribute DC set apart through SetAttribDC is left to
    // whoever set it.
    if (m_hDC != NULL)
        ::DeleteDC(Detach());
}

HDC CDC::GetSafeHdc() const {
    const CDC* p = this;  // called on a NULL object by design
    __asm__("" : "+r"(p));
    return p != NULL ? p->m_hDC : NULL;
}

BOOL CDC::Attach(HDC hDC) {
    // An object holds one DC at a time: a second Attach fails rather than overwrite a handle it
    // would then lose.
    if (hDC == NULL || m_hDC != NULL)
        return FALSE;
    m_hDC = m_hAttribDC = hDC;
    return TRUE;
}

HDC CDC::Detach() {
    HDC hDC = m_hDC;
    // Both handles are cleared, so the destructor and DeleteDC find nothing left to delete.
    m_hDC = m_hAttribDC = NULL;
    return hDC;
}

BOOL CDC::CreateDC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData) {
    // Checked before the device DC is made, since Attach would refuse a new DC and that DC would
    // then be left undeleted.
    if (m_hDC != NULL)
        return FALSE;
    return Attach(::CreateDC(lpszDriverName, lpszDeviceName, lpszOutput, (const DEVMODE*)lpInitData));
}

BOOL CDC::CreateIC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData) {
    if (m_hDC != NULL)
        return FALSE;
    return Attach(::CreateIC(lpszDriverName, lpszDeviceName, lpszOutput, (const DEVMODE*)lpInitData));
}

BOOL CDC::DeleteDC() {
    if (m_hDC == NULL)
        return FALSE;
    // Detach empties the object first, so a later DeleteDC returns FALSE instead of deleting the
    // handle again.
    return ::DeleteDC(Detach());
}

// Calls fn with the output DC (when it is another one) and with the attribute DC; the result
// is the attribute DC's (the one whose answers the program sees), else the output DC's.
template <class F>
static auto OnBoth(CDC* pDC, F fn) -> decltype(fn(HDC())) {
    decltype(fn(HDC())) result{};
    // In print preview, with the screen as output and the printer as attribute DC, fn runs twice
    // and the printer's answer is kept; with one shared DC it runs once.
    if (pDC->m_hDC != pDC->m_hAttribDC && pDC->m_hDC != NULL)
        result = fn(pDC->m_hDC);
    if (pDC->m_hAttribDC != NULL)
        result = fn(pDC->m_hAttribDC);
    return result;
}

CGdiObject* CDC::SelectStockObject(int nIndex) {
    HGDIOBJ hObject = ::GetStockObject(nIndex);
    if (hObject == NULL)
        return NULL;
    return CGdiObject::FromHandle(OnBoth(this, [&](HDC h) { return ::SelectObject(h, hObject); }));
}

CGdiObject* CDC::SelectObject(CGdiObject* pObject) {
    HGDIOBJ hObject = pObject->GetSafeHandle();
    // An object without a handle selects nothing and returns NULL; neither DC changes.
    if (hObject == NULL)
        return NULL;
    return CGdiObject::FromHandle(OnBoth(this, [&](HDC h) { return ::SelectObject(h, hObject); }));
}

CFont* CDC::SelectObject(CFont* pFont) {
    // The previous object of the same kind, a font, comes back cast from the general SelectObject.
    return static_cast<CFont*>(SelectObject(static_cast<CGdiObject*>(pFont)));
}

int CDC::SaveDC() {
    // The save level returned is the attribute DC's.
    return OnBoth(this, [](HDC h) { return ::SaveDC(h); });
}

BOOL CDC::RestoreDC(int nSavedDC) {
    return OnBoth(this, [&](HDC h) { return ::RestoreDC(h, nSavedDC); });
}

COLORREF CDC::SetBkColor(COLORREF crColor) {
    return OnBoth(this, [&](HDC h) { return ::SetBkColor(h, crColor); });
}

COLORREF CDC::SetTextColor(COLORREF crColor) {
    return OnBoth(this, [&](HDC h) { return ::SetTextColor(h, crColor); });
}

int CDC::SetBkMode(int nBkMode) {
    return OnBoth(this, [&](HDC h) { return ::SetBkMode(h, nBkMode); });
}

int CDC::SetMapMode(int nMapMode) {
    return OnBoth(this, [&](HDC h) { return ::SetMapMode(h, nMapMode); });
}

POINT CDC::SetViewportOrg(int x, int y) {
    return OnBoth(this, [&](HDC h) { POINT pt = {0, 0}; ::SetViewportOrgEx(h, x, y, &pt); return pt; });
}

POINT CDC::SetWindowOrg(int x, int y) {
    return OnBoth(this, [&](HDC h) { POINT pt = {0, 0}; ::SetWindowOrgEx(h, x, y, &pt); return pt; });
}

SIZE CDC::SetViewportExt(int cx, int cy) {
    return OnBoth(this, [&](HDC h) { SIZE size = {0, 0}; ::SetViewportExtEx(h, cx, cy, &size); return size; });
}

SIZE CDC::SetWindowExt(int cx, int cy) {
    return OnBoth(this, [&](HDC h) { SIZE size = {0, 0}; ::SetWindowExtEx(h, cx, cy, &size); return size; });
}

int CDC::IntersectClipRect(int x1, int y1, int x2, int y2) {
    return OnBoth(this, [&](HDC h) { return ::IntersectClipRect(h, x1, y1, x2, y2); });
}

POINT CDC::MoveTo(int x, int y) {
    return OnBoth(this, [&](HDC h) { POINT pt = {0, 0}; ::MoveToEx(h, x, y, &pt); return pt; });
}

BOOL CDC::LineTo(int x, int y) {
    // Moving the attribute DC's position to the line's end keeps both current positions equal
    // after drawing on the output DC alone.
    if (m_hAttribDC != NULL && m_hAttribDC != m_hDC)
        ::MoveToEx(m_hAttribDC, x, y, NULL);
    return ::LineTo(m_hDC, x, y);
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_ps(), m_hWnd(pWnd->GetSafeHwnd()) {
    // BeginPaint fills m_ps, which EndPaint needs back in the destructor.
    Attach(::BeginPaint(m_hWnd, &m_ps));
}

CPaintDC::~CPaintDC() {
    // EndPaint runs only when BeginPaint gave a DC.
    if (Detach() != NULL)
        ::EndPaint(m_hWnd, &m_ps);
}

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd->GetSafeHwnd()) {
    Attach(::GetDC(m_hWnd));
}

CClientDC::~CClientDC() {
    // ReleaseDC only when GetDC gave a DC; Detach leaves the base destructor nothing to delete.
    if (HDC hDC = Detach())
        ::ReleaseDC(m_hWnd, hDC);
}

CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(pWnd->GetSafeHwnd()) {
    Attach(::GetWindowDC(m_hWnd));
}

CWindowDC::~CWindowDC() {
    // Released, not deleted: the DC came from GetWindowDC.
    if (HDC hDC = Detach())
        ::ReleaseDC(m_hWnd, hDC);
}
