/* mainfrm.cpp - pvlwidget's main window. */
#include "samples/widget/mainfrm.h"

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)
