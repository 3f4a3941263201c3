// stylepage.h - the "Style" page: the tab style and every control-level setting of the layout
// (scrolling, rows, tabs per row, margins, border, client area, labels, tooltips). The
// document is the only store; every change goes straight into it.
#pragma once

#include <afxwin.h>
#include <afxcmn.h>
#include "wizard/formpage.h"

class CWizardDoc;

class CStylePage : public CFormPage, public CPvlTabsWindowPage {
    DECLARE_DYNCREATE(CStylePage)
public:
    CStylePage();

    virtual BOOL ActivatePage(CWnd* pParent, CPvlTabs* pTabCtl);
    virtual void DeactivatePage(CWnd* pParent, CPvlTabs* pTabCtl, BOOL fFinal);

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);

    CComboBox m_comboStyle;
    CButton m_btnScrollable, m_btnHideScrollButtons, m_btnCondScrollButtons;
    CEdit m_editRows;
    CSpinButtonCtrl m_spinRows;
    CStatic m_staticRows;
    CButton m_btnFixed;
    CEdit m_editRowTabs;
    CSpinButtonCtrl m_spinRowTabs;
    CStatic m_staticRowTabs, m_staticPerRow;
    CButton m_btnFillComplete, m_btnBoldFont, m_btnMargin;
    CEdit m_editLeftMargin;
    CSpinButtonCtrl m_spinLeftMargin;
    CStatic m_staticLeftMargin;
    CEdit m_editRightMargin;
    CSpinButtonCtrl m_spinRightMargin;
    CStatic m_staticRightMargin;
    CButton m_btnDialog, m_btnClientArea, m_btnMultiline, m_btnFillTab, m_btnDropText, m_btnToolTips;
    CButton m_btnGallery;

    afx_msg void OnSelChangeStyle();
    afx_msg void OnScrollable();
    afx_msg void OnHideScrollButtons();
    afx_msg void OnCondScrollButtons();
    afx_msg void OnFixed();
    afx_msg void OnFillComplete();
    afx_msg void OnBoldFont();
    afx_msg void OnMargin();
    afx_msg void OnDialog();
    afx_msg void OnClientArea();
    afx_msg void OnMultiline();
    afx_msg void OnFillTab();
    afx_msg void OnDropText();
    afx_msg void OnToolTips();
    afx_msg void OnGallery();
    afx_msg void OnDeltaPosRows(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDeltaPosRowTabs(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDeltaPosLeftMargin(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDeltaPosRightMargin(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnVScroll(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // The highest row count the rows spinner offers: the sample's tab count, at most 16.
    static int MaxRows();
    // Marks the document modified and refreshes every view with hint 1.
    static void LayoutChanged();
    // The checked state of a check box, as the document's BOOL.
    static BOOL IsOn(const CButton& button);
    static void SetCheck(CButton& button, BOOL fOn);
    // Accepts (result 0) a spinner's new value inside [nMin, nMax] into *pField, else refuses (1).
    static void DeltaPos(NMHDR* pNMHDR, LRESULT* pResult, int nMin, int nMax, int* pField);
    // Enables the controls the style and the settings allow.
    void EnableControls(DWORD dwStyleBits);
};
