// classpage.cpp - the Class Info page: filling it from the document, the edits and check boxes,
// and the tabbed-dialog switch with its two sets of class names.
#include "wizard/classpage.h"

#include "wizard/miscpageids.h"
#include "wizard/wizarddoc.h"

// The class names of a tabbed dialog (dialog pages) and of a tabbed window (window pages).
static const char* const s_dialogClasses[4] = {"CPvlTabsDialog", "CDialog", "CPvlTabsPage", "CDialog"};
// Both tables keep the same order, read by index in OnTabbedDialog: sheet class, sheet base class,
// page class, page base class.
static const char* const s_windowClasses[4] = {"CYourSheet", "CWnd", "CYourPage", "CWnd"};

IMPLEMENT_DYNCREATE(CClassPage, CFormPage)

BEGIN_MESSAGE_MAP(CClassPage, CFormPage)
    ON_EN_CHANGE(IDC_CLASS_TABSC, OnChangeTabsC)
    ON_EN_CHANGE(IDC_CLASS_TABSCPP, OnChangeTabsCPP)
    ON_EN_CHANGE(IDC_CLASS_TABSID, OnChangeTabsID)
    ON_EN_CHANGE(IDC_CLASS_SHEETCLASS, OnChangeSheetClass)
    ON_EN_CHANGE(IDC_CLASS_SHEETBASECLASS, OnChangeSheetBaseClass)
    ON_EN_CHANGE(IDC_CLASS_PAGECLASS, OnChangePageClass)
    ON_EN_CHANGE(IDC_CLASS_PAGEBASECLASS, OnChangePageBaseClass)
    ON_BN_CLICKED(IDC_CLASS_DIALOGRESOURCE, OnDialogResource)
    ON_BN_CLICKED(IDC_CLASS_WIN32, OnWin32)
    ON_BN_CLICKED(IDC_CLASS_TABBEDDIALOG, OnTabbedDialog)
END_MESSAGE_MAP()

CClassPage::CClassPage()
    : CFormPage(IDD_CLASSPAGE), m_bFilling(FALSE)
{
}

// With UpdateData(FALSE), which is the only direction this page's own code uses, the member
// strings are written into the edits, and DDV_MaxChars gives each edit its MAX_NAME limit.
void CClassPage::DoDataExchange(CDataExchange* pDX)
{
    CFormPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CLASS_TABSC, m_editTabsC);
    DDX_Control(pDX, IDC_CLASS_TABSCPP, m_editTabsCPP);
    DDX_Control(pDX, IDC_CLASS_TABSID, m_editTabsID);
    DDX_Control(pDX, IDC_CLASS_TABBEDDIALOG, m_btnTabbedDialog);
    DDX_Control(pDX, IDC_CLASS_DIALOGRESOURCE, m_btnDialogResource);
    DDX_Control(pDX, IDC_CLASS_GROUP, m_groupClasses);
    DDX_Control(pDX, IDC_CLASS_SHEETCLASS_LABEL, m_staticSheetClass);
    DDX_Control(pDX, IDC_CLASS_SHEETBASECLASS_LABEL, m_staticSheetBaseClass);
    DDX_Control(pDX, IDC_CLASS_PAGECLASS_LABEL, m_staticPageClass);
    DDX_Control(pDX, IDC_CLASS_PAGEBASECLASS_LABEL, m_staticPageBaseClass);
    DDX_Control(pDX, IDC_CLASS_SHEETCLASS, m_editSheetClass);
    DDX_Control(pDX, IDC_CLASS_SHEETBASECLASS, m_editSheetBaseClass);
    DDX_Control(pDX, IDC_CLASS_PAGECLASS, m_editPageClass);
    DDX_Control(pDX, IDC_CLASS_PAGEBASECLASS, m_editPageBaseClass);
    DDX_Control(pDX, IDC_CLASS_WIN32, m_btnWin32);
    DDX_Text(pDX, IDC_CLASS_TABSC, m_strTabsC);
    DDV_MaxChars(pDX, m_strTabsC, MAX_NAME);
    DDX_Text(pDX, IDC_CLASS_TABSCPP, m_strTabsCPP);
    DDV_MaxChars(pDX, m_strTabsCPP, MAX_NAME);
    DDX_Text(pDX, IDC_CLASS_TABSID, m_strTabsID);
    DDV_MaxChars(pDX, m_strTabsID, MAX_NAME);
    DDX_Text(pDX, IDC_CLASS_SHEETCLASS, m_strSheetClass);
    DDV_MaxChars(pDX, m_strSheetClass, MAX_NAME);
    DDX_Text(pDX, IDC_CLASS_SHEETBASECLASS, m_strSheetBaseClass);
    DDV_MaxChars(pDX, m_strSheetBaseClass, MAX_NAME);
    DDX_Text(pDX, IDC_CLASS_PAGECLASS, m_strPageClass);
    DDV_MaxChars(pDX, m_strPageClass, MAX_NAME);
    DDX_Text(pDX, IDC_CLASS_PAGEBASECLASS, m_strPageBaseClass);
    DDV_MaxChars(pDX, m_strPageBaseClass, MAX_NAME);
}

BOOL CClassPage::ActivatePage(CWnd* pParent, CPvlTabs* pTabCtl)
{
    return ActivateFormPage(pParent, pTabCtl);
}

void CClassPage::DeactivatePage(CWnd* pParent, CPvlTabs* pTabCtl, BOOL fFinal)
{
    DeactivateFormPage(pParent, pTabCtl, fFinal);
}

void CClassPage::OnUpdate(CView*, LPARAM lHint, CObject*)
{
    // Hint 1 comes from the Colors page after a colour change, which alters nothing shown here.
    // Hints 1 and 2 are skipped, and every other hint, 0 included, refills the page.
    if (lHint == 1 || lHint == 2) return;
    FillFromDocument();
}

void CClassPage::FillFromDocument()
{
    CWizardDoc* pDoc = g_pWizardDoc;
    // Returns before the page has a window, since the controls could not take values yet.
    if (pDoc == NULL || m_hWnd == NULL) return;
    const WIZARD_LAYOUT& layout = pDoc->m_layout;
    // Setting an edit's text notifies a change like typing does: while the page fills
    // itself, those notifications neither write back nor mark the document modified.
    m_bFilling = TRUE;
    // The check box shows the opposite of fWin16: a 16-bit layout leaves it unchecked.
    m_btnWin32.SetCheck(layout.fWin16 ? BST_UNCHECKED : BST_CHECKED);
    m_strTabsC = layout.TabsC;
    m_strTabsCPP = layout.TabsCPP;
    m_strTabsID = layout.TabsID;
    m_strSheetClass = layout.SheetClass;
    m_strSheetBaseClass = layout.SheetBaseClass;
    m_strPageClass = layout.PageClass;
    m_strPageBaseClass = layout.PageBaseClass;
    // Writing the strings raises EN_CHANGE for each edit. m_bFilling, still TRUE here, makes
    // TakeEditText ignore them.
    UpdateData(FALSE);
    // SetCheck does not send BN_CLICKED, so OnDialogResource and OnTabbedDialog do not run during
    // the fill.
    m_btnDialogResource.SetCheck(layout.fDialogResource ? BST_CHECKED : BST_UNCHECKED);
    m_btnTabbedDialog.SetCheck(layout.fTabbedDialog ? BST_CHECKED : BST_UNCHECKED);
    m_bFilling = FALSE;

    // A tabbed dialog's classes are fixed, and it always lives in a dialog resource.
    CWnd* const classControls[] = {
        &m_groupClasses, &m_staticSheetClass, &m_staticSheetBaseClass, &m_staticPageClass,
        &m_staticPageBaseClass, &m_editSheetClass, &m_editSheetBaseClass, &m_editPageClass,
        &m_editPageBaseClass, &m_btnDialogResource,
    };
    // Each class control is both shown and enabled when the layout is not a tabbed dialog, and
    // both hidden and disabled when it is.
    const BOOL fShow = !layout.fTabbedDialog;
    for (CWnd* pControl : classControls) {
        pControl->ShowWindow(fShow ? SW_SHOW : SW_HIDE);
        pControl->EnableWindow(fShow);
    }
}

void CClassPage::TakeEditText(CEdit& edit, CString WIZARD_LAYOUT::*pField)
{
    // Ignored during a fill or without a document. Otherwise the edit's whole current text
    // replaces the field and marks the document modified.
    if (m_bFilling || g_pWizardDoc == NULL) return;
    CString strText;
    edit.GetWindowText(strText);
    g_pWizardDoc->m_layout.*pField = strText;
    g_pWizardDoc->SetModifiedFlag(TRUE);
}

// Each handler names its own edit and its layout field through a pointer to member, so one routine
// serves all seven edits.
void CClassPage::OnChangeTabsC() { TakeEditText(m_editTabsC, &WIZARD_LAYOUT::TabsC); }
void CClassPage::OnChangeTabsCPP() { TakeEditText(m_editTabsCPP, &WIZARD_LAYOUT::TabsCPP); }
void CClassPage::OnChangeTabsID() { TakeEditText(m_editTabsID, &WIZARD_LAYOUT::TabsID); }
void CClassPage::OnChangeSheetClass() { TakeEditText(m_editSheetClass, &WIZARD_LAYOUT::SheetClass); }
void CClassPage::OnChangeSheetBaseClass() { TakeEditText(m_editSheetBaseClass, &WIZARD_LAYOUT::SheetBaseClass); }
void CClassPage::OnChangePageClass() { TakeEditText(m_editPageClass, &WIZARD_LAYOUT::PageClass); }
void CClassPage::OnChangePageBaseClass() { TakeEditText(m_editPageBaseClass, &WIZARD_LAYOUT::PageBaseClass); }

void CClassPage::OnDialogResource()
{
    if (g_pWizardDoc == NULL) return;
    // Only the check box's state after the click is stored. No view is told, since nothing else on
    // this page depends on it.
    g_pWizardDoc->m_layout.fDialogResource = m_btnDialogResource.GetCheck() == BST_CHECKED;
    g_pWizardDoc->SetModifiedFlag(TRUE);
}

void CClassPage::OnWin32()
{
    if (g_pWizardDoc == NULL) return;
    // The value is stored inverted: a checked box means a 32-bit layout, so fWin16 is FALSE.
    g_pWizardDoc->m_layout.fWin16 = m_btnWin32.GetCheck() != BST_CHECKED;
    g_pWizardDoc->SetModifiedFlag(TRUE);
}

void CClassPage::OnTabbedDialog()
{
    CWizardDoc* pDoc = g_pWizardDoc;
    if (pDoc == NULL) return;
    WIZARD_LAYOUT& layout = pDoc->m_layout;
    // Both directions reset all four class names, whatever the user typed. For example, checking
    // the box gives CPvlTabsDialog, CDialog, CPvlTabsPage and CDialog, and unchecking it gives
    // CYourSheet, CWnd, CYourPage and CWnd.
    layout.fTabbedDialog = m_btnTabbedDialog.GetCheck() == BST_CHECKED;
    const char* const* names = layout.fTabbedDialog ? s_dialogClasses : s_windowClasses;
    layout.SheetClass = names[0];
    layout.SheetBaseClass = names[1];
    layout.PageClass = names[2];
    layout.PageBaseClass = names[3];
    // Set to TRUE both when the box is checked and when it is cleared.
    layout.fDialogResource = TRUE;
    pDoc->SetModifiedFlag(TRUE);
    // Hint 0: this page fills itself again (names and what is shown), the other views follow.
    pDoc->UpdateAllViews(NULL, 0, NULL);
}
