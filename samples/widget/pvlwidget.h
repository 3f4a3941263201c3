/*
 * pvlwidget.h - pvlwidget, a single-document program whose "Dialog" command runs "Widget
 * Maker", a wizard dialog with Back, Next and Finish over three pages.
 */
#ifndef PVLWIDGET_H
#define PVLWIDGET_H

#include <afxwin.h>
#include "tabs/pvltb.h"
#include "samples/widget/resource.h"

// The application: registers with the 3-D controls library and the tab library, opens the one
// document and runs the wizard on its menu command.
class CSampleApp : public CWinApp {
public:
    virtual BOOL InitInstance();
    virtual int ExitInstance();

protected:
    afx_msg void OnDialog();
    DECLARE_MESSAGE_MAP()
};

#endif /* PVLWIDGET_H */
