// CFrameWnd: the windows a frame owns (a modeless dialog beside it) kept above it.
#include "afxwin.h"

#include <vector>

// How often a frame looks again while a lift of its owned windows went unheard (below).
static const UINT OWNED_RECHECK_MS = 250;
static const UINT_PTR ID_TIMER_OWNED = 0xE0F1;

// Under Wine's X11 driver on a desktop without a window manager (Wine's own desktops), each
// move of the focus into a frame raises the frame to the top of the display, above the
// windows it owns; when the display then reports the part of the frame that came into view,
// Wine turns the system's Z order to match, and tells no window. Wherever an owned window
// overlaps the frame (all of it, once the frame is maximized) it then stays behind the frame.
// On Windows an owned window always stays above its owner.
//
// So each time the active frame has taken the focus or falls idle, it lifts the visible
// windows it owns that overlap it back to the top, without activating them, whether or not
// the order has turned yet: the lift reaches the display after the frame's raise, and Wine's
// turn, when it comes, is undone by the display's next report, that of the lifted window.
// A lift of a window that lies above all others already is no change to the system, which
// then tells the display nothing; the turn still comes, later, and a timer looks again until
// it has come and the lift can undo it.
void CFrameWnd::KeepOwnedWindowsAbove() {
    ::KillTimer(m_hWnd, ID_TIMER_OWNED);
    // An inactive frame is not raised; activated, it is, and it comes back here.
    if (::GetActiveWindow() != m_hWnd || ::IsIconic(m_hWnd))
        return;
    RECT rcFrame;
    ::GetWindowRect(m_hWnd, &rcFrame);
    std::vector<HWND> owned;   // from the top down
    for (HWND hWnd = ::GetWindow(m_hWnd, GW_HWNDFIRST); hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
        RECT rc, rcCommon;
        if (::GetWindow(hWnd, GW_OWNER) == m_hWnd && ::IsWindowVisible(hWnd) && !::IsIconic(hWnd) &&
            ::GetWindowRect(hWnd, &rc) && ::IntersectRect(&rcCommon, &rc, &rcFrame))
            owned.push_back(hWnd);
    }
    BOOL bUnheard = FALSE;
    // The lowest first: they keep their order among themselves.
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
        if (::GetWindow(*it, GW_HWNDPREV) == NULL)
            bUnheard = TRUE;
        ::SetWindowPos(*it, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    if (bUnheard)
        ::SetTimer(m_hWnd, ID_TIMER_OWNED, OWNED_RECHECK_MS, OwnedWindowsTimerProc);
}

void CALLBACK CFrameWnd::OwnedWindowsTimerProc(HWND hWnd, UINT, UINT_PTR, DWORD) {
    CWnd* pWnd = FromHandlePermanent(hWnd);
    if (pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
        static_cast<CFrameWnd*>(pWnd)->KeepOwnedWindowsAbove();
    else
        ::KillTimer(hWnd, ID_TIMER_OWNED);
}
