/* widgetdlg.h - "Widget Maker", pvlwidget's wizard dialog. */
#ifndef PVLWIDGET_WIDGETDLG_H
#define PVLWIDGET_WIDGETDLG_H

#include <afxwin.h>
#include "tabs/pvltb.h"

// A wizard over three dialog pages in a tab control of the wizard style. The base class
// switches, checks and deletes the pages; the dialog fills the control and keeps Back, Next
// and Finish in step with the current page.
class CWidgetDialog : public CPvlTabsDialog {
public:
    CWidgetDialog(CWnd* pParent);

protected:
    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX);

    afx_msg void OnNext();
    afx_msg void OnBack();
    DECLARE_MESSAGE_MAP()

private:
    void UpdateButtons();

    CPvlTabs m_Tab;
};

#endif /* PVLWIDGET_WIDGETDLG_H */
