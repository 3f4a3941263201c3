/* mainfrm.h - pvlpages' main window. */
#ifndef PVLPAGES_MAINFRM_H
#define PVLPAGES_MAINFRM_H

#include <afxwin.h>

// The frame shares the view's window class and passes Alt+letter combinations that match no
// menu command on to the view, so they reach the tab control's mnemonics wherever the focus is.
class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);

protected:
    afx_msg LRESULT OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu);
    DECLARE_MESSAGE_MAP()
};

#endif /* PVLPAGES_MAINFRM_H */
