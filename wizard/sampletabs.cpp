// sampletabs.cpp - the sample tab control: new-layout tabs, applying a layout, the event log.
#include "wizard/sampletabs.h"

#include <stdio.h>

#include "wizard/controlpage.h"
#include "wizard/sampledlg.h"
#include "wizard/wizardapp.h"
#include "wizard/wizarddoc.h"

UINT g_nLastLoggedCode = 0;

// The lines of the event log, by notification code.
static const struct {
    UINT nCode;
    LPCSTR lpszText;
} s_events[] = {
    {PVLTABSN_KILLFOCUS, "PVLTABSN_KILLFOCUS - lost input focus"},
    {PVLTABSN_SETFOCUS, "PVLTABSN_SETFOCUS - got input Focus"},
    {PVLTABSN_SWITCHING, "PVLTABSN_SWITCHING - about to switch to another tab"},
    {PVLTABSN_SWITCHED, "PVLTABSN_SWITCHED - done switching to another tab"},
    {PVLTABSN_SCROLLED, "PVLTABSN_SCROLLED - done scrolling"},
    {PVLTABSN_MOUSEMOVE, "PVLTABSN_MOUSEMOVE - one or more WM_MOUSEMOVE msgs received"},
    {PVLTABSN_SIZECHANGED, "PVLTABSN_SIZECHANGED - one or more WM_SIZE msgs received"},
    {PVLTABSN_LBUTTONDOWN, "PVLTABSN_LBUTTONDOWN - left mouse button pressed (not on a tab)"},
    {PVLTABSN_LBUTTONDBLCLK, "PVLTABSN_LBUTTONDBLCLK - left mouse button double-clicked (not on a tab)"},
    {PVLTABSN_MBUTTONDOWN, "PVLTABSN_MBUTTONDOWN - middle mouse button pressed"},
    {PVLTABSN_MBUTTONDBLCLK, "PVLTABSN_MBUTTONDBLCLK - middle mouse button double-clicked"},
    {PVLTABSN_RBUTTONDOWN, "PVLTABSN_RBUTTONDOWN - right mouse button pressed"},
    {PVLTABSN_RBUTTONDBLCLK, "PVLTABSN_RBUTTONDBLCLK - right mouse button double-clicked"},
    {PVLTABSN_TTSHOW, "PVLTABSN_TTSHOW - ToolTip is about to be shown"},
    {PVLTABSN_TTPOP, "PVLTABSN_TTPOP - ToolTip is about to be hidden"},
};

void CSampleTabs::ResetSampleTabs()
{
    static const LPCSTR s_labels[] = {"&One", "&Two", "T&hree", "&Four", "F&ive", "&Six"};
    SetRedraw(FALSE);
    PvlTabs_DeleteAllTabs(m_hWnd);
    for (LPCSTR lpszLabel : s_labels) AddTab(lpszLabel);
    SetRedraw(TRUE);
    Invalidate(TRUE);
}

BOOL CSampleTabs::ApplyControlSettings(CWizardDoc* pDoc, WIZARD_LAYOUT& layout)
{
    if (!PvlTabs_IsTabControl(m_hWnd)) return FALSE;
    ApplyLayoutControlSettings(m_hWnd, layout);   // leaves redraw off
    if (pDoc != NULL) {
        // Not painted here: redraw is off and the layout for the font is still to come, when
        // redraw goes on below and invalidates the control.
        SendMessage(WM_SETFONT, (WPARAM)(HFONT)pDoc->m_font, FALSE);
        SetCtlColors(&layout.colors);
    }
    SetRedraw(TRUE);
    Invalidate(TRUE);
    // Only now has the style laid the control out: a notebook lowers its rows to 8, the Wizard
    // style takes one row with a client area and no scrolling.
    return ReadLayoutControlSettings(m_hWnd, layout);
}

BOOL CSampleTabs::ApplyDocument(int cxStored, int cyStored)
{
    CWizardDoc* pDoc = g_pWizardDoc;
    if (pDoc == NULL) return FALSE;
    BOOL bDiffers = ApplyControlSettings(pDoc, pDoc->m_layout);
    CSampleDlg* pDlg = WizardApp()->m_pSampleDlg;
    if (pDlg != NULL && pDlg->m_hWnd != NULL && ::GetParent(m_hWnd) == pDlg->m_hWnd) {
        pDlg->SizeToSample();
        if (cxStored != -1 && cyStored != -1)
            pDlg->SetStoredSampleSize(cxStored, cyStored);
    }
    if (bDiffers) pDoc->SetModifiedFlag(TRUE);
    return bDiffers;
}

BOOL CSampleTabs::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_COMMAND || lParam == 0 || (HWND)lParam != m_hWnd)
        return CPvlTabs::OnChildNotify(message, wParam, lParam, pResult);
    // Only the live sample logs: the gallery's preview is a sample control too.
    CWizardDoc* pDoc = g_pWizardDoc;
    if (pDoc == NULL || (pDoc->m_pEventList == NULL && pDoc->m_pControlPage == NULL) ||
        WizardApp()->m_pSampleTabs != this)
        return CPvlTabs::OnChildNotify(message, wParam, lParam, pResult);

    UINT nCode = HIWORD(wParam);
    // Mouse moves (and size changes, unless the Control page shows the sizes) come in runs:
    // one line per run.
    if ((nCode == PVLTABSN_MOUSEMOVE || (nCode == PVLTABSN_SIZECHANGED && pDoc->m_pControlPage == NULL)) &&
        nCode == g_nLastLoggedCode)
        return CPvlTabs::OnChildNotify(message, wParam, lParam, pResult);
    g_nLastLoggedCode = nCode;

    CListBox* pList = pDoc->m_pEventList;
    for (const auto& event : s_events) {
        if (event.nCode != nCode) continue;
        // A registered Control page takes the place of the event list (it refreshes itself
        // from the control).
        if (pDoc->m_pControlPage != NULL) {
            static_cast<CControlPage*>(pDoc->m_pControlPage)->FillTree();
        } else if (pList != NULL) {
            int index = (int)pList->SendMessage(LB_ADDSTRING, 0, (LPARAM)event.lpszText);
            if (index >= 0) pList->SendMessage(LB_SETCURSEL, index);
        }
    }
    if (pList != NULL && nCode == PVLTABSN_SWITCHING) {
        char szLine[64];
        snprintf(szLine, sizeof(szLine), "             GetNextTab() ---> %d",
                 (int)PvlTabs_GetNextTab(m_hWnd));
        int index = (int)pList->SendMessage(LB_ADDSTRING, 0, (LPARAM)szLine);
        if (index >= 0) pList->SendMessage(LB_SETCURSEL, index);
    }
    return CPvlTabs::OnChildNotify(message, wParam, lParam, pResult);
}
