// tabview.h - CTabView, the tabbed view inside the wizard's view: a Modern I tab control with
// eleven tabs above a page area, each tab's page a view of the document.
#pragma once

#include <afxwin.h>
#include "tabs/pvltb.h"

class CTabView : public CView, public CPvlTabsWindowSheet {
    DECLARE_DYNAMIC(CTabView)
public:
    CTabView();

    enum { NTABS = 11 };

    CPvlTabs m_wndTabs;
    // Never visible: its rectangle is the page area (the tab control's frame).
    CStatic m_wndPageFrame;
    // The page of each tab; NULL for a tab without a page.
    CView* m_pPages[NTABS];
    // Handed to every page: pages join the document as they are created.
    CCreateContext m_createContext;

    virtual void OnInitialUpdate();
    virtual BOOL PreTranslateMessage(MSG* pMsg);

protected:
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    virtual void OnDraw(CDC* pDC);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnTabSwitching();
    afx_msg void OnTabSwitched();
    afx_msg LRESULT OnCtlColorStatic(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    LPCSTR m_lpszClassName;
};
