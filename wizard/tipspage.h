// tipspage.h - the "ToolTips" page: the layout's tooltip switch and, in a two-column grid of
// the tree control, each tab's label (read-only) and tooltip text, edited in place and written
// straight into the live sample control.
#pragma once

#include <afxwin.h>
#include "tree/pvltree_mfc.h"
#include "wizard/formpage.h"

class CCellEdit;

class CToolTipsPage : public CFormPage, public CPvlTabsWindowPage {
    DECLARE_DYNCREATE(CToolTipsPage)
public:
    CToolTipsPage();
    virtual ~CToolTipsPage();

    virtual BOOL ActivatePage(CWnd* pParent, CPvlTabs* pTabCtl);
    virtual void DeactivatePage(CWnd* pParent, CPvlTabs* pTabCtl, BOOL fFinal);

    enum { COL_LABEL, COL_TIP, NCOLUMNS };

    CButton m_btnEnable;
    CPvlTree m_grid;
    // The cell being edited and its editor (NULL while nothing is edited).
    int m_nItem, m_nColumn;
    CCellEdit* m_pEdit;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnEnableTips();
    afx_msg void OnStartEdit();
    afx_msg void OnCancelCell();
    afx_msg void OnAcceptCell();

    DECLARE_MESSAGE_MAP()

private:
    void FillGrid();
};
