// CCmdUI: the state of one user-interface item of a command (a menu item, a toolbar button,
// a status-bar pane) while the frame asks the command's handlers what it should look like.
// ON_UPDATE_COMMAND_UI handlers set it; a command nobody handles is disabled.
#pragma once
#include "afx.h"

class CCmdTarget;
class CMenu;
class CWnd;

class CCmdUI {
public:
    CCmdUI();
    virtual ~CCmdUI() {}

    UINT m_nID;          // the command
    UINT m_nIndex;       // the item's position (in the menu, among the buttons or panes)
    // A menu item: the popup and the item count. A handler that inserts or removes items of
    // the popup (the recent-file list) leaves m_nIndex at the last item it handled and
    // m_nIndexMax at the popup's new item count; the update goes on after m_nIndex.
    CMenu* m_pMenu;
    UINT m_nIndexMax;
    // Any other item: its control bar.
    CWnd* m_pOther;
    BOOL m_bEnableChanged;     // a handler called Enable
    BOOL m_bContinueRouting;   // a handler passed the update on to the next target

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);   // 0 off, 1 on
    virtual void SetText(LPCTSTR lpszText);
    // Lets the next command target in the route update the item as well.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Asks pTarget's route for the item's state. With bDisableIfNoHndler an item whose command
    // has neither an update handler that enabled it nor a command handler is disabled.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
};

// Idle time: every framework window under the main window (the main window included) gets
// WM_IDLEUPDATECMDUI, on which control bars update their buttons and panes.
void AFXAPI AfxIdleUpdateCmdUI(CWnd* pMainWnd);
