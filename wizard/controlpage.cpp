// controlpage.cpp - the Control page: the grid of the sample control's description.
#include "wizard/controlpage.h"

#include <stdio.h>

#include "wizard/miscpageids.h"
#include "wizard/sampletabs.h"
#include "wizard/wizardapp.h"
#include "wizard/wizarddoc.h"

// MEMBER_COLUMN_WIDTH is the Member column's width as handed to the grid. COLUMN_BITMAP_STYLE goes
// unchanged into both columns' bitmapStyle.
static const int MEMBER_COLUMN_WIDTH = 75;
static const WORD COLUMN_BITMAP_STYLE = 2;
// A click on a column header, sent when the button is released.
static const UINT TREEN_HEADERCLICK = PVLTREEN_LBUTTONDOWN + PVLTREEAREA_COLUMNHEADER;

IMPLEMENT_DYNCREATE(CControlPage, CFormPage)

BEGIN_MESSAGE_MAP(CControlPage, CFormPage)
    ON_CONTROL(TREEN_HEADERCLICK, IDC_CONTROL_TREE, OnHeaderClicked)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CControlPage::CControlPage()
    : CFormPage(IDD_CONTROLPAGE)
{
}

void CControlPage::DoDataExchange(CDataExchange* pDX)
{
    CFormPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CONTROL_TREE, m_tree);
}

BOOL CControlPage::ActivatePage(CWnd* pParent, CPvlTabs* pTabCtl)
{
    // The page registers itself only once activation has succeeded, so the document never points
    // at a page without a window.
    if (!ActivateFormPage(pParent, pTabCtl)) return FALSE;
    // The sample control refreshes the grid at its notifications from now on.
    if (g_pWizardDoc != NULL) g_pWizardDoc->m_pControlPage = this;
    return TRUE;
}

void CControlPage::DeactivatePage(CWnd* pParent, CPvlTabs* pTabCtl, BOOL fFinal)
{
    // Unregistered first: a final deactivation deletes this page.
    if (g_pWizardDoc != NULL && g_pWizardDoc->m_pControlPage == this) g_pWizardDoc->m_pControlPage = NULL;
    DeactivateFormPage(pParent, pTabCtl, fFinal);
}

// The grid shows what the control reports, never the document: updates change nothing here.
void CControlPage::OnUpdate(CView*, LPARAM, CObject*)
{
}

void CControlPage::OnInitialUpdate()
{
    // The grid's look is set here by hand, without row headers, and the grid's own font is reused
    // for its column headers. The column titles are local arrays because the column structure
    // takes non-const text.
    CFormPage::OnInitialUpdate();
    HFONT hFont = (HFONT)m_tree.SendMessage(WM_GETFONT);
    m_tree.SendMessage(PVLTREEM_SETHEADERFONT, (WPARAM)hFont, FALSE);
    m_tree.SendMessage(PVLTREEM_SETSHOWHEADERS, TRUE);
    m_tree.SendMessage(PVLTREEM_SETLINES, FALSE);
    m_tree.SendMessage(PVLTREEM_SETBUTTONS, FALSE);
    m_tree.SendMessage(PVLTREEM_SETGRIDLINES, TRUE);
    m_tree.SendMessage(PVLTREEM_SETELLIPSIS, TRUE);
    m_tree.SendMessage(PVLTREEM_SETINACTIVESEL, 1);   // a framed selection without the focus
    m_tree.SendMessage(PVLTREEM_SETHEADERBUTTONS, TRUE);
    char szMember[] = "Member";
    char szValue[] = "Value";
    PVLTREE_COLUMNEX columns[2];
    ZeroMemory(columns, sizeof(columns));
    columns[0].width = MEMBER_COLUMN_WIDTH;
    columns[0].title = szMember;
    columns[0].bitmapStyle = COLUMN_BITMAP_STYLE;
    columns[1].width = -1;   // the rest of the grid
    columns[1].title = szValue;
    columns[1].bitmapStyle = COLUMN_BITMAP_STYLE;
    m_tree.SendMessage(PVLTREEM_SETCOLUMNSEX, 2, (LPARAM)columns);
    FillTree();
}

static void FormatBool(char* pszText, size_t cchText, long value)
{
    // Any nonzero value prints TRUE.
    snprintf(pszText, cchText, "%s", value ? "TRUE" : "FALSE");
}

static void FormatInt(char* pszText, size_t cchText, long value)
{
    // The value is narrowed to int to match %d.
    snprintf(pszText, cchText, "%d", (int)value);
}

static void FormatHex(char* pszText, size_t cchText, unsigned long value)
{
    // The value is zero-padded to eight hex digits, so 0x40 prints as 0x00000040.
    snprintf(pszText, cchText, "0x%08lx", value);
}

// Handles and pointers in all their digits: 8 in a 32-bit program, 16 in a 64-bit one (a
// pointer cut to 32 bits would show another address).
static void FormatPointer(char* pszText, size_t cchText, ULONG_PTR value)
{
    // The field width comes from sizeof. For example, 0x1f prints as 0x0000001f in a 32-bit build
    // and as 0x000000000000001f in a 64-bit one.
    snprintf(pszText, cchText, "0x%0*llx", (int)(2 * sizeof(ULONG_PTR)), (unsigned long long)value);
}

void CControlPage::FillTree()
{
    if (m_tree.m_hWnd == NULL) return;
    // The top row and the caret are kept before the rows are deleted. They are restored even when
    // no control info is available and the grid stays empty.
    const LRESULT top = m_tree.SendMessage(PVLTREEM_GETTOPINDEX);
    const LRESULT caret = m_tree.SendMessage(PVLTREEM_GETCARET);
    m_tree.SendMessage(WM_SETREDRAW, FALSE);
    m_tree.SendMessage(PVLTREEM_DELETEALL);

    CSampleTabs* pTabs = WizardApp()->m_pSampleTabs;
    PVLTABS_CONTROL ctl;
    // Zeroed first, so any member GetControlInfo leaves unset shows as 0 or FALSE instead of
    // leftover stack contents.
    ZeroMemory(&ctl, sizeof(ctl));
    if (pTabs != NULL && pTabs->m_hWnd != NULL && pTabs->GetControlInfo(&ctl)) {
        struct Row {
            const char* pszMember;
            char szValue[64];
        };
        // The 26 add calls below fill the array exactly, since add has no bound check, so another
        // row needs the array size raised.
        Row rows[26];
        int n = 0;
        // add records the member's name and returns that row's value buffer for the formatter to
        // write into, advancing n.
        auto add = [&](const char* pszMember) -> char* {
            rows[n].pszMember = pszMember;
            return rows[n++].szValue;
        };
        const size_t cch = sizeof(rows[0].szValue);
        FormatInt(add("nTabs"), cch, ctl.nTabs);
        // Shown as left,top-right,bottom, for example 0,0-200,24. snprintf cuts any longer text at
        // the 64-character buffer.
        snprintf(add("ClientRect"), cch, "%d,%d-%d,%d", (int)ctl.ClientRect.left, (int)ctl.ClientRect.top,
                 (int)ctl.ClientRect.right, (int)ctl.ClientRect.bottom);
        FormatBool(add("fLeftButton"), cch, ctl.fLeftButton);
        FormatBool(add("fRightButton"), cch, ctl.fRightButton);
        FormatInt(add("visibleLeftTab"), cch, ctl.visibleLeftTab);
        FormatInt(add("naturalSize"), cch, ctl.naturalSize);
        FormatHex(add("style"), cch, (unsigned long)ctl.style);
        FormatInt(add("nRows"), cch, ctl.nRows);
        FormatInt(add("nRowTabs"), cch, ctl.nRowTabs);
        FormatInt(add("leftMargin"), cch, ctl.leftMargin);
        FormatInt(add("rightMargin"), cch, ctl.rightMargin);
        FormatBool(add("fFixed"), cch, ctl.fFixed);
        FormatBool(add("fClientArea"), cch, ctl.fClientArea);
        FormatBool(add("fMultiline"), cch, ctl.fMultiline);
        FormatBool(add("fDialog"), cch, ctl.fDialog);
        FormatBool(add("fTextOnly"), cch, ctl.fTextOnly);
        FormatBool(add("fScrollable"), cch, ctl.fScrollable);
        FormatBool(add("fHideScrollButtons"), cch, ctl.fHideScrollButtons);
        FormatBool(add("fBoldFont"), cch, ctl.fBoldFont);
        FormatBool(add("fFillComplete"), cch, ctl.fFillComplete);
        FormatBool(add("fToolTips"), cch, ctl.fToolTips);
        FormatBool(add("fDropText"), cch, ctl.fDropText);
        FormatBool(add("fCondScrollButtons"), cch, ctl.fCondScrollButtons);
        FormatPointer(add("hButtonBitmap"), cch, (ULONG_PTR)ctl.hButtonBitmap);
        FormatPointer(add("lpTabData"), cch, (ULONG_PTR)ctl.lpTabData);
        FormatPointer(add("hwndSubDlg"), cch, (ULONG_PTR)ctl.hwndSubDlg);
        for (int i = 0; i < n; i++) {
            // A negative result means the row was not added, and its value is skipped. The value
            // goes into column 1 only when switching the text column succeeds.
            LRESULT item = m_tree.SendMessage(PVLTREEM_ADDITEM, 0, (LPARAM)rows[i].pszMember);
            if (item < 0) continue;
            if (m_tree.SendMessage(PVLTREEM_SETTEXTCOLUMN, 1) >= 0)
                m_tree.SendMessage(PVLTREEM_SETTEXT, item, (LPARAM)rows[i].szValue);
        }
    }
    // The sort happens before the caret is restored. Because the caret is restored by index, it
    // keeps its position, not its member, when the order changes.
    SortByPressedHeader();

    m_tree.SendMessage(PVLTREEM_SETCARET, caret);
    m_tree.SendMessage(PVLTREEM_SETSEL, caret);
    m_tree.SendMessage(PVLTREEM_SETTOPINDEX, top);
    m_tree.SendMessage(WM_SETREDRAW, TRUE);
    // Turning redraw back on does not repaint by itself, hence the explicit invalidation with
    // erase.
    m_tree.Invalidate(TRUE);

    // The columns, height and horizontal extent are sized only after the final rows and order are
    // in place.
    m_tree.SendMessage(PVLTREEM_AUTOSIZECOLUMN, (WPARAM)-1);
    m_tree.SendMessage(PVLTREEM_ADJUSTHEIGHT, 0);
    m_tree.SendMessage(PVLTREEM_CALCHORZEXTENT);
}

void CControlPage::SortByPressedHeader()
{
    const LRESULT column = m_tree.SendMessage(PVLTREEM_GETPRESSEDHEADER);
    // With no pressed header, the rows keep the order in which FillTree added them.
    if (column < 0) return;
    m_tree.SendMessage(PVLTREEM_SETTEXTCOLUMN, column);
    m_tree.SendMessage(PVLTREEM_SORTCHILDREN, (WPARAM)-1, 0);
}

void CControlPage::OnHeaderClicked()
{
    // The pressed header is read again rather than the column clicked, so a click and a refill
    // sort by the same rule.
    SortByPressedHeader();
}

void CControlPage::OnSize(UINT nType, int cx, int cy)
{
    CFormPage::OnSize(nType, cx, cy);
    // The page can be sized before data exchange has attached the grid.
    if (m_tree.m_hWnd == NULL) return;
    RECT rc;
    m_tree.GetWindowRect(&rc);
    ::MapWindowPoints(NULL, m_hWnd, (LPPOINT)&rc, 2);
    // A page smaller than the grid's margins leaves the grid empty, never of negative size.
    const int cxTree = cx - 2 * rc.left;
    // The grid's left offset serves as the right and bottom margins as well. For example, with the
    // grid at 7,10 and a 200-pixel-high page, the grid's height is 200 - 10 - 7 = 183.
    const int cyTree = cy - rc.top - rc.left;
    m_tree.MoveWindow(rc.left, rc.top, cxTree > 0 ? cxTree : 0, cyTree > 0 ? cyTree : 0, TRUE);
    m_tree.SendMessage(PVLTREEM_ADJUSTHEIGHT, 0);
}
