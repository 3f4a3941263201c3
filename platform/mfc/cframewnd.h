// CFrameWnd: a program's main window. LoadFrame makes it from one resource number (title
// string, menu, accelerators, icon); while it is created it makes its view from the
// CCreateContext, keeps its bars along its edges and the view over the rest of its client
// area, passes the focus on to the active view (or back to the window that had it when the
// frame was left) and routes commands view -> document -> frame -> application. Menus are
// updated through that route as they open (a command that nobody handles is disabled); the
// status bar shows the prompt of the menu item under the cursor, and the idle prompt
// otherwise. Closing asks the document to save its changes.
#pragma once
#include "cwnd.h"

class CView;
class CDocument;
class CControlBar;
class CCmdUI;

// Frame styles (in the window's class-specific style bits): the active document's title is
// shown in the frame's title, before the frame's own title.
#define FWS_ADDTOTITLE 0x00008000L
#define FWS_PREFIXTITLE 0x00004000L

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd();
    virtual ~CFrameWnd();

    // The system's default position and size.
    static const RECT rectDefault;

    // lpszMenuName: a menu resource, which must exist when it is named.
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CWnd* pParentWnd = NULL, LPCTSTR lpszMenuName = NULL,
                DWORD dwExStyle = 0, CCreateContext* pContext = NULL);
    // The frame of resource nIDResource: its title is the first line of that string, and its
    // menu, accelerator table and icon of that number are used when the program has them.
    // On failure the object has deleted itself.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = NULL, CCreateContext* pContext = NULL);

    // A view of the context's class, child nID of the frame, joined to the context's document.
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);
    CView* GetActiveView() const { return m_pViewActive; }
    // bNotify: the old and the new view hear of it (OnActivateView).
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument();

    // Places the visible bars along the edges they are aligned to (in the order they were
    // created) and the view over the rest of the client area.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    // Shows or hides a bar and lays the frame out again (bDelay: the same, at once).
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    // The status bar's message pane; nID: the first line of that string (AFX_IDS_IDLEMESSAGE:
    // the idle prompt, "Ready" when the program has no such string).
    void SetMessageText(LPCTSTR lpszText);
    void SetMessageText(UINT nID);
    virtual void GetMessageString(UINT nID, CString& rMessage) const;
    // Shows the frame (nCmdShow -1: as it was, or normal when hidden).
    virtual void ActivateFrame(int nCmdShow = -1);
    // After a new document: the first pane becomes the active view, every view gets its
    // initial update, the frame is shown and its title set.
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);

    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    virtual void PostNcDestroy() override;
    void UpdateFrameTitleForDocument(LPCTSTR lpszDocName);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    // Left, the frame notes which of its windows had the focus; activated again, it gives the
    // focus back to that window (OnSetFocus too, when the system focuses the frame itself).
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnClose();
    // The main window tells the help viewer that the program is ending (HELP_QUIT).
    afx_msg void OnDestroy();
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    // The View menu's bar commands: the bar whose child id is the command.
    afx_msg BOOL OnBarCheck(UINT nID);
    afx_msg void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    // Caps Lock, Num Lock and Scroll Lock indicators: on while the key's light is.
    afx_msg void OnUpdateKeyIndicator(CCmdUI* pCmdUI);

    CString m_strTitle;   // the frame's own title, without the document's
    HACCEL m_hAccelTable;

    DECLARE_MESSAGE_MAP()

private:
    CControlBar* GetControlBar(UINT nID) const;
    // The focused window when it is inside the frame, else NULL.
    HWND FocusedChild() const;
    // Notes the focused window when it is inside the frame; focuses the window noted when the
    // frame was last left (FALSE when there is none that can take the focus).
    void SaveFocus();
    BOOL RestoreFocus();
    // The focus to the window noted, or else to the active view; FALSE when neither is there.
    BOOL PassFocusOn();
    // Takes the focus from the frame and the windows inside it, as a minimized frame holds none.
    void DropFocus();
    // Lifts the visible windows the active frame owns back above it where they overlap it:
    // Wine's display driver puts the frame in front of them when it takes the focus.
    void KeepOwnedWindowsAbove();
    static void CALLBACK OwnedWindowsTimerProc(HWND hWnd, UINT nMsg, UINT_PTR nIDEvent, DWORD dwTime);

    CView* m_pViewActive;
    // The message the status bar shows: 0 none yet, (UINT)-1 a program's text.
    UINT m_nIDLastMessage;
    HWND m_hWndFocusSaved;   // the frame's focused window when it was last left
};
