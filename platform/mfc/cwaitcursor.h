// CWaitCursor: the hourglass for as long as the object lives (the application's wait-cursor
// count, CWinApp::DoWaitCursor). CCmdTarget's BeginWaitCursor / EndWaitCursor do the same
// by hand.
#pragma once
#include "afx.h"

class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    // Shows the hourglass again after something (a message box) changed the cursor.
    void Restore();

private:
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};
