// controlpage.h - the "Control" page: the members of the sample control's PVLTABS_CONTROL in a
// two-column grid, refreshed by the sample control at every notification it logs while this
// page is registered with the document.
#pragma once

#include <afxwin.h>
#include "tree/pvltree_mfc.h"
#include "wizard/formpage.h"

class CControlPage : public CFormPage, public CPvlTabsWindowPage {
    DECLARE_DYNCREATE(CControlPage)
public:
    CControlPage();

    virtual BOOL ActivatePage(CWnd* pParent, CPvlTabs* pTabCtl);
    virtual void DeactivatePage(CWnd* pParent, CPvlTabs* pTabCtl, BOOL fFinal);

    // Fills the grid again from the sample control's description, keeping the caret, the
    // selection, the top row and a sort by a pressed column header.
    void FillTree();

    virtual void OnInitialUpdate();

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);

    CPvlTree m_tree;

    afx_msg void OnHeaderClicked();
    afx_msg void OnSize(UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()

private:
    // Sorts the rows by the pressed column header's column, when a header is pressed.
    void SortByPressedHeader();
};
