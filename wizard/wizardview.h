// wizardview.h - CWizardView, the only view of the main frame: it holds the tabbed view and
// draws nothing itself (printing is done by the source-code pages).
#pragma once

#include <afxwin.h>

class CTabView;

class CWizardView : public CView {
    DECLARE_DYNCREATE(CWizardView)
public:
    CWizardView();

    CTabView* m_pTabView;

    virtual void OnInitialUpdate();

protected:
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    virtual void OnDraw(CDC* pDC);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    LPCSTR m_lpszClassName;
};
