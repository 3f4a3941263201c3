// windowplacement.h - window placements kept in the program's profile as ten numbers:
// flags, showCmd, the minimised and maximised positions and the normal rectangle.
#pragma once

#include <windows.h>

// The format of a placement in the profile.
#define WINDOWPLACEMENT_FORMAT "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d"

// TRUE with the record filled (length and the ten values) when the profile value of
// section/key holds all ten numbers; otherwise FALSE and the record is left as it was.
BOOL ReadWindowPlacement(WINDOWPLACEMENT* pwp, LPCSTR lpszSection, LPCSTR lpszKey);
void WriteWindowPlacement(const WINDOWPLACEMENT* pwp, LPCSTR lpszSection, LPCSTR lpszKey);

// Moves the normal rectangle of a placement read back, without resizing it, onto the work area
// of the monitor it lies on or nearest to: a window saved near an edge comes back whole. One
// larger than the work area starts at its top left corner, where its title bar can be reached.
// The rectangle is in workspace coordinates, those of a top-level window without
// WS_EX_TOOLWINDOW.
void FitPlacementToWorkArea(WINDOWPLACEMENT* pwp);
// Moves the rectangle the least that puts it inside rcArea, without resizing it; the left and
// top edges win over the right and bottom ones where it is too large.
void MoveRectInto(RECT* prc, const RECT& rcArea);

// The parsing and formatting alone (no profile): ParseWindowPlacement answers as
// ReadWindowPlacement does for a value; FormatWindowPlacement fills a buffer of cbBuffer bytes.
BOOL ParseWindowPlacement(LPCSTR lpszValue, WINDOWPLACEMENT* pwp);
void FormatWindowPlacement(const WINDOWPLACEMENT* pwp, LPSTR lpszBuffer, int cbBuffer);
