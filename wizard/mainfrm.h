// mainfrm.h - the wizard's main frame: menu, toolbar, status bar, its remembered placement and
// the modeless Sample dialog it owns.
#pragma once

#include <afxwin.h>
#include <afxext.h>

class CSampleDlg;

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();

    CSampleDlg* m_pSampleDlg;
    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;

    // The Edit commands go to the focused edit control of a form page (its own or a grid's
    // cell editor), which no view handles; every other command first ends a cell edit with its
    // value, then takes the framework's route.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

protected:
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    afx_msg LRESULT OnQueryEndSession(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    LPCSTR m_lpszClassName;
};
