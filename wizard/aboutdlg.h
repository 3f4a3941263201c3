// aboutdlg.h - the About box: the program icon, the product name and version and the legal
// notice, read from the program's version resource.
#pragma once

#include <afxwin.h>

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
    virtual ~CAboutDlg();

protected:
    virtual BOOL OnInitDialog();

    // Title and notice fonts, owned by the dialog.
    CFont m_fontTitle;
    CFont m_fontNotice;
};

// The value of a string of the program's version resource (first translation), or FALSE.
BOOL GetVersionString(LPCSTR lpszModule, LPCSTR lpszName, char* lpszValue, int cbValue);
