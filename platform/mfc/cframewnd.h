// CFrameWnd: a program's main window. LoadFrame makes it from one resource number (title
// string, menu, accelerators, icon); while it is created it makes its view from the
// CCreateContext, keeps the view over its client area, passes the focus on to the active view
// and routes commands view -> document -> frame -> application.
#pragma once
#include "cwnd.h"

class CView;
class CDocument;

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

    // Places the view over the client area.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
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
    afx_msg void OnClose();

    CString m_strTitle;   // the frame's own title, without the document's
    HACCEL m_hAccelTable;

    DECLARE_MESSAGE_MAP()

private:
    CView* m_pViewActive;
};
