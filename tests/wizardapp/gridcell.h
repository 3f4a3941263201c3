// Helper of the wizard's in-process tests that work the grids of the Tabs and ToolTips pages.
#pragma once
#include <windows.h>

#include "tree/pvltree.h"

namespace wizardtest {

// A press and release in the middle of a cell, as the mouse gives them; false when the cell
// has no place on the grid.
inline bool PressCell(HWND grid, int item, int column) {
    int col = column;
    const RECT* rc = (const RECT*)SendMessageA(grid, PVLTREEM_GETCELLRECT, item, (LPARAM)&col);
    if (rc == nullptr) return false;
    LPARAM pt = MAKELPARAM((rc->left + rc->right) / 2, (rc->top + rc->bottom) / 2);
    SendMessageA(grid, WM_LBUTTONDOWN, MK_LBUTTON, pt);
    SendMessageA(grid, WM_LBUTTONUP, 0, pt);
    return true;
}

}  // namespace wizardtest
