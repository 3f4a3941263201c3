/* mainfrm.h - pvlwidget's main window, the framework's frame as it is. */
#ifndef PVLWIDGET_MAINFRM_H
#define PVLWIDGET_MAINFRM_H

#include <afxwin.h>

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
};

#endif /* PVLWIDGET_MAINFRM_H */
