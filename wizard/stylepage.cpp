// stylepage.cpp - the Style page: filling it from the document, the style choice and the
// capability rules, the check boxes and the up-down controls.
#include "wizard/stylepage.h"

#include <algorithm>

#include "wizard/gallerydlg.h"
#include "wizard/resource.h"
#include "wizard/sampletabs.h"
#include "wizard/wizardapp.h"
#include "wizard/wizarddoc.h"

// Item data of the style list: the capability flags of PVLTABS_STYLEINFO's wStyleBits.
static const DWORD STYLEBIT_MULTILINE = PVLTABSF_MULTILINE << 8;
// wStyleBits carries the PVLTABSF_ capability flags shifted left by 8, above its low byte, which
// holds the style's number: OnSelChangeStyle masks that out with 0xFF.
static const DWORD STYLEBIT_SCROLLABLE = PVLTABSF_SCROLLABLE << 8;
static const DWORD STYLEBIT_MARGINS = PVLTABSF_MARGINS << 8;
static const DWORD STYLEBIT_MULTIROW = PVLTABSF_MULTIROW << 8;
static const DWORD STYLEBIT_CLIENTAREA = PVLTABSF_CLIENTAREA << 8;

// Upper bound of the tabs-per-row up-down control; its lower bound 0 is the value OnFixed writes
// when Fixed is turned off.
static const int MAX_ROWTABS = PVLTABS_MAXTABS;
static const int MAX_MARGIN = 9999;
// OnMargin writes this to both margins at once; the Margin check box then shows on whenever either
// margin is above 0.
static const int MARGIN_ON = 5;   // both margins when "Margin" is turned on

// Shown in a message box each time ToolTips is checked; unchecking shows nothing.
static const char TOOLTIPS_NOTICE[] =
    "ToolTips are only available in 32-bit applications when running on Windows 95 or Windows NT 3.51 and higher.";
static const char DROPTEXT_NOTICE[] =
    "When selecting this option, all tabs should have a bitmap or icon graphic component. You can define graphics using the \"Tabs\" page.";

IMPLEMENT_DYNCREATE(CStylePage, CFormPage)

BEGIN_MESSAGE_MAP(CStylePage, CFormPage)
    ON_CBN_SELCHANGE(IDC_STYLE, OnSelChangeStyle)
    ON_BN_CLICKED(IDC_SCROLLABLE, OnScrollable)
    ON_BN_CLICKED(IDC_HIDESCROLLBUTTONS, OnHideScrollButtons)
    ON_BN_CLICKED(IDC_CONDSCROLLBUTTONS, OnCondScrollButtons)
    ON_BN_CLICKED(IDC_FIXED, OnFixed)
    ON_BN_CLICKED(IDC_FILLCOMPLETE, OnFillComplete)
    ON_BN_CLICKED(IDC_BOLDFONT, OnBoldFont)
    ON_BN_CLICKED(IDC_MARGIN, OnMargin)
    ON_BN_CLICKED(IDC_DIALOG, OnDialog)
    ON_BN_CLICKED(IDC_CLIENTAREA, OnClientArea)
    ON_BN_CLICKED(IDC_MULTILINE, OnMultiline)
    ON_BN_CLICKED(IDC_FILLTAB, OnFillTab)
    ON_BN_CLICKED(IDC_DROPTEXT, OnDropText)
    ON_BN_CLICKED(IDC_TOOLTIPS, OnToolTips)
    ON_BN_CLICKED(IDC_GALLERY, OnGallery)
    ON_NOTIFY(UDN_DELTAPOS, IDC_ROWS_SPIN, OnDeltaPosRows)
    ON_NOTIFY(UDN_DELTAPOS, IDC_ROWTABS_SPIN, OnDeltaPosRowTabs)
    ON_NOTIFY(UDN_DELTAPOS, IDC_LEFTMARGIN_SPIN, OnDeltaPosLeftMargin)
    ON_NOTIFY(UDN_DELTAPOS, IDC_RIGHTMARGIN_SPIN, OnDeltaPosRightMargin)
    ON_MESSAGE(WM_VSCROLL, OnVScroll)
END_MESSAGE_MAP()

CStylePage::CStylePage()
    : CFormPage(IDD_STYLEPAGE)
{
}

// Binds every control member to its dialog item; OnUpdate relies on this having run and returns
// early while the style list has no window yet.
void CStylePage::DoDataExchange(CDataExchange* pDX)
{
    CFormPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_STYLE, m_comboStyle);
    DDX_Control(pDX, IDC_SCROLLABLE, m_btnScrollable);
    DDX_Control(pDX, IDC_HIDESCROLLBUTTONS, m_btnHideScrollButtons);
    DDX_Control(pDX, IDC_CONDSCROLLBUTTONS, m_btnCondScrollButtons);
    DDX_Control(pDX, IDC_ROWS, m_editRows);
    DDX_Control(pDX, IDC_ROWS_SPIN, m_spinRows);
    DDX_Control(pDX, IDC_ROWS_LABEL, m_staticRows);
    DDX_Control(pDX, IDC_FIXED, m_btnFixed);
    DDX_Control(pDX, IDC_ROWTABS, m_editRowTabs);
    DDX_Control(pDX, IDC_ROWTABS_SPIN, m_spinRowTabs);
    DDX_Control(pDX, IDC_ROWTABS_LABEL, m_staticRowTabs);
    DDX_Control(pDX, IDC_PERROW_LABEL, m_staticPerRow);
    DDX_Control(pDX, IDC_FILLCOMPLETE, m_btnFillComplete);
    DDX_Control(pDX, IDC_BOLDFONT, m_btnBoldFont);
    DDX_Control(pDX, IDC_MARGIN, m_btnMargin);
    DDX_Control(pDX, IDC_LEFTMARGIN, m_editLeftMargin);
    DDX_Control(pDX, IDC_LEFTMARGIN_SPIN, m_spinLeftMargin);
    DDX_Control(pDX, IDC_LEFTMARGIN_LABEL, m_staticLeftMargin);
    DDX_Control(pDX, IDC_RIGHTMARGIN, m_editRightMargin);
    DDX_Control(pDX, IDC_RIGHTMARGIN_SPIN, m_spinRightMargin);
    DDX_Control(pDX, IDC_RIGHTMARGIN_LABEL, m_staticRightMargin);
    DDX_Control(pDX, IDC_DIALOG, m_btnDialog);
    DDX_Control(pDX, IDC_CLIENTAREA, m_btnClientArea);
    DDX_Control(pDX, IDC_MULTILINE, m_btnMultiline);
    DDX_Control(pDX, IDC_FILLTAB, m_btnFillTab);
    DDX_Control(pDX, IDC_DROPTEXT, m_btnDropText);
    DDX_Control(pDX, IDC_TOOLTIPS, m_btnToolTips);
    DDX_Control(pDX, IDC_GALLERY, m_btnGallery);
}

void CStylePage::OnInitialUpdate()
{
    CFormPage::OnInitialUpdate();
}

BOOL CStylePage::ActivatePage(CWnd* pParent, CPvlTabs* pTabCtl)
{
    return ActivateFormPage(pParent, pTabCtl);
}

void CStylePage::DeactivatePage(CWnd* pParent, CPvlTabs* pTabCtl, BOOL fFinal)
{
    DeactivateFormPage(pParent, pTabCtl, fFinal);
}

// Upper bound for the rows: the live sample's tab count, capped at PVLTABS_MAXROWS and never below
// 1. With no sample control, or a sample with 0 tabs, min gives 0 and max lifts it to 1, so the
// range is 1 to 1.
int CStylePage::MaxRows()
{
    CSampleTabs* pTabs = WizardApp()->m_pSampleTabs;
    if (pTabs == NULL || !PvlTabs_IsTabControl(pTabs->m_hWnd)) return 1;
    return std::max(1, std::min(PVLTABS_MAXROWS, (int)PvlTabs_GetTabCount(pTabs->m_hWnd)));
}

// Every handler that edits the layout ends here: the document is marked modified and all views of
// it are told, with hint 1.
void CStylePage::LayoutChanged()
{
    g_pWizardDoc->SetModifiedFlag(TRUE);
    g_pWizardDoc->UpdateAllViews(NULL, 1, NULL);
}

void CStylePage::SetCheck(CButton& button, BOOL fOn)
{
    button.SendMessage(BM_SETCHECK, fOn ? BST_CHECKED : BST_UNCHECKED);
}

BOOL CStylePage::IsOn(const CButton& button)
{
    // Only a full check counts as on; an indeterminate state reads as off.
    return ::SendMessage(button.m_hWnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void CStylePage::OnUpdate(CView*, LPARAM, CObject*)
{
    if (m_hWnd == NULL || m_comboStyle.m_hWnd == NULL || g_pWizardDoc == NULL) return;
    const WIZARD_LAYOUT& layout = g_pWizardDoc->m_layout;

    // The style list is filled only once, while it is still empty, and skips styles whose
    // fAvailable has a zero low word; each item keeps the style's wStyleBits as item data.
    if (m_comboStyle.GetCount() == 0) {
        for (const PVLTABS_STYLEINFO* pInfo = PvlTabs_GetStyleInfo(); pInfo->lpszDescription != NULL; pInfo++) {
            if (LOWORD(pInfo->fAvailable) == 0) continue;
            int index = m_comboStyle.AddString(pInfo->lpszDescription);
            if (index >= 0) m_comboStyle.SetItemData(index, pInfo->wStyleBits);
        }
    }
    m_comboStyle.SetCurSel(layout.style);

    // The rows range is set again on each update, since the sample's tab count bounding it can
    // change between updates.
    m_spinRows.SetRange(1, MaxRows());
    m_spinRows.SetPos(layout.nRows);
    m_spinRowTabs.SetRange(0, MAX_ROWTABS);
    m_spinRowTabs.SetPos(layout.nRowTabs);
    m_spinLeftMargin.SetRange(0, MAX_MARGIN);
    m_spinLeftMargin.SetPos(layout.leftMargin);
    m_spinRightMargin.SetRange(0, MAX_MARGIN);
    m_spinRightMargin.SetPos(layout.rightMargin);

    SetCheck(m_btnScrollable, layout.fScrollable);
    SetCheck(m_btnHideScrollButtons, layout.fHideScrollButtons);
    SetCheck(m_btnCondScrollButtons, layout.fCondScrollButtons);
    SetCheck(m_btnFixed, layout.fFixed);
    SetCheck(m_btnFillComplete, layout.fFillComplete);
    SetCheck(m_btnBoldFont, layout.fBoldFont);
    // Derived, not stored: the layout has no margin flag of its own, only the two widths.
    SetCheck(m_btnMargin, layout.leftMargin > 0 || layout.rightMargin > 0);
    SetCheck(m_btnDialog, layout.fDialog);
    SetCheck(m_btnClientArea, layout.fClientArea);
    SetCheck(m_btnMultiline, layout.fMultiline);
    SetCheck(m_btnFillTab, !layout.fTextOnly);
    SetCheck(m_btnDropText, layout.fDropText);
    SetCheck(m_btnToolTips, layout.fToolTips);

    // With no selection the bits are 0, which disables every control bound to a style capability.
    int sel = m_comboStyle.GetCurSel();
    EnableControls(sel >= 0 ? (DWORD)m_comboStyle.GetItemData(sel) : 0);
}

// Enabling follows both the style's capabilities and the layout's present flags, so it must run
// after the layout is current; OnUpdate calls it last.
void CStylePage::EnableControls(DWORD dwStyleBits)
{
    const WIZARD_LAYOUT& layout = g_pWizardDoc->m_layout;
    m_btnScrollable.EnableWindow((dwStyleBits & STYLEBIT_SCROLLABLE) != 0);

    // Rows are editable only when the style allows several rows and scrolling is off, matching
    // OnScrollable, which sets one row when scrolling goes on.
    BOOL fRows = !layout.fScrollable && (dwStyleBits & STYLEBIT_MULTIROW) != 0;
    m_staticRows.EnableWindow(fRows);
    m_editRows.EnableWindow(fRows);
    m_spinRows.EnableWindow(fRows);

    // The two scroll-button options exclude each other: with scrolling on and conditional buttons
    // checked, Hide is greyed, and the reverse.
    m_btnHideScrollButtons.EnableWindow(layout.fScrollable && !layout.fCondScrollButtons);
    m_btnCondScrollButtons.EnableWindow(layout.fScrollable && !layout.fHideScrollButtons);

    BOOL fFixed = layout.fFixed;
    m_staticRowTabs.EnableWindow(fFixed);
    m_staticPerRow.EnableWindow(fFixed);
    m_editRowTabs.EnableWindow(fFixed);
    m_spinRowTabs.EnableWindow(fFixed);

    // Greyed while scrolling, as OnScrollable clears this flag when scrolling goes on.
    m_btnFillComplete.EnableWindow(!layout.fScrollable);

    BOOL fMargins = (dwStyleBits & STYLEBIT_MARGINS) != 0;
    m_btnMargin.EnableWindow(fMargins);
    m_staticLeftMargin.EnableWindow(fMargins);
    m_editLeftMargin.EnableWindow(fMargins);
    m_spinLeftMargin.EnableWindow(fMargins);
    m_staticRightMargin.EnableWindow(fMargins);
    m_editRightMargin.EnableWindow(fMargins);
    m_spinRightMargin.EnableWindow(fMargins);

    m_btnClientArea.EnableWindow((dwStyleBits & STYLEBIT_CLIENTAREA) != 0);
    m_btnMultiline.EnableWindow((dwStyleBits & STYLEBIT_MULTILINE) != 0);
}

void CStylePage::OnSelChangeStyle()
{
    int sel = m_comboStyle.GetCurSel();
    if (sel < 0) return;
    WIZARD_LAYOUT& layout = g_pWizardDoc->m_layout;
    // The style number is the low byte of the item data, not the list position, and it indexes the
    // style table below.
    layout.style = (int)(m_comboStyle.GetItemData(sel) & 0xFF);
    // The capability rules of the style's row in the style table.
    DWORD dwBits = PvlTabs_GetStyleInfo()[layout.style].wStyleBits;
    // Settings the new style cannot show are reset in the layout, so the control gets a
    // combination it accepts.
    if (!(dwBits & STYLEBIT_MULTIROW)) layout.nRows = 1;
    if (!(dwBits & STYLEBIT_MARGINS)) layout.leftMargin = layout.rightMargin = 0;
    if (!(dwBits & STYLEBIT_MULTILINE)) layout.fMultiline = FALSE;
    // Without scrolling there are no scroll buttons to hide or show when needed: a flag left
    // on would make the control refuse the whole layout, and with it the chosen style.
    if (!(dwBits & STYLEBIT_SCROLLABLE)) {
        layout.fScrollable = FALSE;
        layout.fHideScrollButtons = FALSE;
        layout.fCondScrollButtons = FALSE;
    }
    if (!(dwBits & STYLEBIT_CLIENTAREA)) layout.fClientArea = FALSE;
    // A per-row tab count above 0 needs Fixed; OnFixed clears the count when Fixed goes off, so
    // the two agree either way.
    if (layout.nRowTabs > 0) layout.fFixed = TRUE;
    LayoutChanged();
}

void CStylePage::OnScrollable()
{
    WIZARD_LAYOUT& layout = g_pWizardDoc->m_layout;
    layout.fScrollable = IsOn(m_btnScrollable);
    // Scrolling keeps the tabs on one row and drops Fill complete; without scrolling the two
    // scroll-button flags have nothing to act on and are cleared.
    if (layout.fScrollable) {
        layout.nRows = 1;
        layout.fFillComplete = FALSE;
    } else {
        layout.fHideScrollButtons = FALSE;
        layout.fCondScrollButtons = FALSE;
    }
    LayoutChanged();
}

void CStylePage::OnHideScrollButtons()
{
    g_pWizardDoc->m_layout.fHideScrollButtons = IsOn(m_btnHideScrollButtons);
    LayoutChanged();
}

void CStylePage::OnCondScrollButtons()
{
    g_pWizardDoc->m_layout.fCondScrollButtons = IsOn(m_btnCondScrollButtons);
    LayoutChanged();
}

void CStylePage::OnFixed()
{
    WIZARD_LAYOUT& layout = g_pWizardDoc->m_layout;
    layout.fFixed = IsOn(m_btnFixed);
    if (!layout.fFixed) layout.nRowTabs = 0;
    LayoutChanged();
}

void CStylePage::OnFillComplete()
{
    g_pWizardDoc->m_layout.fFillComplete = IsOn(m_btnFillComplete);
    LayoutChanged();
}

void CStylePage::OnBoldFont()
{
    g_pWizardDoc->m_layout.fBoldFont = IsOn(m_btnBoldFont);
    LayoutChanged();
}

void CStylePage::OnMargin()
{
    WIZARD_LAYOUT& layout = g_pWizardDoc->m_layout;
    // Turning Margin on sets both margins to MARGIN_ON even if they differed before; turning it
    // off zeroes both.
    int margin = IsOn(m_btnMargin) ? MARGIN_ON : 0;
    layout.leftMargin = layout.rightMargin = margin;
    LayoutChanged();
}

void CStylePage::OnDialog()
{
    g_pWizardDoc->m_layout.fDialog = IsOn(m_btnDialog);
    LayoutChanged();
}

void CStylePage::OnClientArea()
{
    g_pWizardDoc->m_layout.fClientArea = IsOn(m_btnClientArea);
    LayoutChanged();
}

void CStylePage::OnMultiline()
{
    g_pWizardDoc->m_layout.fMultiline = IsOn(m_btnMultiline);
    LayoutChanged();
}

void CStylePage::OnFillTab()
{
    g_pWizardDoc->m_layout.fTextOnly = !IsOn(m_btnFillTab);
    LayoutChanged();
}

void CStylePage::OnDropText()
{
    BOOL fOn = IsOn(m_btnDropText);
    g_pWizardDoc->m_layout.fDropText = fOn;
    // The notice box is modal and comes before LayoutChanged, so the sample shows the change only
    // after the box is closed.
    if (fOn) AfxMessageBox(DROPTEXT_NOTICE, MB_OK);
    LayoutChanged();
}

void CStylePage::OnToolTips()
{
    BOOL fOn = IsOn(m_btnToolTips);
    g_pWizardDoc->m_layout.fToolTips = fOn;
    if (fOn) AfxMessageBox(TOOLTIPS_NOTICE, MB_OK);
    LayoutChanged();
}

// The gallery loads the chosen layout into the document itself.
void CStylePage::OnGallery()
{
    CGalleryDlg dlg(this);
    dlg.DoModal();
}

// Checks the value an up-down step would give against the bounds and stores it in the layout
// field. Rows at 1 and a step down: iPos 1 plus iDelta -1 gives 0, below nMin 1, so the result is
// 1 and neither the control nor the field changes. An accepted step writes the field without
// telling the document; OnVScroll does that.
void CStylePage::DeltaPos(NMHDR* pNMHDR, LRESULT* pResult, int nMin, int nMax, int* pField)
{
    NMUPDOWN* pUpDown = (NMUPDOWN*)pNMHDR;
    int value = pUpDown->iPos + pUpDown->iDelta;
    if (value < nMin || value > nMax) {
        *pResult = 1;   // the up-down control keeps its position
        return;
    }
    *pField = value;
    *pResult = 0;
}

void CStylePage::OnDeltaPosRows(NMHDR* pNMHDR, LRESULT* pResult)
{
    // MaxRows is read at every step, so the bound follows the tab count even if it changed since
    // the range was set.
    DeltaPos(pNMHDR, pResult, 1, MaxRows(), &g_pWizardDoc->m_layout.nRows);
}

void CStylePage::OnDeltaPosRowTabs(NMHDR* pNMHDR, LRESULT* pResult)
{
    DeltaPos(pNMHDR, pResult, 0, MAX_ROWTABS, &g_pWizardDoc->m_layout.nRowTabs);
}

void CStylePage::OnDeltaPosLeftMargin(NMHDR* pNMHDR, LRESULT* pResult)
{
    DeltaPos(pNMHDR, pResult, 0, MAX_MARGIN, &g_pWizardDoc->m_layout.leftMargin);
}

void CStylePage::OnDeltaPosRightMargin(NMHDR* pNMHDR, LRESULT* pResult)
{
    DeltaPos(pNMHDR, pResult, 0, MAX_MARGIN, &g_pWizardDoc->m_layout.rightMargin);
}

// The up-down controls send their page a scroll message after every accepted change: the
// document is then told, once per change. The page's own scroll bar (no control window) only
// scrolls the page, which changes nothing of the layout.
LRESULT CStylePage::OnVScroll(WPARAM wParam, LPARAM lParam)
{
    HWND hwndFrom = (HWND)lParam;
    // Compared by window handle with the four up-down controls bound in DoDataExchange.
    if (hwndFrom != NULL &&
        (hwndFrom == m_spinRows.m_hWnd || hwndFrom == m_spinRowTabs.m_hWnd ||
         hwndFrom == m_spinLeftMargin.m_hWnd || hwndFrom == m_spinRightMargin.m_hWnd))
        LayoutChanged();
    // Every scroll message, from an up-down control or not, still goes on to the form view's
    // handling.
    return CFormView::OnVScrollMessage(wParam, lParam);
}
