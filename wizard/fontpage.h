// fontpage.h - the "Fonts" page: a one-line description of the layout's font and the system
// font dialog to choose another.
#pragma once

#include <afxwin.h>
#include "wizard/formpage.h"

class CFontPage : public CFormPage, public CPvlTabsWindowPage {
    DECLARE_DYNCREATE(CFontPage)
public:
    CFontPage();

    virtual BOOL ActivatePage(CWnd* pParent, CPvlTabs* pTabCtl);
    virtual void DeactivatePage(CWnd* pParent, CPvlTabs* pTabCtl, BOOL fFinal);

    // "<face>, <points>pt<style>" with the points on the screen (rounded) and the style
    // ", normal" or ", bold", then ", italic" when the font is italic.
    static void DescribeFont(const LOGFONT& lf, char* pszText, int cchText);

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);

    CStatic m_staticFont;

    afx_msg void OnChooseFont();

    DECLARE_MESSAGE_MAP()

private:
    void ShowFont();
};
