// CPreviewDC: the screen DC mirrors the printer DC's mapping at the page's scale.
#include "afxwin.h"
#include "cpreviewdc.h"

IMPLEMENT_DYNAMIC(CPreviewDC, CDC)

CPreviewDC::CPreviewDC() : m_ptOrigin(), m_sizeNum({1, 1}), m_sizeDen({1, 1}) {}

CPreviewDC::~CPreviewDC() {
    m_hDC = m_hAttribDC = NULL;
}

void CPreviewDC::SetScale(POINT ptOrigin, SIZE sizeNum, SIZE sizeDen) {
    m_ptOrigin = ptOrigin;
    m_sizeNum = sizeNum;
    m_sizeDen = sizeDen;
    MirrorMappingMode();
}

// Printer: device = vOrg + (logical - wOrg) * vExt / wExt. Screen: origin + device * num / den,
// which is again such a mapping, with the extents multiplied by num and den.
void CPreviewDC::MirrorMappingMode() {
    if (m_hDC == NULL || m_hAttribDC == NULL)
        return;
    POINT ptWindowOrg, ptViewportOrg;
    SIZE sizeWindowExt, sizeViewportExt;
    ::GetWindowOrgEx(m_hAttribDC, &ptWindowOrg);
    ::GetViewportOrgEx(m_hAttribDC, &ptViewportOrg);
    ::GetWindowExtEx(m_hAttribDC, &sizeWindowExt);
    ::GetViewportExtEx(m_hAttribDC, &sizeViewportExt);
    ::SetMapMode(m_hDC, MM_ANISOTROPIC);
    ::SetWindowOrgEx(m_hDC, ptWindowOrg.x, ptWindowOrg.y, NULL);
    ::SetWindowExtEx(m_hDC, sizeWindowExt.cx * m_sizeDen.cx, sizeWindowExt.cy * m_sizeDen.cy, NULL);
    ::SetViewportExtEx(m_hDC, sizeViewportExt.cx * m_sizeNum.cx, sizeViewportExt.cy * m_sizeNum.cy, NULL);
    ::SetViewportOrgEx(m_hDC, m_ptOrigin.x + MulDiv(ptViewportOrg.x, m_sizeNum.cx, m_sizeDen.cx),
                       m_ptOrigin.y + MulDiv(ptViewportOrg.y, m_sizeNum.cy, m_sizeDen.cy), NULL);
}

// The view's mapping goes to the printer DC; the screen DC follows it.
template <class F>
static auto OnPrinterThenMirror(CPreviewDC* pDC, F fn) -> decltype(fn(HDC())) {
    const auto result = fn(pDC->m_hAttribDC);
    pDC->MirrorMappingMode();
    return result;
}

int CPreviewDC::SetMapMode(int nMapMode) {
    return OnPrinterThenMirror(this, [&](HDC h) { return ::SetMapMode(h, nMapMode); });
}

POINT CPreviewDC::SetViewportOrg(int x, int y) {
    return OnPrinterThenMirror(this, [&](HDC h) { POINT pt = {0, 0}; ::SetViewportOrgEx(h, x, y, &pt); return pt; });
}

POINT CPreviewDC::SetWindowOrg(int x, int y) {
    return OnPrinterThenMirror(this, [&](HDC h) { POINT pt = {0, 0}; ::SetWindowOrgEx(h, x, y, &pt); return pt; });
}

SIZE CPreviewDC::SetViewportExt(int cx, int cy) {
    return OnPrinterThenMirror(this, [&](HDC h) { SIZE size = {0, 0}; ::SetViewportExtEx(h, cx, cy, &size); return size; });
}

SIZE CPreviewDC::SetWindowExt(int cx, int cy) {
    return OnPrinterThenMirror(this, [&](HDC h) { SIZE size = {0, 0}; ::SetWindowExtEx(h, cx, cy, &size); return size; });
}
