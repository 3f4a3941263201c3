// fontpage.cpp - the Fonts page: the font description and the font dialog.
#include "wizard/fontpage.h"

#include <stdio.h>
#include <stdlib.h>

#include "wizard/miscpageids.h"
#include "wizard/wizarddoc.h"

// The sizes the font dialog offers, in points.
static const int FONT_SIZE_MIN = 4;
static const int FONT_SIZE_MAX = 36;

IMPLEMENT_DYNCREATE(CFontPage, CFormPage)

BEGIN_MESSAGE_MAP(CFontPage, CFormPage)
    ON_BN_CLICKED(IDC_FONT_CHOOSE, OnChooseFont)
END_MESSAGE_MAP()

CFontPage::CFontPage()
    : CFormPage(IDD_FONTPAGE)
{
}

void CFontPage::DoDataExchange(CDataExchange* pDX)
{
    CFormPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FONT_TEXT, m_staticFont);
}

BOOL CFontPage::ActivatePage(CWnd* pParent, CPvlTabs* pTabCtl)
{
    return ActivateFormPage(pParent, pTabCtl);
}

void CFontPage::DeactivatePage(CWnd* pParent, CPvlTabs* pTabCtl, BOOL fFinal)
{
    DeactivateFormPage(pParent, pTabCtl, fFinal);
}

void CFontPage::DescribeFont(const LOGFONT& lf, char* pszText, int cchText)
{
    HDC hdcScreen = ::GetDC(NULL);
    const int cyPixels = ::GetDeviceCaps(hdcScreen, LOGPIXELSY);
    ::ReleaseDC(NULL, hdcScreen);
    const int nPoints = ::MulDiv(abs((int)lf.lfHeight), 72, cyPixels);
    char szStyle[32];
    snprintf(szStyle, sizeof(szStyle), "%s%s", lf.lfWeight > FW_NORMAL ? ", bold" : ", normal",
             lf.lfItalic ? ", italic" : "");
    char szFace[LF_FACESIZE + 1];
    lstrcpyn(szFace, lf.lfFaceName, LF_FACESIZE);   // a face name from a file may fill the field
    snprintf(pszText, cchText, "%s, %dpt%s", szFace, nPoints, szStyle);
}

void CFontPage::ShowFont()
{
    if (g_pWizardDoc == NULL || m_staticFont.m_hWnd == NULL) return;
    char szText[128];
    DescribeFont(g_pWizardDoc->m_layout.logFont, szText, sizeof(szText));
    m_staticFont.SetWindowText(szText);
}

void CFontPage::OnUpdate(CView*, LPARAM lHint, CObject*)
{
    // Hints 1 and 2 are single settings of other pages: the font is not among them.
    if (lHint == 1 || lHint == 2) return;
    ShowFont();
}

void CFontPage::OnChooseFont()
{
    CWizardDoc* pDoc = g_pWizardDoc;
    if (pDoc == NULL) return;
    // The dialog works on its own copy: a cancelled dialog leaves the layout's font as it was.
    CFontDialog dlg(&pDoc->m_layout.logFont, CF_SCREENFONTS | CF_LIMITSIZE, NULL, this);
    dlg.m_cf.nSizeMin = FONT_SIZE_MIN;
    dlg.m_cf.nSizeMax = FONT_SIZE_MAX;
    if (dlg.DoModal() != IDOK) return;
    dlg.GetCurrentFont(&pDoc->m_layout.logFont);
    pDoc->RecreateFont();
    ShowFont();
    pDoc->SetModifiedFlag(TRUE);
    pDoc->UpdateAllViews(NULL, 1, NULL);
}
