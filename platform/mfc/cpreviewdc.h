// CPreviewDC: the DC print preview draws a page through. Drawing goes to the screen (m_hDC),
// the attributes come from the printer (m_hAttribDC); the screen DC takes the printer DC's
// mapping followed by the scaling of the printer's pixels onto the page drawn on the
// screen, also after the view sets a mapping of its own. A font the view makes for the
// printer so comes out on the screen at the page's scale.
#pragma once
#include "cdc.h"

class CPreviewDC : public CDC {
    DECLARE_DYNAMIC(CPreviewDC)
public:
    CPreviewDC();
    // Hands both DCs back without deleting them.
    virtual ~CPreviewDC();

    // Printer pixel (0, 0) lands on ptOrigin of the screen; a printer pixel is
    // sizeNum / sizeDen screen pixels across and down.
    void SetScale(POINT ptOrigin, SIZE sizeNum, SIZE sizeDen);

    virtual int SetMapMode(int nMapMode) override;
    virtual POINT SetViewportOrg(int x, int y) override;
    virtual POINT SetWindowOrg(int x, int y) override;
    virtual SIZE SetViewportExt(int cx, int cy) override;
    virtual SIZE SetWindowExt(int cx, int cy) override;

    // Sets the screen DC's mapping from the printer DC's.
    void MirrorMappingMode();

private:
    POINT m_ptOrigin;
    SIZE m_sizeNum;
    SIZE m_sizeDen;
};
