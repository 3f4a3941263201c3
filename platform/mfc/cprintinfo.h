// CPrintInfo: what one print job or print preview knows while the view prints its pages: the
// print dialog with the printer's settings and DC, the page range, the current page, the
// rectangle to draw into and whether there are more pages. It deletes its dialog and the DC
// the dialog made.
#pragma once
#include "afx.h"
#include "crect.h"

class CPrintDialog;

class CPrintInfo {
public:
    CPrintInfo();
    ~CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    CPrintDialog* m_pPD;        // the Print dialog (PD_RETURNDC), also used without showing it
    BOOL m_bDirect;             // print without the dialog (the default printer)
    BOOL m_bPreview;            // print preview rather than printing
    BOOL m_bContinuePrinting;   // OnPrepareDC's answer: the current page exists
    UINT m_nCurPage;
    UINT m_nNumPreviewPages;    // pages side by side in preview: 1 or 2
    // "Page %u\nPages %u-%u\n": the preview's page counter for one and for two pages.
    CString m_strPageDesc;
    LPVOID m_lpUserData;
    // The page's printable area in logical units, set before every OnPrint (the view may
    // shrink it while it prints a page).
    CRect m_rectDraw;

    // Pages are numbered from 1; 0xFFFF as the last page: the count is not known in advance.
    void SetMinPage(UINT nMinPage);
    void SetMaxPage(UINT nMaxPage);
    UINT GetMinPage() const;
    UINT GetMaxPage() const;
    // The range the user chose (all pages: the minimum and maximum page).
    UINT GetFromPage() const;
    UINT GetToPage() const;
};

class CDC;
// Sets pInfo->m_rectDraw to the page's printable area in pDC's logical units.
void AFXAPI AfxSetPrintableArea(CDC* pDC, CPrintInfo* pInfo);
