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

// The parsing and formatting alone (no profile): ParseWindowPlacement answers as
// ReadWindowPlacement does for a value; FormatWindowPlacement fills a buffer of cbBuffer bytes.
BOOL ParseWindowPlacement(LPCSTR lpszValue, WINDOWPLACEMENT* pwp);
void FormatWindowPlacement(const WINDOWPLACEMENT* pwp, LPSTR lpszBuffer, int cbBuffer);
