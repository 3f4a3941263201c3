// CDC and the DCs of a window: CPaintDC (BeginPaint/EndPaint), CClientDC (GetDC) and
// CWindowDC (GetWindowDC; a NULL window gives the screen).
#pragma once
#include "afx.h"

class CWnd;
class CGdiObject;
class CFont;

// A CDC works on two device contexts: m_hDC, where drawing goes, and m_hAttribDC, which
// answers what the device is like (device capabilities, text metrics, coordinate
// conversions). They are the same DC except in print preview, where drawing goes to the
// screen and the attributes come from the printer. Attach sets both; selections, colours,
// modes and the mapping go to both.
class CDC : public CObject {
    DECLARE_DYNAMIC(CDC)
public:
    CDC() : m_hDC(NULL), m_hAttribDC(NULL), m_bPrinting(FALSE) {}
    // Deletes a DC the object still holds (DeleteDC); the window DCs release theirs. The
    // attribute DC, when it is another one, belongs to whoever set it.
    virtual ~CDC();

    HDC m_hDC;
    HDC m_hAttribDC;
    BOOL m_bPrinting;   // the DC prints or previews pages (OnFilePrint, print preview)

    operator HDC() const { return GetSafeHdc(); }
    HDC GetSafeHdc() const;
    BOOL Attach(HDC hDC);
    HDC Detach();
    void SetAttribDC(HDC hDC) { m_hAttribDC = hDC; }
    void SetOutputDC(HDC hDC) { m_hDC = hDC; }
    BOOL IsPrinting() const { return m_bPrinting; }
    // A DC (or information context) of a device; FALSE when the object holds one already.
    BOOL CreateDC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData);
    BOOL CreateIC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData);
    BOOL DeleteDC();

    // The device's attributes (from the attribute DC).
    int GetDeviceCaps(int nIndex) const { return ::GetDeviceCaps(m_hAttribDC, nIndex); }
    BOOL GetTextMetrics(LPTEXTMETRIC lpMetrics) const { return ::GetTextMetrics(m_hAttribDC, lpMetrics); }
    void DPtoLP(LPRECT lpRect) const { ::DPtoLP(m_hAttribDC, (LPPOINT)lpRect, 2); }
    void LPtoDP(LPRECT lpRect) const { ::LPtoDP(m_hAttribDC, (LPPOINT)lpRect, 2); }

    // Drawing objects: the previous object of the kind comes back as a temporary object.
    CGdiObject* SelectStockObject(int nIndex);
    CGdiObject* SelectObject(CGdiObject* pObject);
    CFont* SelectObject(CFont* pFont);
    int SaveDC();
    BOOL RestoreDC(int nSavedDC);

    COLORREF SetBkColor(COLORREF crColor);
    COLORREF SetTextColor(COLORREF crColor);
    int SetBkMode(int nBkMode);

    // The mapping. Print preview maps the printer's coordinates onto its page on the screen
    // and keeps that when a program sets its own mapping (hence virtual).
    virtual int SetMapMode(int nMapMode);
    int GetMapMode() const { return ::GetMapMode(m_hAttribDC); }
    virtual POINT SetViewportOrg(int x, int y);
    virtual POINT SetWindowOrg(int x, int y);
    virtual SIZE SetViewportExt(int cx, int cy);
    virtual SIZE SetWindowExt(int cx, int cy);
    int IntersectClipRect(int x1, int y1, int x2, int y2);
    int IntersectClipRect(LPCRECT lpRect) {
        return IntersectClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
    }

    // Output (to the output DC; the current position is kept in both).
    POINT MoveTo(int x, int y);
    BOOL LineTo(int x, int y);
    BOOL TextOut(int x, int y, LPCTSTR lpszString, int nCount) {
        return ::TextOut(m_hDC, x, y, lpszString, nCount);
    }
    BOOL TextOut(int x, int y, const CString& str) { return TextOut(x, y, str, str.GetLength()); }
    int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat) {
        return ::DrawText(m_hDC, lpszString, nCount, lpRect, nFormat);
    }
    int DrawText(const CString& str, LPRECT lpRect, UINT nFormat) {
        return DrawText(str, str.GetLength(), lpRect, nFormat);
    }
    // Tab stops in logical units; the width of the text drawn comes back (as the API's).
    LONG TabbedTextOut(int x, int y, LPCTSTR lpszString, int nCount, int nTabPositions,
                       const int* lpnTabStopPositions, int nTabOrigin) {
        return ::TabbedTextOut(m_hDC, x, y, lpszString, nCount, nTabPositions,
                               const_cast<int*>(lpnTabStopPositions), nTabOrigin);
    }

    // Print jobs (on the output DC).
    int StartDoc(LPDOCINFO lpDocInfo) { return ::StartDoc(m_hDC, lpDocInfo); }
    int StartPage() { return ::StartPage(m_hDC); }
    int EndPage() { return ::EndPage(m_hDC); }
    int EndDoc() { return ::EndDoc(m_hDC); }
    int AbortDoc() { return ::AbortDoc(m_hDC); }
    int SetAbortProc(ABORTPROC lpfn) { return ::SetAbortProc(m_hDC, lpfn); }
};

class CPaintDC : public CDC {
    DECLARE_DYNAMIC(CPaintDC)
public:
    explicit CPaintDC(CWnd* pWnd);
    virtual ~CPaintDC();

    PAINTSTRUCT m_ps;

protected:
    HWND m_hWnd;
};

class CClientDC : public CDC {
    DECLARE_DYNAMIC(CClientDC)
public:
    explicit CClientDC(CWnd* pWnd);
    virtual ~CClientDC();

protected:
    HWND m_hWnd;
};

class CWindowDC : public CDC {
    DECLARE_DYNAMIC(CWindowDC)
public:
    explicit CWindowDC(CWnd* pWnd);
    virtual ~CWindowDC();

protected:
    HWND m_hWnd;
};
