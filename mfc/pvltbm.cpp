/*
 * pvltbm.cpp - implementation of the PvlTabs MFC classes declared in pvltbm.h.
 *
 * Include this file ONCE in a program, in the source file that holds the application object
 * (#include "pvltbm.cpp"); do not compile it as a separate unit of the project.
 */
#include <afxwin.h>
#include "../tabs/pvltb.h"
#include "pvltbm.h"
#include <vector>

/* ------------------------------------------------------------------------------------------ */
/* Tab records                                                                                 */

/* A tab's record, read into a zeroed copy; FALSE for a window that is no tab control or a bad
   index. */
static BOOL PvlTbm_ReadTab(HWND hwndTab, int index, PVLTABS_TAB* pTab)
{
    ZeroMemory(pTab, sizeof(*pTab));
    if (!PvlTabs_IsTabControl(hwndTab)) return FALSE;
    return PvlTabs_GetTabInfo(hwndTab, index, pTab);
}

/* The page object kept in a tab (index -1: the current tab), 0 for none or a bad index. */
static DWORD_PTR PvlTbm_TabPage(HWND hwndTab, int index)
{
    PVLTABS_TAB tab;
    if (index == -1 && PvlTabs_IsTabControl(hwndTab)) index = PvlTabs_GetCurrentTab(hwndTab);
    if (!PvlTbm_ReadTab(hwndTab, index, &tab)) return 0;
    return tab.lpfnCallback;
}

/* The CPvlTabs of a tab control that no object of the program wraps. Pages keep it in their
   public m_pTabCtl, so it must outlive idle time, where the framework deletes the temporary
   objects of its handle map: it subclasses the control and deletes itself after the control's
   last message, when no page can be shown on the control any more. */
class CPvlTbmTabsObject : public CPvlTabs {
protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual void PostNcDestroy();
};

LRESULT CPvlTbmTabsObject::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    /* No page keeps the object once it is gone; the control still holds its records here. */
    if (message == WM_DESTROY) {
        for (int iTab = 0; iTab < PvlTabs_GetTabCount(m_hWnd); iTab++) {
            CPvlTabsPage* pPage = (CPvlTabsPage*)PvlTbm_TabPage(m_hWnd, iTab);
            if (pPage && pPage->m_pTabCtl == this) pPage->m_pTabCtl = NULL;
        }
    }
    return CPvlTabs::WindowProc(message, wParam, lParam);
}

void CPvlTbmTabsObject::PostNcDestroy()
{
    delete this;
}

/* The object of a tab control window for the page protocol: the program's permanent object
   when there is one (CPvlTabs adds no data to CWnd, so its members work on any CWnd of a tab
   control), else one made for the control and deleted with it; never a temporary object, which
   a page would keep past idle time. */
static CPvlTabs* PvlTbm_TabsObject(HWND hwndTab)
{
    if (CWnd* pWnd = CWnd::FromHandlePermanent(hwndTab)) return (CPvlTabs*)pWnd;
    CPvlTbmTabsObject* pTabs = new CPvlTbmTabsObject;
    if (pTabs->SubclassWindow(hwndTab)) return pTabs;
    delete pTabs;
    return (CPvlTabs*)CWnd::FromHandle(hwndTab);
}

static BOOL PvlTbm_IsWithin(HWND hwndOuter, HWND hwnd)
{
    return hwndOuter && hwnd && (hwnd == hwndOuter || ::IsChild(hwndOuter, hwnd));
}

/* ------------------------------------------------------------------------------------------ */
/* CPvlTabs                                                                                    */

IMPLEMENT_DYNAMIC(CPvlTabs, CWnd)

CPvlTabs::CPvlTabs()
{
}

CPvlTabs::~CPvlTabs()
{
    /* A member control goes with its owner object; a window already gone is left alone. */
    CWnd::DestroyWindow();
}

BOOL CPvlTabs::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(_T("PruvelTabControl32"), NULL, dwStyle, rect, pParentWnd, nID, NULL);
}

LRESULT CPvlTabs::CallControl(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT lRefused)
{
    /* Without a tab control window the window procedure would answer 0, which reads as
       success or as tab 0 for several messages. */
    if (!PvlTabs_IsTabControl(m_hWnd)) return lRefused;
    return PvlTabs_WindowProc(m_hWnd, msg, wParam, lParam);
}

int CPvlTabs::AddTab(LPCTSTR lpszText)
{
    return (int)CallControl(PVLTABSM_ADDTAB, 0, (LPARAM)lpszText, -1);
}

BOOL CPvlTabs::GetControlInfo(PVLTABS_CONTROL* pCtl)
{
    if (!pCtl) return FALSE;
    return (BOOL)CallControl(PVLTABSM_GETCONTROLINFO, 0, (LPARAM)pCtl, FALSE);
}

BOOL CPvlTabs::SetControlInfo(const PVLTABS_CONTROL* pCtl)
{
    if (!pCtl) return FALSE;
    return (BOOL)CallControl(PVLTABSM_SETCONTROLINFO, 0, (LPARAM)pCtl, FALSE);
}

BOOL CPvlTabs::GetTabInfo(int index, PVLTABS_TAB* pTab)
{
    if (!pTab) return FALSE;
    return (BOOL)CallControl(PVLTABSM_GETTABINFO, (WPARAM)index, (LPARAM)pTab, FALSE);
}

BOOL CPvlTabs::SetTabInfo(int index, const PVLTABS_TAB* pTab)
{
    if (!pTab) return FALSE;
    return (BOOL)CallControl(PVLTABSM_SETTABINFO, (WPARAM)index, (LPARAM)pTab, FALSE);
}

BOOL CPvlTabs::SetToolTip(int index, LPCTSTR lpszText)
{
    return (BOOL)CallControl(PVLTABSM_SETTOOLTIP, (WPARAM)index, (LPARAM)lpszText, FALSE);
}

BOOL CPvlTabs::SetVersion(int nVersion)
{
    return (BOOL)CallControl(PVLTABSM_SETVERSION, (WPARAM)nVersion, 0, FALSE);
}

int CPvlTabs::GetCurrentTab()
{
    return (int)CallControl(PVLTABSM_GETCURRENTTAB, 0, 0, -1);
}

int CPvlTabs::SetCurrentTab(int index)
{
    return (int)CallControl(PVLTABSM_SETCURRENTTAB, (WPARAM)index, 0, -1);
}

void CPvlTabs::AdjustPage()
{
    CallControl(PVLTABSM_ADJUSTPAGE, 0, 0, 0);
}

void CPvlTabs::GetCtlColors(PVLTABS_COLORS* pColors)
{
    if (pColors) CallControl(PVLTABSM_GETCTLCOLORS, 0, (LPARAM)pColors, 0);
}

void CPvlTabs::SetCtlColors(const PVLTABS_COLORS* pColors)
{
    if (pColors) CallControl(PVLTABSM_SETCTLCOLORS, 0, (LPARAM)pColors, 0);
}

CPvlTabsPage* CPvlTabs::GetTabDialog(int index)
{
    return (CPvlTabsPage*)PvlTbm_TabPage(m_hWnd, index);
}

CPvlTabsWindowPage* CPvlTabs::GetTabWindowPage(int index)
{
    return (CPvlTabsWindowPage*)PvlTbm_TabPage(m_hWnd, index);
}

/* The whole record is read and written back, so that colours, graphic, enabled state and user
   data stay; the page pointer takes the full width of lpfnCallback. */
void CPvlTabs::AttachPage(int index, DWORD_PTR page, HWND hwndPage)
{
    PVLTABS_TAB tab;
    if (index == -1) index = GetCurrentTab();
    if (!PvlTbm_ReadTab(m_hWnd, index, &tab)) return;
    tab.lpfnCallback = page;
    tab.hwndPage = hwndPage;
    SetTabInfo(index, &tab);
}

void CPvlTabs::SetTabDialog(int index, CPvlTabsPage* pPage)
{
    /* A page without a window yet stores NULL; the record is not refreshed when it gets one. */
    AttachPage(index, (DWORD_PTR)pPage, pPage ? pPage->m_hWnd : NULL);
}

void CPvlTabs::SetTabWindowPage(int index, CPvlTabsWindowPage* pPage, DWORD_PTR data)
{
    AttachPage(index, (DWORD_PTR)pPage, (HWND)data);
}

void CPvlTabs::GetTabLabel(int index, CString& label)
{
    PVLTABS_TAB tab;
    label.Empty();
    if (PvlTbm_ReadTab(m_hWnd, index, &tab) && tab.lpszLabel) label = tab.lpszLabel;
}

void CPvlTabs::GetToolTip(int index, CString& text)
{
    PVLTABS_TAB tab;
    text.Empty();
    if (PvlTbm_ReadTab(m_hWnd, index, &tab) && tab.lpszToolTip) text = tab.lpszToolTip;
}

BOOL CPvlTabs::RegisterApp()
{
    return PvlTabs_RegisterApp(AfxGetInstanceHandle());
}

void CPvlTabs::UnregisterApp()
{
    PvlTabs_UnregisterApp(AfxGetInstanceHandle());
}

/* ------------------------------------------------------------------------------------------ */
/* The page protocol of tabbed dialogs, shared by the sheet and by pages holding tab controls  */

/* The sheet above a window: the outermost registered dialog from hwnd upward that is a
   CPvlTabsDialog (a registered window of another kind, such as a tabbed window holding the
   sheet, is passed over). The climb ends at the first window without WS_CHILD: the parent of a
   popup is its owner, not its sheet. */
static CPvlTabsDialog* PvlTbm_FindSheet(HWND hwnd)
{
    CPvlTabsDialog* pSheet = NULL;
    while (hwnd) {
        if (PvlTabs_IsRegisteredDialog(hwnd)) {
            CWnd* pWnd = CWnd::FromHandlePermanent(hwnd);
            if (pWnd && pWnd->IsKindOf(RUNTIME_CLASS(CPvlTabsDialog))) pSheet = (CPvlTabsDialog*)pWnd;
        }
        if (!(::GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD)) break;
        hwnd = ::GetParent(hwnd);
    }
    return pSheet;
}

/* The direct child tab controls of a window, in window order; taken before any page is asked
   or destroyed, since that may change the children. */
static std::vector<HWND> PvlTbm_ChildTabControls(CWnd* pParent)
{
    std::vector<HWND> tabs;
    if (!pParent || !pParent->m_hWnd) return tabs;
    for (HWND hwnd = ::GetWindow(pParent->m_hWnd, GW_CHILD); hwnd; hwnd = ::GetWindow(hwnd, GW_HWNDNEXT))
        if (PvlTabs_IsTabControl(hwnd)) tabs.push_back(hwnd);
    return tabs;
}

static BOOL ChildTabsClosePossible(CWnd* pParent)
{
    std::vector<HWND> tabs = PvlTbm_ChildTabControls(pParent);
    for (HWND hwndTab : tabs) {
        CPvlTabsPage* pPage = (CPvlTabsPage*)PvlTbm_TabPage(hwndTab, -1);
        /* A page that never had a window holds nothing to validate. */
        if (pPage && ::IsWindow(pPage->m_hWnd) && !pPage->DeactivatePossible()) return FALSE;
    }
    return TRUE;
}

static BOOL ActivateCurrentPage(CWnd* pParent, CPvlTabs* pTabCtl, CWnd* pFrame)
{
    if (!pTabCtl || !PvlTabs_IsTabControl(pTabCtl->m_hWnd)) return FALSE;
    CPvlTabsPage* pPage = pTabCtl->GetTabDialog(-1);
    if (pPage && !pPage->ActivatePage(pParent, pTabCtl)) return FALSE;
    if (pFrame) {
        PVLTABS_CONTROL ctl;
        ZeroMemory(&ctl, sizeof(ctl));
        pTabCtl->GetControlInfo(&ctl);
        ctl.hwndFrame = pFrame->m_hWnd;
        pTabCtl->SetControlInfo(&ctl);
    }
    return TRUE;
}

static BOOL DoTabSwitching(CWnd* pParent, CPvlTabs* pTabCtl)
{
    (void)pParent;
    if (!pTabCtl || !PvlTabs_IsTabControl(pTabCtl->m_hWnd)) return TRUE;
    CPvlTabsPage* pPage = pTabCtl->GetTabDialog(-1);
    if (!pPage || !::IsWindow(pPage->m_hWnd)) return TRUE;
    if (!pPage->DeactivatePossible()) {
        ::SendMessage(pTabCtl->m_hWnd, WM_CANCELMODE, 0, 0);
        return TRUE;
    }
    /* The focus must not vanish with the page; focus elsewhere stays where it is. */
    if (PvlTbm_IsWithin(pPage->m_hWnd, ::GetFocus())) ::SetFocus(pTabCtl->m_hWnd);
    if (pPage->DestroyOnDeactivate()) {
        pPage->DestroyWindow();   /* its OnDestroy marks the control's page inactive */
    } else {
        pPage->ShowWindow(SW_HIDE);
        pPage->EnableWindow(FALSE);
        PvlTabs_SetPageInactive(pTabCtl->m_hWnd);
    }
    return TRUE;
}

static BOOL DoTabSwitched(CWnd* pParent, CPvlTabs* pTabCtl)
{
    if (!pTabCtl) return TRUE;
    CPvlTabsPage* pPage = pTabCtl->GetTabDialog(-1);
    if (!pPage) return TRUE;
    return pPage->ActivatePage(pParent, pTabCtl);
}

static BOOL HandleTabNotification(CWnd* pParent, WPARAM wParam, LPARAM lParam)
{
    HWND hwndCtl = (HWND)lParam;
    if (LOWORD(wParam) == 0 || !hwndCtl) return FALSE;   /* menu or accelerator */
    switch (HIWORD(wParam)) {
    case PVLTABSN_SWITCHING:
        if (!PvlTabs_HasActivePage(hwndCtl)) return FALSE;
        DoTabSwitching(pParent, PvlTbm_TabsObject(hwndCtl));
        return TRUE;
    case PVLTABSN_SWITCHED:
        if (!PvlTabs_IsTabControl(hwndCtl)) return FALSE;
        DoTabSwitched(pParent, PvlTbm_TabsObject(hwndCtl));
        return TRUE;
    default:
        return FALSE;
    }
}

/* Forgets a page object in every tab of the given controls that holds it, so that no record
   points at it once it is deleted, and an object attached to two tabs is deleted once. */
static void PvlTbm_ForgetPage(const std::vector<HWND>& tabs, DWORD_PTR page)
{
    for (HWND hwndTab : tabs) {
        if (!PvlTabs_IsTabControl(hwndTab)) continue;
        int nTabs = PvlTabs_GetTabCount(hwndTab);
        for (int iTab = 0; iTab < nTabs; iTab++) {
            PVLTABS_TAB tab;
            if (!PvlTbm_ReadTab(hwndTab, iTab, &tab) || tab.lpfnCallback != page) continue;
            tab.lpfnCallback = 0;
            tab.hwndPage = NULL;
            PvlTabs_SetTabInfo(hwndTab, iTab, &tab);
        }
    }
}

static void DestroyChildTabPages(CWnd* pParent)
{
    std::vector<HWND> tabs = PvlTbm_ChildTabControls(pParent);
    for (HWND hwndTab : tabs) {
        /* The count is read again at each step: a page's destruction may change the tabs. */
        for (int iTab = 0; PvlTabs_IsTabControl(hwndTab) && iTab < PvlTabs_GetTabCount(hwndTab); iTab++) {
            PVLTABS_TAB tab;
            if (!PvlTbm_ReadTab(hwndTab, iTab, &tab) || !tab.lpfnCallback) continue;
            CPvlTabsPage* pPage = (CPvlTabsPage*)tab.lpfnCallback;
            PvlTbm_ForgetPage(tabs, tab.lpfnCallback);
            pPage->DestroyWindow();
            delete pPage;
        }
    }
}

/* ------------------------------------------------------------------------------------------ */
/* CPvlTabsDialog                                                                              */

IMPLEMENT_DYNAMIC(CPvlTabsDialog, CDialog)

BEGIN_MESSAGE_MAP(CPvlTabsDialog, CDialog)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CPvlTabsDialog::CPvlTabsDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : CDialog(nIDTemplate, pParentWnd), m_dwSheetData(0), m_fInitializing(FALSE)
{
}

CPvlTabsDialog::CPvlTabsDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
    : CDialog(lpszTemplateName, pParentWnd), m_dwSheetData(0), m_fInitializing(FALSE)
{
}

CPvlTabsDialog::CPvlTabsDialog()
    : m_dwSheetData(0), m_fInitializing(FALSE)
{
}

CPvlTabsDialog::~CPvlTabsDialog()
{
}

BOOL CPvlTabsDialog::InitializeTabControl(int nTab, CPvlTabs* pTabCtl, CWnd* pFrame)
{
    PvlTabs_RegisterDialog(m_hWnd);
    if (!pTabCtl) return FALSE;
    pTabCtl->SetCurrentTab(nTab);
    /* Kept and restored: a page may initialise its own tab control while the sheet does. */
    BOOL fWasInitializing = m_fInitializing;
    m_fInitializing = TRUE;
    BOOL fResult = ActivateCurrentPage(this, pTabCtl, pFrame);
    m_fInitializing = fWasInitializing;
    return fResult;
}

BOOL CPvlTabsDialog::ClosePossible()
{
    return ChildTabsClosePossible(this);
}

DWORD_PTR CPvlTabsDialog::GetSheetData()
{
    return m_dwSheetData;
}

void CPvlTabsDialog::NotifySheet(DWORD_PTR dwValue)
{
    (void)dwValue;   /* for derived sheets */
}

void CPvlTabsDialog::SetSheetData(DWORD_PTR dwValue)
{
    m_dwSheetData = dwValue;
}

BOOL CPvlTabsDialog::TabSwitching(CPvlTabs* pTabCtl)
{
    return DoTabSwitching(this, pTabCtl);
}

BOOL CPvlTabsDialog::TabSwitched(CPvlTabs* pTabCtl)
{
    return DoTabSwitched(this, pTabCtl);
}

BOOL CPvlTabsDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    /* Pages switch first; message-map entries for the same notifications still run after. */
    HandleTabNotification(this, wParam, lParam);
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CPvlTabsDialog::PreTranslateMessage(MSG* pMsg)
{
    return CDialog::PreTranslateMessage(pMsg);
}

LRESULT CPvlTabsDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    if (PvlTabs_HandleWindowMessage(m_hWnd, message, wParam, lParam, &lResult)) return lResult;
    return CDialog::WindowProc(message, wParam, lParam);
}

void CPvlTabsDialog::OnOK()
{
    if (!ClosePossible()) return;
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CPvlTabsDialog::OnCancel()
{
    CDialog::OnCancel();
}

void CPvlTabsDialog::OnDestroy()
{
    DestroyChildTabPages(this);
    PvlTabs_UnregisterDialog(m_hWnd);
    Default();
}

/* ------------------------------------------------------------------------------------------ */
/* CPvlTabsPage                                                                                */

IMPLEMENT_DYNAMIC(CPvlTabsPage, CDialog)

BEGIN_MESSAGE_MAP(CPvlTabsPage, CDialog)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CPvlTabsPage::CPvlTabsPage(UINT nIDTemplate, CWnd* pParentWnd)
    : CDialog(nIDTemplate, pParentWnd), m_pTabCtl(NULL), m_hwndTabCtl(NULL)
{
}

CPvlTabsPage::CPvlTabsPage(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
    : CDialog(lpszTemplateName, pParentWnd), m_pTabCtl(NULL), m_hwndTabCtl(NULL)
{
}

CPvlTabsPage::~CPvlTabsPage()
{
}

CPvlTabsDialog* CPvlTabsPage::GetSheet()
{
    if (!m_hWnd) return NULL;
    return PvlTbm_FindSheet(::GetParent(m_hWnd));
}

BOOL CPvlTabsPage::InitializeTabControl(int nTab, CPvlTabs* pTabCtl, CWnd* pFrame)
{
    if (!pTabCtl) return FALSE;
    pTabCtl->SetCurrentTab(nTab);
    /* A page outside a sheet initialises as if it had one that is not starting. */
    CPvlTabsDialog* pSheet = GetSheet();
    BOOL fWasInitializing = pSheet ? pSheet->m_fInitializing : FALSE;
    if (pSheet) pSheet->m_fInitializing = TRUE;
    BOOL fResult = ActivateCurrentPage(this, pTabCtl, pFrame);
    if (pSheet) pSheet->m_fInitializing = fWasInitializing;
    return fResult;
}

BOOL CPvlTabsPage::ClosePossible()
{
    return ChildTabsClosePossible(this);
}

BOOL CPvlTabsPage::ActivatePage(CWnd* pParent, CPvlTabs* pTabCtl)
{
    if (!pParent || !pTabCtl || !PvlTabs_IsTabControl(pTabCtl->m_hWnd)) return FALSE;
    CPvlTabsDialog* pSheet = PvlTbm_FindSheet(pParent->m_hWnd);
    /* A program that handed in the framework's temporary object for the control gets the
       control's lasting object in m_pTabCtl. */
    m_pTabCtl = PvlTbm_TabsObject(pTabCtl->m_hWnd);
    m_hwndTabCtl = pTabCtl->m_hWnd;
    /* The newly selected tab is drawn before the page shows, except while the sheet starts. */
    if (pSheet && !pSheet->m_fInitializing) pTabCtl->UpdateWindow();
    if (!m_hWnd) {
        /* Everything else happens in OnInitDialog. */
        return CDialog::Create(m_lpszTemplateName, pParent);
    }
    PvlTabs_SetPageActive(m_hWnd, m_hwndTabCtl, this);
    PvlTabs_CopyWindowTitle(m_hWnd, ::GetParent(m_hwndTabCtl));
    EnableWindow(TRUE);
    ShowWindow(SW_SHOW);
    return TRUE;
}

BOOL CPvlTabsPage::OnInitDialog()
{
    CPvlTabsDialog* pSheet = GetSheet();
    CDialog::OnInitDialog();
    PvlTabs_SetPageActive(m_hWnd, m_hwndTabCtl, this);
    PvlTabs_CopyWindowTitle(m_hWnd, ::GetParent(m_hwndTabCtl));
    /* While the sheet starts, the dialog manager puts the focus into the page; at a later switch
       it stays where the user left it. */
    return pSheet ? pSheet->m_fInitializing : FALSE;
}

DWORD_PTR CPvlTabsPage::GetSheetData()
{
    CPvlTabsDialog* pSheet = GetSheet();
    return pSheet ? pSheet->GetSheetData() : 0;
}

void CPvlTabsPage::NotifySheet(DWORD_PTR dwValue)
{
    CPvlTabsDialog* pSheet = GetSheet();
    if (pSheet) pSheet->NotifySheet(dwValue);
}

void CPvlTabsPage::SetSheetData(DWORD_PTR dwValue)
{
    CPvlTabsDialog* pSheet = GetSheet();
    if (pSheet) pSheet->SetSheetData(dwValue);
}

BOOL CPvlTabsPage::DeactivatePossible()
{
    return UpdateData(TRUE);
}

BOOL CPvlTabsPage::DestroyOnDeactivate()
{
    return FALSE;
}

BOOL CPvlTabsPage::TabSwitching(CPvlTabs* pTabCtl)
{
    return DoTabSwitching(this, pTabCtl);
}

BOOL CPvlTabsPage::TabSwitched(CPvlTabs* pTabCtl)
{
    return DoTabSwitched(this, pTabCtl);
}

BOOL CPvlTabsPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    HandleTabNotification(this, wParam, lParam);
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CPvlTabsPage::PreTranslateMessage(MSG* pMsg)
{
    /* Tab goes on to the sheet's dialog navigation, which the library extends into pages. */
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB) return FALSE;
    return CDialog::PreTranslateMessage(pMsg);
}

LRESULT CPvlTabsPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    if (PvlTabs_HandleWindowMessage(m_hWnd, message, wParam, lParam, &lResult)) return lResult;
    return CDialog::WindowProc(message, wParam, lParam);
}

/* A page never ends itself: Return and Escape belong to the sheet (the library's filter). */
void CPvlTabsPage::OnOK()
{
    Default();
}

void CPvlTabsPage::OnCancel()
{
    Default();
}

void CPvlTabsPage::OnDestroy()
{
    DestroyChildTabPages(this);
    /* Only the control's record of this page is cleared, and only while the control lives. */
    if (PvlTabs_IsTabControl(m_hwndTabCtl)) {
        PVLTABS_CONTROL ctl;
        ZeroMemory(&ctl, sizeof(ctl));
        PvlTabs_GetControlInfo(m_hwndTabCtl, &ctl);
        if (ctl.hwndSubDlg == m_hWnd) PvlTabs_SetPageInactive(m_hwndTabCtl);
    }
    m_pTabCtl = NULL;
    m_hwndTabCtl = NULL;
    Default();
}

/* ------------------------------------------------------------------------------------------ */
/* CPvlTabsWindowSheet and CPvlTabsWindowPage                                                  */

BOOL CPvlTabsWindowSheet::InitializeTabControl(CWnd* pParent, int nTab, CPvlTabs* pTabCtl, CWnd* pFrame)
{
    if (!pParent || !pTabCtl) return FALSE;
    PvlTabs_RegisterWindow(pParent->m_hWnd);
    if (!PvlTabs_IsTabControl(pTabCtl->m_hWnd)) return FALSE;
    pTabCtl->SetCurrentTab(nTab);
    /* The frame first: the first page is placed over it by its own activation. */
    if (pFrame) {
        PVLTABS_CONTROL ctl;
        ZeroMemory(&ctl, sizeof(ctl));
        pTabCtl->GetControlInfo(&ctl);
        ctl.hwndFrame = pFrame->m_hWnd;
        pTabCtl->SetControlInfo(&ctl);
    }
    CPvlTabsWindowPage* pPage = pTabCtl->GetTabWindowPage(-1);
    if (!pPage) return TRUE;
    return pPage->ActivatePage(pParent, pTabCtl) ? TRUE : FALSE;
}

void CPvlTabsWindowSheet::TerminateTabControl(CWnd* pParent, CPvlTabs* pTabCtl)
{
    if (!pTabCtl || !PvlTabs_IsTabControl(pTabCtl->m_hWnd)) return;
    /* The count is read again at each step: a page may change the tabs as it goes. */
    for (int iTab = 0; PvlTabs_IsTabControl(pTabCtl->m_hWnd) && iTab < PvlTabs_GetTabCount(pTabCtl->m_hWnd); iTab++) {
        CPvlTabsWindowPage* pPage = pTabCtl->GetTabWindowPage(iTab);
        if (pPage) pPage->DeactivatePage(pParent, pTabCtl, TRUE);
    }
}

void CPvlTabsWindowSheet::TabSwitching(CWnd* pParent, CPvlTabs* pTabCtl)
{
    if (!pTabCtl || !PvlTabs_IsTabControl(pTabCtl->m_hWnd)) return;
    CPvlTabsWindowPage* pPage = pTabCtl->GetTabWindowPage(-1);
    if (!pPage) return;
    if (!pPage->DeactivatePossible()) {
        ::SendMessage(pTabCtl->m_hWnd, WM_CANCELMODE, 0, 0);
        return;
    }
    /* A page that had the focus may hide or destroy its window: the focus goes to the tab
       control instead of nowhere. The page window is the control's active page. */
    PVLTABS_CONTROL ctl;
    ZeroMemory(&ctl, sizeof(ctl));
    pTabCtl->GetControlInfo(&ctl);
    if (PvlTbm_IsWithin(ctl.hwndSubDlg, ::GetFocus())) ::SetFocus(pTabCtl->m_hWnd);
    pPage->DeactivatePage(pParent, pTabCtl, FALSE);
}

void CPvlTabsWindowSheet::TabSwitched(CWnd* pParent, CPvlTabs* pTabCtl)
{
    if (!pTabCtl) return;
    CPvlTabsWindowPage* pPage = pTabCtl->GetTabWindowPage(-1);
    if (pPage) pPage->ActivatePage(pParent, pTabCtl);
}

BOOL CPvlTabsWindowSheet::ClosePossible(CWnd* pParent, CPvlTabs* pTabCtl)
{
    (void)pParent;
    if (!pTabCtl || !PvlTabs_IsTabControl(pTabCtl->m_hWnd)) return TRUE;
    CPvlTabsWindowPage* pPage = pTabCtl->GetTabWindowPage(-1);
    if (!pPage) return TRUE;
    return pPage->DeactivatePossible() ? TRUE : FALSE;
}

BOOL CPvlTabsWindowPage::DeactivatePossible()
{
    return TRUE;
}
