// colorpage.h - the "Colors" page: the six colour areas of the tab control and a colour combo
// that shows and sets the colour of the chosen area.
#pragma once

#include <afxwin.h>
#include "color/pvlcolor_mfc.h"
#include "wizard/formpage.h"

// The item of a layout colour in a colour combo whose list begins with "(Default)": that item
// for PVLTABS_NOCOLOR (no item holds "no colour"), otherwise the colour's own item, or with
// fExact FALSE the nearest; -1 when none fits.
int FindLayoutColor(CWnd& color, COLORREF layoutColor, BOOL fExact);

class CColorPage : public CFormPage, public CPvlTabsWindowPage {
    DECLARE_DYNCREATE(CColorPage)
public:
    CColorPage();

    virtual BOOL ActivatePage(CWnd* pParent, CPvlTabs* pTabCtl);
    virtual void DeactivatePage(CWnd* pParent, CPvlTabs* pTabCtl, BOOL fFinal);

    // The colour list: "(Default)" and the sixteen standard colours.
    enum { NCOLORS = 17, NAREAS = 6 };

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);

    CComboBox m_comboArea;
    CPvlColor m_color;
    BOOL m_bAreasLoaded;

    afx_msg void OnSelChangeArea();
    afx_msg void OnSelChangeColor();

    DECLARE_MESSAGE_MAP()

private:
    // The document's colour that the selected area edits; NULL without a selection.
    COLORREF* SelectedAreaColor();
    // Selects the colour of the selected area in the colour combo.
    void ShowAreaColor();
};
