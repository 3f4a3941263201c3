// windowplacement.cpp - reading and writing window placements in the profile.
#include "wizard/windowplacement.h"

#include <afxwin.h>
#include <stdio.h>

#include <algorithm>

// Ten numbers of at most 11 characters each, nine commas and the terminating zero fit.
static const int CB_PLACEMENT = 128;

BOOL ParseWindowPlacement(LPCSTR lpszValue, WINDOWPLACEMENT* pwp)
{
    if (lpszValue == NULL || *lpszValue == '\0') return FALSE;
    UINT flags, showCmd;
    int v[8];
    // Taken only when all ten numbers were converted: a value of nine is left alone.
    if (sscanf(lpszValue, WINDOWPLACEMENT_FORMAT, &flags, &showCmd, &v[0], &v[1], &v[2], &v[3],
               &v[4], &v[5], &v[6], &v[7]) != 10)
        return FALSE;
    pwp->length = sizeof(WINDOWPLACEMENT);
    pwp->flags = flags;
    pwp->showCmd = showCmd;
    pwp->ptMinPosition.x = v[0];
    pwp->ptMinPosition.y = v[1];
    pwp->ptMaxPosition.x = v[2];
    pwp->ptMaxPosition.y = v[3];
    pwp->rcNormalPosition.left = v[4];
    pwp->rcNormalPosition.top = v[5];
    pwp->rcNormalPosition.right = v[6];
    pwp->rcNormalPosition.bottom = v[7];
    return TRUE;
}

void FormatWindowPlacement(const WINDOWPLACEMENT* pwp, LPSTR lpszBuffer, int cbBuffer)
{
    snprintf(lpszBuffer, cbBuffer, WINDOWPLACEMENT_FORMAT, pwp->flags, pwp->showCmd,
             (int)pwp->ptMinPosition.x, (int)pwp->ptMinPosition.y, (int)pwp->ptMaxPosition.x,
             (int)pwp->ptMaxPosition.y, (int)pwp->rcNormalPosition.left,
             (int)pwp->rcNormalPosition.top, (int)pwp->rcNormalPosition.right,
             (int)pwp->rcNormalPosition.bottom);
}

BOOL ReadWindowPlacement(WINDOWPLACEMENT* pwp, LPCSTR lpszSection, LPCSTR lpszKey)
{
    CString value = AfxGetApp()->GetProfileString(lpszSection, lpszKey);
    return ParseWindowPlacement(value, pwp);
}

void WriteWindowPlacement(const WINDOWPLACEMENT* pwp, LPCSTR lpszSection, LPCSTR lpszKey)
{
    char szValue[CB_PLACEMENT];
    FormatWindowPlacement(pwp, szValue, sizeof(szValue));
    AfxGetApp()->WriteProfileString(lpszSection, lpszKey, szValue);
}

void MoveRectInto(RECT* prc, const RECT& rcArea)
{
    int dx = std::max(rcArea.left - prc->left, std::min(0L, rcArea.right - prc->right));
    int dy = std::max(rcArea.top - prc->top, std::min(0L, rcArea.bottom - prc->bottom));
    ::OffsetRect(prc, dx, dy);
}

void FitPlacementToWorkArea(WINDOWPLACEMENT* pwp)
{
    MONITORINFO mi;
    mi.cbSize = sizeof(mi);
    if (!::GetMonitorInfo(::MonitorFromRect(&pwp->rcNormalPosition, MONITOR_DEFAULTTONEAREST), &mi)) return;
    // Workspace coordinates leave out the taskbar at the monitor's left or top edge: there the
    // work area starts at the monitor's corner.
    RECT rcWork = mi.rcWork;
    ::OffsetRect(&rcWork, mi.rcMonitor.left - mi.rcWork.left, mi.rcMonitor.top - mi.rcWork.top);
    MoveRectInto(&pwp->rcNormalPosition, rcWork);
}
