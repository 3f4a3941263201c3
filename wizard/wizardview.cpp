// wizardview.cpp - the main frame's view: a holder for the tabbed view.
#include "wizard/wizardview.h"

#include "wizard/resource.h"
#include "wizard/tabview.h"
#include "wizard/windowclass.h"

static const char WIZARDVIEW_CLASS[] = "PvlWizardView";

IMPLEMENT_DYNCREATE(CWizardView, CView)

BEGIN_MESSAGE_MAP(CWizardView, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CWizardView::CWizardView()
    : m_pTabView(NULL)
{
    m_lpszClassName = RegisterWizardClass(WIZARDVIEW_CLASS, CS_DBLCLKS, NULL, NULL, NULL);
}

BOOL CWizardView::PreCreateWindow(CREATESTRUCT& cs)
{
    if (m_lpszClassName != NULL) cs.lpszClass = m_lpszClassName;
    return CView::PreCreateWindow(cs);
}

int CWizardView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1) return -1;
    m_pTabView = new CTabView;
    RECT rcEmpty = {0, 0, 0, 0};
    if (!m_pTabView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, rcEmpty, this, IDC_TABVIEW,
                            (CCreateContext*)lpCreateStruct->lpCreateParams)) {
        m_pTabView = NULL;   // a view that failed has deleted itself
        return -1;
    }
    return 0;
}

void CWizardView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    if (m_pTabView != NULL && m_pTabView->m_hWnd != NULL) m_pTabView->MoveWindow(0, 0, cx, cy, TRUE);
}

// The frame focuses its active view, this one until a page is shown: the focus goes on to the
// tabbed view, which hands it to its tabs, so that the keyboard works before anything is clicked.
void CWizardView::OnSetFocus(CWnd* pOldWnd)
{
    CView::OnSetFocus(pOldWnd);
    if (m_pTabView != NULL && m_pTabView->m_hWnd != NULL) m_pTabView->SetFocus();
}

void CWizardView::OnDestroy()
{
    CView::OnDestroy();
    if (m_pTabView != NULL && m_pTabView->m_hWnd != NULL) m_pTabView->DestroyWindow();
    m_pTabView = NULL;
}

void CWizardView::OnInitialUpdate()
{
}

void CWizardView::OnUpdate(CView*, LPARAM, CObject*)
{
}

void CWizardView::OnDraw(CDC*)
{
}
