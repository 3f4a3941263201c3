// wizardapp.h - pvlwizard's application object: start-up (control registrations, the dialog
// font, the help path, the document template and the first new layout), exit and help.
#pragma once

#include <afxwin.h>
#include "tabs/pvltb.h"

class CSampleTabs;
class CSampleDlg;

class CWizardApp : public CWinApp {
public:
    CWizardApp();

    // The 8-point "MS Sans Serif" of the status bar, the tabbed view's tab control and every
    // control on a property page.
    CFont m_fontDialog;
    // The live sample inside the Sample dialog; both NULL until the main frame made them.
    CSampleTabs* m_pSampleTabs;
    CSampleDlg* m_pSampleDlg;
    // The help file beside the program file.
    char m_szHelpPath[MAX_PATH];

    virtual BOOL InitInstance();
    virtual int ExitInstance();

    // Gives every direct child of the window the dialog font, without redrawing.
    void SetChildFonts(CWnd* pWnd);

protected:
    afx_msg void OnAppAbout();
    afx_msg void OnHelpContents();
    afx_msg void OnHelpSearch();

    DECLARE_MESSAGE_MAP()
};

extern CWizardApp theApp;

inline CWizardApp* WizardApp() { return &theApp; }
