// eventspage.h - the "Events" page: a log of the notifications the sample control sends its
// parent, written by the sample control itself while this page's list is registered with the
// document.
#pragma once

#include <afxwin.h>
#include "wizard/formpage.h"

class CEventsPage : public CFormPage, public CPvlTabsWindowPage {
    DECLARE_DYNCREATE(CEventsPage)
public:
    CEventsPage();

    virtual BOOL ActivatePage(CWnd* pParent, CPvlTabs* pTabCtl);
    virtual void DeactivatePage(CWnd* pParent, CPvlTabs* pTabCtl, BOOL fFinal);

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);

    CButton m_btnClear;   // not bound: the button is reached through its notification only
    CListBox m_listEvents;

    afx_msg void OnClearAll();

    DECLARE_MESSAGE_MAP()
};
