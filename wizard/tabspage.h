// tabspage.h - the "Tabs" page: the layout's tab list in a grid of the tree control, one row
// per tab (label, enabled state, picture, picture alignment, four colours), edited in place.
// The tab list lives only in the live sample control: every row is read from it and every
// change is written straight into it.
#pragma once

#include <afxwin.h>
#include "tree/pvltree_mfc.h"
#include "wizard/formpage.h"

class CCellEdit;
class CInPlaceCombo;
class CCellColor;

class CTabsPage : public CFormPage, public CPvlTabsWindowPage {
    DECLARE_DYNCREATE(CTabsPage)
public:
    CTabsPage();
    virtual ~CTabsPage();

    virtual BOOL ActivatePage(CWnd* pParent, CPvlTabs* pTabCtl);
    virtual void DeactivatePage(CWnd* pParent, CPvlTabs* pTabCtl, BOOL fFinal);

    // Grid columns.
    enum { COL_LABEL, COL_ENABLED, COL_PICTURE, COL_LOCATION, COL_FGSEL, COL_BGSEL, COL_FG, COL_BG, NCOLUMNS };

    CButton m_btnCopyAllColors, m_btnCopyColors, m_btnInsert, m_btnDelete, m_btnAdd;
    CPvlTree m_grid;
    // The check-box pictures of the enabled column (bitmaps 122 and 123), owned by the page.
    HBITMAP m_hbmEnabled, m_hbmDisabled;
    // The cell being edited.
    int m_nItem, m_nColumn;
    // The one editor of that cell (at most one is set).
    CCellEdit* m_pEdit;
    CInPlaceCombo* m_pCombo;
    CCellColor* m_pColor;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);

    afx_msg void OnAdd();
    afx_msg void OnInsert();
    afx_msg void OnDelete();
    afx_msg void OnCopyColors();
    afx_msg void OnCopyAllColors();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDrop();
    afx_msg void OnDragMove();
    afx_msg void OnDragCancel();
    afx_msg void OnSelChange();
    afx_msg void OnStartEdit();
    afx_msg void OnCancelCell();
    afx_msg void OnAcceptCell();
    afx_msg void OnSelChangeCell();

    DECLARE_MESSAGE_MAP()

private:
    // The tab as a drop-down found it, put back when its edit is cancelled (its choices are
    // applied as they are made), and whether the document was modified before.
    PVLTABS_TAB m_tabBefore;
    BOOL m_fChoiceApplied, m_fModifiedBefore;
    // The drop-down's entry the tab holds: the one it opened on, or the last applied.
    int m_nChoice;

    // The grid refilled from the sample, its caret and selection put back on the row they were
    // on, or on caret when one is given, which is then scrolled into view.
    enum { KEEP_CARET = -2 };
    void FillGrid(int caret = KEEP_CARET);
    // Columns 1 to 7 of a row from the tab's record.
    void FillRow(int item, PVLTABS_TAB tab);
    // The choices of the drop-down undone, tab and row as they were when it opened.
    void RestoreTab();
    void EnableButtons();
    // One button enabled or disabled; one disabled while it has the focus hands it to the grid.
    void EnableButton(CButton& button, BOOL fEnable);
    // After a tab was added, inserted or deleted: the grid refilled with the caret and the
    // selection on item, and the document modified.
    void RefillSelecting(int item);
    // A tab added or inserted at index (-1: the control refused it, being full).
    void TabAdded(int index);
    // Marks the document modified (the page never asks the other views to update).
    static void Modified();
    // A colour cell: "(Default)" for no colour, else a swatch of the colour.
    void SetColorCell(int item, int column, COLORREF color);
    void SetEnabledCell(int item, BOOL fEnabled);
    // Sets the multi-line bit of the label column's cell format.
    void SetLabelFormat(BOOL fMultiline);
    // Colour of a tab record by grid column (4 to 7).
    static COLORREF* TabColor(PVLTABS_TAB& tab, int column);
    // Picture and alignment texts of a tab.
    static LPCSTR PictureText(const PVLTABS_TAB& tab);
    static LPCSTR LocationText(int location);
    // Height of a drop-down's selection field over a cell of the given height, the editor's
    // font set: never lower than the field the editor makes for that font itself.
    static int SelectionFieldHeight(CWnd& editor, int cellHeight);
    // Copies the active colours of one tab to its inactive ones.
    static void CopyColors(int index);
};

// The sample tab control's window (NULL before the Sample dialog exists).
HWND SampleTabsWindow();
// Its number of tabs (0 without the control).
int SampleTabCount();
