// celledit.h - CCellEdit, the label editor of the wizard's grids: an edit control laid over one
// cell of a tree control, created by the page that edits the cell and deleted by it when the
// edit ends. Losing the focus to another window of its own window asks the page to end the
// edit without the text; a focus that leaves the window leaves the edit open. Enter in a
// single-line edit asks it to take the text.
#pragma once

#include <afxwin.h>

class CCellEdit : public CEdit {
public:
    CCellEdit() {}
    virtual ~CCellEdit();

protected:
    afx_msg void OnKillFocus();
    afx_msg LRESULT OnGetDlgCode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnKeyDown(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};

// What every in-place editor of a grid does when it loses the focus: it sends the grid's
// parent the grid's own cancel request (PVLTREEN_CANCELCHILD from the grid), so that the page
// ends the edit the same way whoever asked. The page may delete the editor while this runs:
// the caller touches nothing of its object afterwards.
void SendCancelCell(HWND hwndEditor);
// The grid's accept request (PVLTREEN_ACCEPTCHILD), sent the same way.
void SendAcceptCell(HWND hwndEditor);

// Enter in a drop-down editor (a message about to be dispatched, whose window is the editor's
// combo box hwndCombo): the edit ends with the choice, as Enter ends a label's edit with its
// text, whether the list is open or not. An open list closes first, taking its highlighted
// entry, as the combo box itself does. TRUE when the message was Enter and is done with.
BOOL TakeChoiceOnEnter(HWND hwndEditor, HWND hwndCombo, const MSG* pMsg);
