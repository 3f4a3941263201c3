// CFont.
#include "afxwin.h"

IMPLEMENT_DYNAMIC(CFont, CGdiObject)

// An object that holds a font already keeps it and makes no other.
BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont) {
    if (m_hObject != NULL)
        return FALSE;
    // The guard above returns before any system font is made, so a held font is neither replaced
    // nor leaked. The new handle goes to Attach, whose result is returned.
    return Attach(::CreateFontIndirect(lpLogFont));
}

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight,
                       BYTE bItalic, BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet,
                       BYTE nOutPrecision, BYTE nClipPrecision, BYTE nQuality,
                       BYTE nPitchAndFamily, LPCTSTR lpszFacename) {
    // The same guard as in CreateFontIndirect applies; the arguments are then passed to the system
    // unchanged and in the same order.
    if (m_hObject != NULL)
        return FALSE;
    return Attach(::CreateFont(nHeight, nWidth, nEscapement, nOrientation, nWeight, bItalic,
                               bUnderline, cStrikeOut, nCharSet, nOutPrecision, nClipPrecision,
                               nQuality, nPitchAndFamily, lpszFacename));
}
