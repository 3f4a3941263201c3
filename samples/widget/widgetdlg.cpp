/*
 * widgetdlg.cpp - the "Widget Maker" dialog: fills its wizard-style tab control with the
 * three pages, and moves through them with Back and Next, enabling the buttons that make
 * sense on the current page.
 */
#include "samples/widget/widgetdlg.h"
#include "samples/widget/resource.h"
#include "samples/widget/widgetpages.h"

BEGIN_MESSAGE_MAP(CWidgetDialog, CPvlTabsDialog)
    ON_BN_CLICKED(IDC_NEXT, OnNext)
    ON_BN_CLICKED(IDC_BACK, OnBack)
END_MESSAGE_MAP()

static const int LAST_PAGE = 2;

static const char *const PAGE_LABELS[] = {"Page 1", "Page 2", "Page 3"};

CWidgetDialog::CWidgetDialog(CWnd* pParent)
    : CPvlTabsDialog(IDD_WIDGET, pParent)
{
}

void CWidgetDialog::DoDataExchange(CDataExchange* pDX)
{
    (void)pDX;
}

static CPvlTabsPage* NewPage(int index, CWnd* pSheet)
{
    switch (index) {
    case 0:
        return new CWidgetSizePage(pSheet);
    case 1:
        return new CWidgetColorPage(pSheet);
    default:
        return new CWidgetDonePage(pSheet);
    }
}

BOOL CWidgetDialog::OnInitDialog()
{
    CPvlTabsDialog::OnInitDialog();
    m_Tab.SubclassDlgItem(IDC_TABS, this);
    m_Tab.SetRedraw(FALSE);
    m_Tab.SetVersion(PVLTABS_2_1);

    PVLTABS_TAB tab;
    memset(&tab, 0, sizeof tab);
    tab.colorBg = tab.colorFg = tab.colorBgSel = tab.colorFgSel = PVLTABS_NOCOLOR;
    tab.fEnabled = TRUE;
    for (int i = 0; i < (int)ARRAYSIZE(PAGE_LABELS); i++) {
        int index = m_Tab.AddTab(PAGE_LABELS[i]);
        m_Tab.SetTabInfo(index, &tab);
        // The sheet deletes the pages when its window goes.
        m_Tab.SetTabDialog(index, NewPage(i, this));
    }

    PVLTABS_CONTROL ctl;
    memset(&ctl, 0, sizeof ctl);
    ctl.style = PVLTABSSTYLE_WIZARD;
    ctl.nRows = 1;
    ctl.fClientArea = TRUE;
    ctl.fDialog = TRUE;
    m_Tab.SetControlInfo(&ctl);
    m_Tab.SetRedraw(TRUE);
    m_Tab.Invalidate(TRUE);

    // The first page is made while the sheet initialises, so the dialog manager gives the
    // focus to its first control.
    InitializeTabControl(0, &m_Tab, NULL);
    UpdateButtons();
    return FALSE;
}

// Enables a button for the current page; when it goes disabled with the focus on it, the
// focus moves to the button named.
static void EnableButton(CWnd* pDlg, int nID, BOOL fEnable, HWND hwndFocus, int nIDFocusTo)
{
    CWnd* pButton = pDlg->GetDlgItem(nID);
    if (pButton == NULL)
        return;
    pButton->EnableWindow(fEnable);
    if (!fEnable && hwndFocus == pButton->m_hWnd) {
        CWnd* pTo = pDlg->GetDlgItem(nIDFocusTo);
        if (pTo != NULL)
            pTo->SetFocus();
    }
}

void CWidgetDialog::UpdateButtons()
{
    const int current = m_Tab.GetCurrentTab();
    const HWND hwndFocus = ::GetFocus();
    EnableButton(this, IDC_NEXT, current < LAST_PAGE, hwndFocus, IDC_BACK);
    EnableButton(this, IDC_BACK, current > 0, hwndFocus, IDC_NEXT);
    EnableButton(this, IDOK, current >= LAST_PAGE, hwndFocus, IDC_NEXT);
}

void CWidgetDialog::OnNext()
{
    m_Tab.SetCurrentTab(m_Tab.GetCurrentTab() + 1);
    UpdateButtons();
}

void CWidgetDialog::OnBack()
{
    m_Tab.SetCurrentTab(m_Tab.GetCurrentTab() - 1);
    UpdateButtons();
}
