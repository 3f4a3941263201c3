/* viewclass.h - the window class that pvlpages' frame and view share. */
#ifndef PVLPAGES_VIEWCLASS_H
#define PVLPAGES_VIEWCLASS_H

#include <afxwin.h>

// Makes the window about to be created a "TestView": the framework's frame-or-view class
// without CS_HREDRAW and CS_VREDRAW, so that neither frame nor view repaints completely when
// it is resized. The class is registered at the first call.
void UseTestViewClass(CREATESTRUCT& cs);

#endif /* PVLPAGES_VIEWCLASS_H */
