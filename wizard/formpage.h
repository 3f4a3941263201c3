// formpage.h - CFormPage, the base of the wizard's form pages: a form view on a dialog
// template that is also a window page of the tabbed view (its second base), with the page
// behaviour every form page shares.
#pragma once

#include <afxwin.h>
#include <afxext.h>
#include "tabs/pvltb.h"

class CFormPage : public CFormView {
    DECLARE_DYNAMIC(CFormPage)
public:
    explicit CFormPage(UINT nIDTemplate);

    // The creation context the page's window is made with (it joins the page to the document).
    CCreateContext m_createContext;
    virtual void SetCreateContext(CCreateContext* pContext);

    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual void OnInitialUpdate();

protected:
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    virtual void OnDraw(CDC* pDC);

    // The page behaviour shared by all form pages: the window is made at the first activation
    // (and refreshed from the document at the next ones), placed over the page frame, enabled
    // and shown; left, it is hidden and disabled, or destroyed when the view goes.
    BOOL ActivateFormPage(CWnd* pParent, CPvlTabs* pTabCtl);
    // May delete the page object: the caller touches nothing of it afterwards.
    void DeactivateFormPage(CWnd* pParent, CPvlTabs* pTabCtl, BOOL fFinal);

    UINT m_nIDFormTemplate;
};
