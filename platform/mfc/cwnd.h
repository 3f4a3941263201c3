// CWnd: one window object per HWND, the framework's window procedure and message maps.
//
// What derived framework classes (CDialog, CFrameWnd, CView, the wrappers) build on:
// - Creation: CreateEx/Create call PreCreateWindow, then AfxHookWindowCreate(this) before
//   the CreateWindowEx / CreateDialog... call and AfxUnhookWindowCreate() after it. The thread's
//   WH_CBT hook attaches the first window created in between to the object and subclasses it
//   with AfxWndProc, so WM_NCCREATE, WM_CREATE (and a dialog's WM_INITDIALOG) reach it.
//   AfxUnhookWindowCreate returns FALSE when no window was attached (creation failed before
//   the window existed); the caller then calls PostNcDestroy itself, as CreateEx does.
// - m_pfnSuper holds the procedure the window had before it was subclassed: the class's
//   procedure, which for a window made from a dialog template is the dialog manager's
//   (DefDlgProc). DefWindowProc (virtual) and Default() call it, so every message a map does
//   not handle gets the window's normal default processing, also in dialogs.
// - Dialogs: WM_INITDIALOG arrives through AfxWndProc and the message map like every other
//   message (the dialog class's procedure is reached only by DefWindowProc). CDialog
//   handles it with a row ON_MESSAGE(WM_INITDIALOG, HandleInitDialog) whose handler calls its
//   virtual OnInitDialog and returns its result; an exception from OnInitDialog is so caught
//   by the window procedure's exception boundary, never inside the dialog manager.
//   A DLGPROC given to CreateDialogIndirectParam only sees what the map leaves to DefDlgProc.
// - Commands: OnCommand (virtual) -> the child's OnChildNotify (reflection) -> OnCmdMsg
//   (virtual; frames override it to route commands on). While a window's handle is in
//   AFX_THREAD_STATE::m_hLockoutNotifyWindow (UpdateData sets it), OnCommand and OnNotify
//   drop the control notifications of that window's children.
// - Pre-translation: CWinThread::PreTranslateMessage calls WalkPreTranslateTree, which asks
//   PreTranslateMessage of every permanent object from the message's window up to the main
//   window; a window outside the main window's tree then gets the main window's
//   PreTranslateMessage last, so its accelerators work in the program's modeless windows.
//   A modal loop (CDialog::DoModal) runs AfxGetThread()->PumpMessage() to get the same.
// - Destruction: WM_NCDESTROY passes to the old procedure, then the object is unsubclassed,
//   removed from the handle map and m_hWnd cleared, then PostNcDestroy (virtual) runs; frames
//   and views delete themselves there. The main window's destruction ends the message loop.
#pragma once
#include "afx.h"
#include "ccmdtarget.h"

class CMenu;
class CDC;
class CFont;
class CDataExchange;
struct CCreateContext;

class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
public:
    CWnd();
    virtual ~CWnd();

    HWND m_hWnd;

    // Both accept a NULL object (pParent->GetSafeHwnd() with no parent gives NULL).
    operator HWND() const { return GetSafeHwnd(); }
    HWND GetSafeHwnd() const;

    // Handle map (per thread). FromHandle makes a temporary object for a window that has no
    // permanent one; temporaries live until the thread's next idle time.
    static CWnd* PASCAL FromHandle(HWND hWnd);
    static CWnd* PASCAL FromHandlePermanent(HWND hWnd);
    static void PASCAL DeleteTempMap();
    BOOL Attach(HWND hWndNew);
    HWND Detach();

    // Subclassing: the window's procedure becomes AfxWndProc and the old one is kept in
    // m_pfnSuper. A window that already has a permanent object is refused.
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    HWND UnsubclassWindow();
    // Asks for the three-dimensional look of one control (nControlType: the kind of control,
    // -1 for the kind its class names). The system draws its controls in three dimensions
    // itself, as it does for CWinApp::Enable3dControls: the control keeps its look and its
    // window procedure. TRUE for an object with a window, FALSE without one.
    BOOL SubclassCtl3d(int nControlType = -1);

    // Creation.
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                        const RECT& rect, CWnd* pParentWnd, UINT nID, CCreateContext* pContext = NULL);
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                  int x, int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu,
                  LPVOID lpParam = NULL);
    // FALSE (and nothing else) for an object without a window.
    virtual BOOL DestroyWindow();

    // Window procedure and dispatch.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The message being handled, passed on to DefWindowProc.
    LRESULT Default();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    static BOOL PASCAL WalkPreTranslateTree(HWND hWndStop, MSG* pMsg);

    // Data exchange between the window's controls and the object's members (defined with
    // CDataExchange): TRUE to read and validate the controls, FALSE to fill them.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* pDX);

    // Messages and attributes.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return ::SendMessage(m_hWnd, message, wParam, lParam);
    }
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return ::PostMessage(m_hWnd, message, wParam, lParam);
    }
    DWORD GetStyle() const { return (DWORD)::GetWindowLongPtr(m_hWnd, GWL_STYLE); }
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    void SetWindowText(LPCTSTR lpszString) { ::SetWindowText(m_hWnd, lpszString); }
    int GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const {
        return ::GetWindowText(m_hWnd, lpszStringBuf, nMaxCount);
    }
    void GetWindowText(CString& rString) const;
    int GetWindowTextLength() const { return ::GetWindowTextLength(m_hWnd); }
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    CMenu* GetMenu() const;
    void SetRedraw(BOOL bRedraw = TRUE) { ::SendMessage(m_hWnd, WM_SETREDRAW, bRedraw, 0); }

    // Window relations; the objects returned may be temporary.
    CWnd* GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
    CWnd* GetDlgItem(int nID) const { return FromHandle(::GetDlgItem(m_hWnd, nID)); }
    CWnd* GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const {
        return FromHandle(::GetNextDlgTabItem(m_hWnd, pWndCtl->GetSafeHwnd(), bPrevious));
    }
    CWnd* GetTopLevelParent() const;
    static CWnd* PASCAL GetFocus() { return FromHandle(::GetFocus()); }
    CWnd* SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }

    // Size, position and state.
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE) {
        ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
    }
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE) {
        MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left,
                   lpRect->bottom - lpRect->top, bRepaint);
    }
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
        return ::SetWindowPos(m_hWnd, pWndInsertAfter != NULL ? pWndInsertAfter->m_hWnd : NULL, x, y, cx, cy, nFlags);
    }
    void GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }
    void GetWindowRect(LPRECT lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }
    BOOL ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }
    BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    BOOL EnableWindow(BOOL bEnable = TRUE) { return ::EnableWindow(m_hWnd, bEnable); }
    BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    void UpdateWindow() { ::UpdateWindow(m_hWnd); }
    void Invalidate(BOOL bErase = TRUE) { ::InvalidateRect(m_hWnd, NULL, bErase); }
    BOOL GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const {
        lpwndpl->length = sizeof(WINDOWPLACEMENT);
        return ::GetWindowPlacement(m_hWnd, lpwndpl);
    }
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl) { return ::SetWindowPlacement(m_hWnd, lpwndpl); }
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE) { ::InvalidateRect(m_hWnd, lpRect, bErase); }

protected:
    // Called when the window is about to be created; the CREATESTRUCT may be changed. FALSE
    // stops the creation. A NULL class name becomes the framework's "AfxWnd40s".
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // Called after the window's last message (WM_NCDESTROY), with m_hWnd already NULL.
    virtual void PostNcDestroy();

    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // A notification of this control that its parent hands back; by default looked up in
    // this object's own map under WM_REFLECT_BASE + message.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // Offers a child's notification to the child's permanent object (reflection).
    static BOOL PASCAL ReflectToChild(HWND hWndChild, UINT message, WPARAM wParam, LPARAM lParam,
                                      LRESULT* pResult);
    // The row of this object's message map chain for (nMsg, nCode, nID), NULL for none.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT nMsg, UINT nCode, UINT nID) const;

    // Default handlers: each passes the message on to DefWindowProc.
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg LRESULT OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu);
    afx_msg void OnNcDestroy();
    // More default handlers (cwnd_msgdefault.cpp). OnCtlColor gives dialogs the application's
    // dialog colours (SetDialogBkColor) before the default brush.
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg HCURSOR OnQueryDragIcon();
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);

    // The brush of the application's dialog colours for a WM_CTLCOLOR* message of a dialog
    // window (SetDialogBkColor); NULL when the message keeps its default handling.
    HBRUSH OnDialogCtlColor(UINT message, HDC hDC, HWND hWndCtl);

    WNDPROC m_pfnSuper;

    friend LRESULT AFXAPI AfxCallWndProc(CWnd*, HWND, UINT, WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()
};

// The window procedure of framework windows, and its body for one object: it runs
// WindowProc inside the exception boundary (no exception ever unwinds into the system).
LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT AFXAPI AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// Creation hook (see the top of this file).
void AFXAPI AfxHookWindowCreate(CWnd* pWnd);
BOOL AFXAPI AfxUnhookWindowCreate();
