// classpage.h - the "Class Info" page: the names and switches the code generators put into
// the generated code (variable names, control identifier, sheet and page classes, tabbed
// dialog or window, dialog resource, 16 or 32 bits). Nothing is validated.
#pragma once

#include <afxwin.h>
#include "wizard/formpage.h"
#include "wizard/wizardlayout.h"

class CClassPage : public CFormPage, public CPvlTabsWindowPage {
    DECLARE_DYNCREATE(CClassPage)
public:
    CClassPage();

    virtual BOOL ActivatePage(CWnd* pParent, CPvlTabs* pTabCtl);
    virtual void DeactivatePage(CWnd* pParent, CPvlTabs* pTabCtl, BOOL fFinal);

    // The longest name each edit takes.
    enum { MAX_NAME = 64 };

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);

    CEdit m_editTabsC, m_editTabsCPP, m_editTabsID;
    CButton m_btnTabbedDialog, m_btnDialogResource;
    CButton m_groupClasses;
    CStatic m_staticSheetClass, m_staticSheetBaseClass, m_staticPageClass, m_staticPageBaseClass;
    CEdit m_editSheetClass, m_editSheetBaseClass, m_editPageClass, m_editPageBaseClass;
    CButton m_btnWin32;

    // The edits' texts as the page last put them there; through data exchange they give each
    // edit its length limit.
    CString m_strTabsC, m_strTabsCPP, m_strTabsID;
    CString m_strSheetClass, m_strSheetBaseClass, m_strPageClass, m_strPageBaseClass;

    afx_msg void OnChangeTabsC();
    afx_msg void OnChangeTabsCPP();
    afx_msg void OnChangeTabsID();
    afx_msg void OnChangeSheetClass();
    afx_msg void OnChangeSheetBaseClass();
    afx_msg void OnChangePageClass();
    afx_msg void OnChangePageBaseClass();
    afx_msg void OnDialogResource();
    afx_msg void OnWin32();
    afx_msg void OnTabbedDialog();

    DECLARE_MESSAGE_MAP()

private:
    // Puts the document's values into the controls; the edits' change notifications that this
    // causes are not the user's and change nothing.
    void FillFromDocument();
    // Takes an edit's whole text into a document field when the user changed it.
    void TakeEditText(CEdit& edit, CString WIZARD_LAYOUT::*pField);
    BOOL m_bFilling;
};
