// CFont: a logical font.
#pragma once
#include "cgdiobject.h"

class CFont : public CGdiObject {
    DECLARE_DYNAMIC(CFont)
public:
    CFont() {}

    // This conversion lets a CFont be passed wherever a system font handle is expected.
    operator HFONT() const { return static_cast<HFONT>(GetSafeHandle()); }
    // A temporary object for a font handle (see CGdiObject::FromHandle).
    static CFont* PASCAL FromHandle(HFONT hFont) {
        // The cast checks nothing, so the object from CGdiObject::FromHandle is taken as a CFont;
        // the handle given should be a font.
        return static_cast<CFont*>(CGdiObject::FromHandle(hFont));
    }
    BOOL CreateFontIndirect(const LOGFONT* lpLogFont);
    BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight,
                    BYTE bItalic, BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet,
                    BYTE nOutPrecision, BYTE nClipPrecision, BYTE nQuality,
                    BYTE nPitchAndFamily, LPCTSTR lpszFacename);
};
