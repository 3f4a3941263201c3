/* sampleview.h - pvlpages' view: a tab control over three window pages. */
#ifndef PVLPAGES_SAMPLEVIEW_H
#define PVLPAGES_SAMPLEVIEW_H

#include <afxwin.h>
#include "tabs/pvltb.h"
#include "samples/pages/samplepages.h"

// The view hosts the tab control, a strip above it and an invisible frame whose client
// rectangle is the page area. The pages are members: the view owns them and they go with it.
class CSampleView : public CView, public CPvlTabsWindowSheet {
    DECLARE_DYNCREATE(CSampleView)
public:
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual void OnDraw(CDC* pDC);

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnTabSwitching();
    afx_msg void OnTabSwitched();
    DECLARE_MESSAGE_MAP()

private:
    void AddPages();
    void MoveFocus(WPARAM wParam, LPARAM lParam);

    CPvlTabs m_Tab;
    CFont m_Font;
    CStatic m_Frame;
    CStatic m_Strip;
    CSampleListBox m_ListBoxPage;
    CSampleEdit m_EditPage;
    CSampleOtherListBox m_OtherListBoxPage;
};

#endif /* PVLPAGES_SAMPLEVIEW_H */
