// The framework's per-thread state: handle maps, the window being created, the message
// being handled and the notification lockout. Internal to the framework (and its tests).
#pragma once
#include "cwnd.h"
#include "cmenu.h"
#include "cgdiobject.h"
#include "chandlemap.h"

typedef CHandleMap<CWnd, HWND, &CWnd::m_hWnd> CWndHandleMap;
typedef CHandleMap<CMenu, HMENU, &CMenu::m_hMenu> CMenuHandleMap;
typedef CHandleMap<CGdiObject, HGDIOBJ, &CGdiObject::m_hObject> CGdiHandleMap;

// The temporary object of a GDI handle: a CFont for a font, a CBitmap for a bitmap.
CGdiObject* AfxNewGdiObject(HGDIOBJ hObject);

struct AFX_THREAD_STATE {
    CWndHandleMap m_windowMap;
    CMenuHandleMap m_menuMap;
    CGdiHandleMap m_gdiMap{&AfxNewGdiObject};   // temporaries only

    // Creation hook: the object waiting for its window, and the thread's WH_CBT hook.
    CWnd* m_pWndInit = NULL;
    HHOOK m_hHookCbt = NULL;

    // The message AfxCallWndProc is handling (Default passes it on).
    MSG m_lastSentMsg = {};

    // While set, OnCommand and OnNotify of this window drop its children's notifications
    // (data exchange sets it around its work so the controls it fills tell nobody).
    HWND m_hLockoutNotifyWindow = NULL;
};

AFX_THREAD_STATE* AFXAPI AfxGetThreadState();
