// formpage.cpp - the common behaviour of the wizard's form pages.
#include "wizard/formpage.h"

#include "platform/ctl3d/ctl3d32.h"
#include "wizard/wizardapp.h"

// Every kind of control gets the three-dimensional look.
static const WORD CTL3D_ALL = 0xFFFF;

IMPLEMENT_DYNAMIC(CFormPage, CFormView)

CFormPage::CFormPage(UINT nIDTemplate)
    : CFormView(nIDTemplate), m_nIDFormTemplate(nIDTemplate)
{
}

void CFormPage::SetCreateContext(CCreateContext* pContext)
{
    m_createContext.m_pNewViewClass = pContext->m_pNewViewClass;
    m_createContext.m_pCurrentDoc = pContext->m_pCurrentDoc;
    m_createContext.m_pNewDocTemplate = pContext->m_pNewDocTemplate;
    m_createContext.m_pLastView = pContext->m_pLastView;
    m_createContext.m_pCurrentFrame = pContext->m_pCurrentFrame;
}

BOOL CFormPage::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CFormView::PreCreateWindow(cs)) return FALSE;
    cs.dwExStyle &= ~WS_EX_CLIENTEDGE;   // pages lie flat in the page area
    return TRUE;
}

BOOL CFormPage::PreTranslateMessage(MSG* pMsg)
{
    // Tab into and out of pages belongs to the tab library's message filter, not to the
    // page's own dialog navigation.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB) return FALSE;
    // The form view gives the frame's accelerators the key first and then the page's dialog
    // keys (IsDialogMessage takes every key it is given, accelerators too).
    return CFormView::PreTranslateMessage(pMsg);
}

LRESULT CFormPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    if (PvlTabs_HandleWindowMessage(m_hWnd, message, wParam, lParam, &lResult)) return lResult;
    return CFormView::WindowProc(message, wParam, lParam);
}

void CFormPage::OnInitialUpdate()
{
    WizardApp()->SetChildFonts(this);
    CFormView::OnInitialUpdate();
    Ctl3dSubclassDlg(m_hWnd, CTL3D_ALL);
}

void CFormPage::OnUpdate(CView*, LPARAM, CObject*)
{
}

void CFormPage::OnDraw(CDC*)
{
}

BOOL CFormPage::ActivateFormPage(CWnd* pParent, CPvlTabs* pTabCtl)
{
    if (m_hWnd != NULL) {
        OnUpdate(NULL, 0, NULL);
    } else {
        RECT rcEmpty = {0, 0, 0, 0};
        if (!Create(NULL, NULL, WS_CHILD, rcEmpty, pParent, m_nIDFormTemplate, &m_createContext))
            return FALSE;
        OnInitialUpdate();
    }
    PvlTabs_SetPageActive(m_hWnd, pTabCtl->m_hWnd, NULL);
    EnableWindow(TRUE);
    ShowWindow(SW_SHOW);
    return TRUE;
}

void CFormPage::DeactivateFormPage(CWnd* pParent, CPvlTabs* pTabCtl, BOOL fFinal)
{
    (void)pParent;
    // Taken first: the page object may be gone after the next step.
    HWND hwndTab = pTabCtl->m_hWnd;
    if (fFinal) {
        if (m_hWnd != NULL)
            DestroyWindow();   // the view deletes itself with its window
        else
            delete this;
    } else {
        ShowWindow(SW_HIDE);
        EnableWindow(FALSE);
    }
    PvlTabs_SetPageInactive(hwndTab);
}
