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
