/* viewclass.cpp - the "TestView" window class of pvlpages' frame and view. */
#include "samples/pages/viewclass.h"

static const char TESTVIEW_CLASS[] = "TestView";
static const char FRAMEORVIEW_CLASS[] = "AfxFrameOrView40s";

// Windows 95 reports itself with the top bit of the version set and a major version of 4 or
// more; its views take the button face as background.
static BOOL IsWindows95()
{
    DWORD dwVersion = ::GetVersion();
    return (dwVersion & 0x80000000) && LOBYTE(LOWORD(dwVersion)) >= 4;
}

void UseTestViewClass(CREATESTRUCT& cs)
{
    WNDCLASS wc;
    // Without the framework's class there is nothing to copy: the window keeps the class its
    // base chooses.
    if (!::GetClassInfo(AfxGetInstanceHandle(), FRAMEORVIEW_CLASS, &wc))
        return;
    wc.style &= ~(CS_HREDRAW | CS_VREDRAW);
    wc.lpszClassName = TESTVIEW_CLASS;
    if (IsWindows95())
        wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    // A class that exists already counts as registered.
    if (AfxRegisterClass(&wc))
        cs.lpszClass = TESTVIEW_CLASS;
}
