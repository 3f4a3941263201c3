// CWinThread: the message loop of the program's thread, with idle processing and the
// pre-translation walk.
#pragma once
#include "afx.h"
#include "ccmdtarget.h"

class CWnd;

class CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)
public:
    CWinThread();

    CWnd* m_pMainWnd;   // the main window; its destruction ends the message loop
    MSG m_msgCur;       // the message being processed

    virtual BOOL InitInstance();
    // The message loop: idle processing while the queue is empty, then every message through
    // PumpMessage; ExitInstance's result once WM_QUIT arrives.
    virtual int Run();
    // Gets one message (waiting for it) and dispatches it unless PreTranslateMessage takes
    // it; FALSE on WM_QUIT. Modal loops of the framework use it too.
    virtual BOOL PumpMessage();
    // The pre-translation walk from the message's window up to the main window; a message
    // of a window outside the main window's tree (an unowned modeless window) that its own
    // windows leave goes to the main window's PreTranslateMessage last (its accelerators).
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Idle processing; lCount counts the calls since the last message. Returns TRUE while
    // more idle work is left. Temporary objects are deleted here.
    virtual BOOL OnIdle(LONG lCount);
    // FALSE for messages after which idle processing need not run again (WM_PAINT, the
    // system timer, mouse moves that did not move).
    virtual BOOL IsIdleMessage(MSG* pMsg);
    virtual int ExitInstance();

private:
    POINT m_ptCursorLast;
    UINT m_nMsgLast;
};

CWinThread* AFXAPI AfxGetThread();
