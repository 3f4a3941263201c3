// CMenu.
#include "afxwin.h"
#include "afxstate.h"

// Wraps an HMENU and registers the wrapper as the handle's permanent object in the thread's menu
// map, so FromHandle returns it rather than a temporary. Attach and Detach keep the map and
// m_hMenu in step; the destructor destroys any menu still held.
IMPLEMENT_DYNAMIC(CMenu, CObject)

CMenu::~CMenu() {
    DestroyMenu();
}

HMENU CMenu::GetSafeHmenu() const {
    const CMenu* p = this;  // called on a NULL object by design
    __asm__("" : "+r"(p));
    return p != NULL ? p->m_hMenu : NULL;
}

CMenu* PASCAL CMenu::FromHandle(HMENU hMenu) {
    return AfxGetThreadState()->m_menuMap.FromHandle(hMenu);
}

BOOL CMenu::Attach(HMENU hMenu) {
    if (hMenu == NULL || m_hMenu != NULL)
        return FALSE;
    CMenuHandleMap& map = AfxGetThreadState()->m_menuMap;
    // Refuses a menu that another CMenu already holds.
    if (map.LookupPermanent(hMenu) != NULL)
        return FALSE;
    map.SetPermanent(hMenu, this);
    m_hMenu = hMenu;
    return TRUE;
}

HMENU CMenu::Detach() {
    HMENU hMenu = m_hMenu;
    if (hMenu != NULL)
        AfxGetThreadState()->m_menuMap.RemovePermanent(hMenu, this);
    m_hMenu = NULL;
    return hMenu;
}

BOOL CMenu::LoadMenu(UINT nIDResource) {
    if (m_hMenu != NULL)
        return FALSE;
    // A failed load gives NULL, which Attach rejects with FALSE.
    return Attach(::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDResource)));
}

BOOL CMenu::DestroyMenu() {
    if (m_hMenu == NULL)
        return FALSE;
    return ::DestroyMenu(Detach());
}
