// Message-map rows. Each macro names the handler the programs declare with the standard
// signature; the handler is converted to AFX_PMSG only after it was checked against that
// signature, and converted back by the dispatcher.
#pragma once
#include "ccmdtarget.h"

// Reflected messages: a parent hands a child's notification back to the child's own map
// under WM_REFLECT_BASE + message (see CWnd::ReflectChildNotify).
#define WM_REFLECT_BASE 0xBC00

// Framework messages.
#define WM_IDLEUPDATECMDUI 0x0363
#define WM_INITIALUPDATE 0x0364

#define AFX_MSG_ROW(msg, code, id, lastId, sig, type, pfn) \
    {msg, code, id, lastId, sig, AfxToPmsg(static_cast<type>(pfn))},

// Window messages.
#define ON_WM_CREATE() \
    AFX_MSG_ROW(WM_CREATE, 0, 0, 0, AfxSig_is, int (CWnd::*)(LPCREATESTRUCT), &ThisClass::OnCreate)
#define ON_WM_DESTROY() \
    AFX_MSG_ROW(WM_DESTROY, 0, 0, 0, AfxSig_vv, void (CWnd::*)(), &ThisClass::OnDestroy)
#define ON_WM_CLOSE() \
    AFX_MSG_ROW(WM_CLOSE, 0, 0, 0, AfxSig_vv, void (CWnd::*)(), &ThisClass::OnClose)
#define ON_WM_PAINT() \
    AFX_MSG_ROW(WM_PAINT, 0, 0, 0, AfxSig_vv, void (CWnd::*)(), &ThisClass::OnPaint)
#define ON_WM_SIZE() \
    AFX_MSG_ROW(WM_SIZE, 0, 0, 0, AfxSig_vwii, void (CWnd::*)(UINT, int, int), &ThisClass::OnSize)
#define ON_WM_SETFOCUS() \
    AFX_MSG_ROW(WM_SETFOCUS, 0, 0, 0, AfxSig_vW, void (CWnd::*)(CWnd*), &ThisClass::OnSetFocus)
#define ON_WM_MENUCHAR() \
    AFX_MSG_ROW(WM_MENUCHAR, 0, 0, 0, AfxSig_lwwM, LRESULT (CWnd::*)(UINT, UINT, CMenu*), \
                &ThisClass::OnMenuChar)

// Any message, handled as LRESULT Handler(WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn) \
    AFX_MSG_ROW(message, 0, 0, 0, AfxSig_lwl, LRESULT (CWnd::*)(WPARAM, LPARAM), &ThisClass::memberFxn)

// Commands (menus, accelerators) and control notifications; a command row also receives
// BN_CLICKED, whose code is 0.
#define ON_COMMAND(id, memberFxn) \
    {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(id), AfxSig_vv, \
     static_cast<AFX_PMSG>(&ThisClass::memberFxn)},
#define ON_CONTROL(wNotifyCode, id, memberFxn) \
    {WM_COMMAND, (UINT)(wNotifyCode), (UINT)(id), (UINT)(id), AfxSig_vv, \
     static_cast<AFX_PMSG>(&ThisClass::memberFxn)},
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)

// A control's own notification, reflected to it by its parent; handled rows do not reach
// the parent's map.
#define ON_CONTROL_REFLECT(wNotifyCode, memberFxn) \
    {WM_REFLECT_BASE + WM_COMMAND, (UINT)(wNotifyCode), 0, 0, AfxSig_vv, \
     static_cast<AFX_PMSG>(&ThisClass::memberFxn)},

// Frames, form views and dialogs.
class CCmdUI;
class CDC;
#define ON_WM_ACTIVATE() \
    AFX_MSG_ROW(WM_ACTIVATE, 0, 0, 0, AfxSig_vwWb, void (CWnd::*)(UINT, CWnd*, BOOL), &ThisClass::OnActivate)
#define ON_WM_GETMINMAXINFO() \
    AFX_MSG_ROW(WM_GETMINMAXINFO, 0, 0, 0, AfxSig_vMMI, void (CWnd::*)(MINMAXINFO*), \
                &ThisClass::OnGetMinMaxInfo)
#define ON_WM_QUERYDRAGICON() \
    AFX_MSG_ROW(WM_QUERYDRAGICON, 0, 0, 0, AfxSig_hv, HCURSOR (CWnd::*)(), &ThisClass::OnQueryDragIcon)
#define ON_WM_INITMENUPOPUP() \
    AFX_MSG_ROW(WM_INITMENUPOPUP, 0, 0, 0, AfxSig_vMwb, void (CWnd::*)(CMenu*, UINT, BOOL), \
                &ThisClass::OnInitMenuPopup)
#define ON_WM_MENUSELECT() \
    AFX_MSG_ROW(WM_MENUSELECT, 0, 0, 0, AfxSig_vwwh, void (CWnd::*)(UINT, UINT, HMENU), \
                &ThisClass::OnMenuSelect)
#ifndef WM_CTLCOLOR
#define WM_CTLCOLOR 0x0019   // the row of the WM_CTLCOLOR* messages (the old message's number)
#endif
// One row for all the WM_CTLCOLOR* messages: nCtlColor is CTLCOLOR_MSGBOX .. CTLCOLOR_STATIC.
#define ON_WM_CTLCOLOR() \
    AFX_MSG_ROW(WM_CTLCOLOR, 0, 0, 0, AfxSig_hDWw, HBRUSH (CWnd::*)(CDC*, CWnd*, UINT), \
                &ThisClass::OnCtlColor)

// Control notifications.
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
// A WM_NOTIFY of control id; the handler sets the message's result through pResult.
#define ON_NOTIFY(wNotifyCode, id, memberFxn) \
    AFX_MSG_ROW(WM_NOTIFY, (UINT)(wNotifyCode), (UINT)(id), (UINT)(id), AfxSig_vNMHDRpl, \
                void (CWnd::*)(NMHDR*, LRESULT*), &ThisClass::memberFxn)

// Commands: an extended handler gets the command's id and answers whether it took it;
// an update handler sets the state of the command's menu items, buttons and panes.
#define ON_COMMAND_EX(id, memberFxn) \
    AFX_MSG_ROW(WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(id), AfxSig_bw, BOOL (CCmdTarget::*)(UINT), \
                &ThisClass::memberFxn)
#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn) \
    AFX_MSG_ROW(WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(idLast), AfxSig_bw, \
                BOOL (CCmdTarget::*)(UINT), &ThisClass::memberFxn)
#define ON_UPDATE_COMMAND_UI(id, memberFxn) \
    AFX_MSG_ROW(WM_COMMAND, CN_UPDATE_COMMAND_UI, (UINT)(id), (UINT)(id), AfxSig_cmdui, \
                void (CCmdTarget::*)(CCmdUI*), &ThisClass::memberFxn)
