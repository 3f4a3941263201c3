// samplegraphics.h - the three program-wide graphics a tab of the designed layout can show.
// Layout files record which of them a tab shows, not the image. Whoever loads them (the
// document at construction, from the program's resources: bitmaps 128 and 127, icon 129; a test
// with bitmaps of its own) sets these objects; the layout file only compares and hands out
// their handles.
#pragma once

#include <afxwin.h>

// Bitmap objects that live as long as the program and delete their bitmaps at its exit.
extern CGdiObject g_bmpSampleSmall;   // 10 x 10
extern CGdiObject g_bmpSampleLarge;   // 32 x 32
extern HICON g_hSampleIcon;           // not destroyed by the program
