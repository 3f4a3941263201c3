/*
 * samplepages.cpp - the window pages of pvlpages: creation and filling at the first visit,
 * activation over the view's page frame, and what each does when it is left.
 */
#include "samples/pages/samplepages.h"
#include "samples/pages/resource.h"

static const DWORD LISTBOX_STYLE = WS_CHILD | WS_TABSTOP | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY;
static const DWORD EDIT_STYLE = WS_CHILD | WS_TABSTOP | ES_WANTRETURN | ES_MULTILINE;

static const char *const LISTBOX_LINES[] = {
    "Item 1", "Item 2", "Item 3", "Item 4", "Item 5", "Item 6",
    "This is a listbox.",
    "Click a tab or use Alt-xxx to",
    "switch to another tab.",
};

static const char *const OTHERLISTBOX_LINES[] = {
    "Item 1", "Item 2", "Item 3", "Item 4", "Item 5", "Item 6",
    "This is another listbox.",
    "Click a tab or use Alt-xxx to switch",
    "If the last item is selected, you can't switch away from this page.",
    "Item 10", "Item 11", "Last item",
};

static const char EDIT_TEXT[] =
    "This is an edit control.\r\n"
    "Click a tab or use Alt-xxx to switch to another tab.\r\n"
    "\r\n"
    " Unlike the other pages in this example, this page is destroyed everytime you switch away from it.\r\n";

static const char REFUSAL_TEXT[] = "Select another item in the listbox, so you can switch to another page.";
static const char LOCKED_TEXT[] = "Now you can't switch to another page.";

static const RECT EMPTY_RECT = {0, 0, 0, 0};

static BOOL CreateListBoxPage(CListBox* pList, CWnd* pParent, UINT nID,
                              const char *const *lines, int nLines)
{
    if (!pList->Create(LISTBOX_STYLE, EMPTY_RECT, pParent, nID))
        return FALSE;
    for (int i = 0; i < nLines; i++)
        pList->AddString(lines[i]);
    pList->SetCurSel(0);
    return TRUE;
}

// The page becomes the control's active page, placed over the page frame, and is shown.
// The library marks every page as a parent of controls, for pages that are dialogs; these
// pages are single controls, which the dialog manager would then search for children instead
// of stopping at them, so Tab could never reach them.
static void ShowPage(CWnd* pPage, CPvlTabs* pTabCtl)
{
    PvlTabs_SetPageActive(pPage->m_hWnd, pTabCtl->m_hWnd, NULL);
    ::SetWindowLongPtr(pPage->m_hWnd, GWL_EXSTYLE,
                       ::GetWindowLongPtr(pPage->m_hWnd, GWL_EXSTYLE) & ~(LONG_PTR)WS_EX_CONTROLPARENT);
    pPage->EnableWindow(TRUE);
    pPage->ShowWindow(SW_SHOW);
}

// A page that goes away with the focus inside it hands the focus to the tab control first;
// otherwise the focus would stay on a hidden window or on none at all.
static void TakeFocusFromPage(CWnd* pPage, CPvlTabs* pTabCtl)
{
    HWND hwndFocus = ::GetFocus();
    if (hwndFocus != NULL && (hwndFocus == pPage->m_hWnd || ::IsChild(pPage->m_hWnd, hwndFocus)) &&
        ::IsWindow(pTabCtl->m_hWnd))
        pTabCtl->SetFocus();
}

// Leaving for good destroys the page; a switch hides and disables it.
static void HideOrDestroyPage(CWnd* pPage, CPvlTabs* pTabCtl, BOOL fDestroy)
{
    if (pPage->m_hWnd != NULL) {
        TakeFocusFromPage(pPage, pTabCtl);
        if (fDestroy) {
            pPage->DestroyWindow();
        } else {
            pPage->ShowWindow(SW_HIDE);
            pPage->EnableWindow(FALSE);
        }
    }
    PvlTabs_SetPageInactive(pTabCtl->m_hWnd);
}

// ---- CSampleListBox ------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CSampleListBox, CListBox)
END_MESSAGE_MAP()

BOOL CSampleListBox::ActivatePage(CWnd* pParent, CPvlTabs* pTabCtl)
{
    if (m_hWnd == NULL &&
        !CreateListBoxPage(this, pParent, IDC_LISTBOXPAGE, LISTBOX_LINES, ARRAYSIZE(LISTBOX_LINES)))
        return FALSE;
    ShowPage(this, pTabCtl);
    return TRUE;
}

void CSampleListBox::DeactivatePage(CWnd* pParent, CPvlTabs* pTabCtl, BOOL fFinal)
{
    (void)pParent;
    HideOrDestroyPage(this, pTabCtl, fFinal);
}

// ---- CSampleEdit ---------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CSampleEdit, CEdit)
END_MESSAGE_MAP()

BOOL CSampleEdit::ActivatePage(CWnd* pParent, CPvlTabs* pTabCtl)
{
    if (m_hWnd == NULL) {
        if (!Create(EDIT_STYLE, EMPTY_RECT, pParent, IDC_EDITPAGE))
            return FALSE;
        SetWindowText(EDIT_TEXT);
    }
    ShowPage(this, pTabCtl);
    return TRUE;
}

void CSampleEdit::DeactivatePage(CWnd* pParent, CPvlTabs* pTabCtl, BOOL fFinal)
{
    (void)pParent;
    (void)fFinal;
    HideOrDestroyPage(this, pTabCtl, TRUE);
}

// ---- CSampleOtherListBox -------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CSampleOtherListBox, CListBox)
    ON_CONTROL_REFLECT(LBN_SELCHANGE, OnSelChange)
END_MESSAGE_MAP()

BOOL CSampleOtherListBox::ActivatePage(CWnd* pParent, CPvlTabs* pTabCtl)
{
    if (m_hWnd == NULL &&
        !CreateListBoxPage(this, pParent, IDC_OTHERLISTBOXPAGE, OTHERLISTBOX_LINES,
                           ARRAYSIZE(OTHERLISTBOX_LINES)))
        return FALSE;
    ShowPage(this, pTabCtl);
    return TRUE;
}

void CSampleOtherListBox::DeactivatePage(CWnd* pParent, CPvlTabs* pTabCtl, BOOL fFinal)
{
    (void)pParent;
    HideOrDestroyPage(this, pTabCtl, fFinal);
}

BOOL CSampleOtherListBox::DeactivatePossible()
{
    if (GetCurSel() == GetCount() - 1) {
        ::MessageBeep(0);
        AfxMessageBox(REFUSAL_TEXT, MB_OK, 0);
        return FALSE;
    }
    return TRUE;
}

void CSampleOtherListBox::OnSelChange()
{
    if (GetCurSel() == GetCount() - 1)
        AfxMessageBox(LOCKED_TEXT, MB_OK, 0);
}
