// eventspage.cpp - the Events page: registering its list as the event log and emptying it.
#include "wizard/eventspage.h"

#include "wizard/miscpageids.h"
#include "wizard/wizarddoc.h"

IMPLEMENT_DYNCREATE(CEventsPage, CFormPage)

BEGIN_MESSAGE_MAP(CEventsPage, CFormPage)
    ON_BN_CLICKED(IDC_EVENTS_CLEAR, OnClearAll)
END_MESSAGE_MAP()

CEventsPage::CEventsPage()
    : CFormPage(IDD_EVENTSPAGE)
{
}

void CEventsPage::DoDataExchange(CDataExchange* pDX)
{
    CFormPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EVENTS_LIST, m_listEvents);
}

BOOL CEventsPage::ActivatePage(CWnd* pParent, CPvlTabs* pTabCtl)
{
    if (!ActivateFormPage(pParent, pTabCtl)) return FALSE;
    // The sample control writes its notifications into the list from now on.
    if (g_pWizardDoc != NULL) g_pWizardDoc->m_pEventList = &m_listEvents;
    return TRUE;
}

void CEventsPage::DeactivatePage(CWnd* pParent, CPvlTabs* pTabCtl, BOOL fFinal)
{
    // Unregistered first: a final deactivation destroys the list.
    if (g_pWizardDoc != NULL && g_pWizardDoc->m_pEventList == &m_listEvents) g_pWizardDoc->m_pEventList = NULL;
    DeactivateFormPage(pParent, pTabCtl, fFinal);
}

void CEventsPage::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    if (lHint == 1 || lHint == 2) return;
    CFormPage::OnUpdate(pSender, lHint, pHint);
    // Only while the page is shown: a full update reaches the hidden page too, and a list that
    // nobody sees would collect the sample's notifications meanwhile. (A page is visible
    // exactly while it is the active one.)
    if (g_pWizardDoc != NULL && m_listEvents.m_hWnd != NULL && (GetStyle() & WS_VISIBLE) != 0)
        g_pWizardDoc->m_pEventList = &m_listEvents;
}

void CEventsPage::OnClearAll()
{
    m_listEvents.SendMessage(LB_RESETCONTENT);
}
