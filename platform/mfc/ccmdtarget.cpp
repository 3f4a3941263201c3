// CCmdTarget: command lookup through the message map chain.
#include "afxwin.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

CCmdTarget::CCmdTarget() {}

// The root of every chain: no rows and no base.
const AFX_MSGMAP* PASCAL CCmdTarget::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig_end, (AFX_PMSG)0}};
    static const AFX_MSGMAP map = {NULL, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP_ENTRY* lpEntry, UINT nMsg, UINT nCode,
                                            UINT nID) {
    for (; lpEntry->nSig != AfxSig_end; ++lpEntry) {
        if (lpEntry->nMessage == nMsg && lpEntry->nCode == nCode && nID >= lpEntry->nID &&
            nID <= lpEntry->nLastID)
            return lpEntry;
    }
    return NULL;
}

BOOL CCmdTarget::DispatchCmdMsg(const AFX_MSGMAP_ENTRY* lpEntry, UINT nID, int nCode, void* pExtra) {
    switch (lpEntry->nSig) {
    case AfxSig_vv:
        (this->*lpEntry->pfn)();
        return TRUE;
    case AfxSig_bw:
        // An extended command handler that answers FALSE lets the next target in the
        // route have the command.
        return (this->*AfxFromPmsg<BOOL (CCmdTarget::*)(UINT)>(lpEntry->pfn))(nID);
    case AfxSig_cmdui: {
        // The handler may hand the update on (ContinueRouting): then this target did not
        // take it and the route goes on.
        CCmdUI* pCmdUI = static_cast<CCmdUI*>(pExtra);
        pCmdUI->m_bContinueRouting = FALSE;
        (this->*AfxFromPmsg<void (CCmdTarget::*)(CCmdUI*)>(lpEntry->pfn))(pCmdUI);
        return !pCmdUI->m_bContinueRouting;
    }
    default:
        return FALSE;
    }
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    for (const AFX_MSGMAP* pMap = GetMessageMap(); pMap != NULL;
         pMap = pMap->pfnGetBaseMap != NULL ? pMap->pfnGetBaseMap() : NULL) {
        const AFX_MSGMAP_ENTRY* lpEntry =
            AfxFindMessageEntry(pMap->lpEntries, WM_COMMAND, static_cast<UINT>(nCode), nID);
        if (lpEntry == NULL)
            continue;
        if (pHandlerInfo != NULL) {
            pHandlerInfo->pTarget = this;
            pHandlerInfo->pmf = lpEntry->pfn;
            return TRUE;
        }
        // The handler may delete this object: nothing of it is touched afterwards.
        return DispatchCmdMsg(lpEntry, nID, nCode, pExtra);
    }
    return FALSE;
}
