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

// The view's mapping goes to both DCs as to any CDC (the printer DC's answer comes back);
// the screen DC's is then made again from the printer DC's.
template <class T>
static T ThenMirror(CPreviewDC* pDC, T result) {
    pDC->MirrorMappingMode();
    return result;
}

int CPreviewDC::SetMapMode(int nMapMode) { return ThenMirror(this, CDC::SetMapMode(nMapMode)); }
POINT CPreviewDC::SetViewportOrg(int x, int y) { return ThenMirror(this, CDC::SetViewportOrg(x, y)); }
POINT CPreviewDC::SetWindowOrg(int x, int y) { return ThenMirror(this, CDC::SetWindowOrg(x, y)); }
SIZE CPreviewDC::SetViewportExt(int cx, int cy) { return ThenMirror(this, CDC::SetViewportExt(cx, cy)); }
SIZE CPreviewDC::SetWindowExt(int cx, int cy) { return ThenMirror(this, CDC::SetWindowExt(cx, cy)); }
