// CCmdTarget and the message maps: static tables of (message, code, id, last id, signature,
// handler) rows, each chained to its base class's table. Window messages are dispatched by
// CWnd::OnWndMsg; commands by OnCmdMsg, which frames override to route them on.
#pragma once
#include "cobject.h"

class CCmdTarget;
typedef void (CCmdTarget::*AFX_PMSG)();

// How a row's handler is called (the handler is stored as AFX_PMSG and cast back to the
// type its signature names before the call).
enum AfxSig : UINT_PTR {
    AfxSig_end = 0,
    AfxSig_vv,     // void ()                               commands, WM_DESTROY, WM_CLOSE, WM_PAINT
    AfxSig_is,     // int (LPCREATESTRUCT)                  WM_CREATE
    AfxSig_vwii,   // void (UINT, int, int)                 WM_SIZE
    AfxSig_vW,     // void (CWnd*)                          WM_SETFOCUS
    AfxSig_lwwM,   // LRESULT (UINT, UINT, CMenu*)          WM_MENUCHAR
    AfxSig_lwl,    // LRESULT (WPARAM, LPARAM)              ON_MESSAGE
    AfxSig_bw,     // BOOL (UINT)                           ON_COMMAND_EX(_RANGE): FALSE routes on
    AfxSig_cmdui,  // void (CCmdUI*)                        ON_UPDATE_COMMAND_UI
    AfxSig_vNMHDRpl, // void (NMHDR*, LRESULT*)             ON_NOTIFY
    AfxSig_hDWw,   // HBRUSH (CDC*, CWnd*, UINT)            WM_CTLCOLOR*
    AfxSig_vwWb,   // void (UINT, CWnd*, BOOL)              WM_ACTIVATE
    AfxSig_vMMI,   // void (MINMAXINFO*)                    WM_GETMINMAXINFO
    AfxSig_hv,     // HCURSOR ()                            WM_QUERYDRAGICON
    AfxSig_vMwb,   // void (CMenu*, UINT, BOOL)             WM_INITMENUPOPUP
    AfxSig_vwwh,   // void (UINT, UINT, HMENU)              WM_MENUSELECT
};

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;   // window message; WM_COMMAND rows are commands and control notifications
    UINT nCode;      // notification code (0 for commands and window messages)
    UINT nID;        // first control or command id (0 for window messages)
    UINT nLastID;    // last id of the range
    UINT_PTR nSig;   // AfxSig_*
    AFX_PMSG pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (PASCAL* pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// A handler of a checked signature as a row's AFX_PMSG, and back: the row keeps every handler
// in one member-pointer type, and the dispatcher restores the type the row's signature names.
template <class PMF>
inline AFX_PMSG AfxToPmsg(PMF pmf) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wcast-function-type"
    return reinterpret_cast<AFX_PMSG>(pmf);
#pragma GCC diagnostic pop
}

template <class PMF>
inline PMF AfxFromPmsg(AFX_PMSG pfn) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wcast-function-type"
    return reinterpret_cast<PMF>(pfn);
#pragma GCC diagnostic pop
}

// The row for (nMsg, nCode, nID) in one table, NULL when there is none.
const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP_ENTRY* lpEntry, UINT nMsg, UINT nCode,
                                            UINT nID);

// Filled by OnCmdMsg instead of calling the handler when a caller only asks who would
// handle a command (command-UI updates use it).
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget;
    AFX_PMSG pmf;
};

#define DECLARE_MESSAGE_MAP() \
protected: \
    static const AFX_MSGMAP* PASCAL GetThisMessageMap(); \
    virtual const AFX_MSGMAP* GetMessageMap() const override;

// The table lives inside the class's own static function, so the rows can name protected
// handlers as &ThisClass::Handler and the base's table is reached through its function.
#define BEGIN_MESSAGE_MAP(theClass, baseClass) \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* PASCAL theClass::GetThisMessageMap() { \
        [[maybe_unused]] typedef theClass ThisClass; \
        typedef baseClass TheBaseClass; \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP() \
            {0, 0, 0, 0, AfxSig_end, (AFX_PMSG)0} \
        }; \
        static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
        return &messageMap; \
    }

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget();

    // Looks the command (nID, nCode) up in this object's message map chain and calls its
    // handler; FALSE when there is none. With pHandlerInfo the handler is only reported.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // The hourglass while a long operation runs (counted; see CWaitCursor, cwaitcursor.cpp).
    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

protected:
    static const AFX_MSGMAP* PASCAL GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

    // Calls a command row's handler.
    BOOL DispatchCmdMsg(const AFX_MSGMAP_ENTRY* lpEntry, UINT nID, int nCode, void* pExtra);
};

// Notification codes of commands. CN_UPDATE_COMMAND_UI asks a command's ON_UPDATE_COMMAND_UI
// row (pExtra is the CCmdUI) to set the state of the menu item, button or pane.
#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI ((UINT)(-1))
