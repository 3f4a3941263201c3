// CControlBar: the common part of the bars a frame lays out along its edges (CToolBar,
// CStatusBar). A bar keeps its alignment in m_dwStyle (the CBRS_* bits, never given to the
// window), tells the frame how much room it needs (CalcFixedLayout) and updates its items
// from the frame's command route at idle time (OnUpdateCmdUI).
#pragma once
#include "cwnd.h"

class CFrameWnd;

// Bar styles: the low word of the style a bar is created with.
#define CBRS_ALIGN_TOP 0x1000L
#define CBRS_ALIGN_BOTTOM 0x4000L
#define CBRS_BORDER_TOP 0x0200L
#define CBRS_BORDER_BOTTOM 0x0800L
#define CBRS_TOOLTIPS 0x0010L   // buttons show the second line of their command's string
#define CBRS_TOP (CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM)
#define CBRS_BOTTOM (CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP)
#define CBRS_ALL 0xFFFFL

class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)
public:
    virtual ~CControlBar();

    DWORD GetBarStyle() const { return m_dwStyle; }
    // The bar's size along the frame's edge it is aligned to (only the height is used).
    virtual SIZE CalcFixedLayout(BOOL bStretch, BOOL bHorz) = 0;
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) = 0;

protected:
    CControlBar();
    // The bar's window of the common-control class lpszClass; the CBRS_* bits of dwStyle are
    // kept, the others become the window's style with dwCtrlStyle added.
    BOOL CreateBar(LPCTSTR lpszClass, DWORD dwStyle, DWORD dwCtrlStyle, CWnd* pParentWnd, UINT nID);
    // The frame the bar belongs to (its parent), NULL when the parent is no frame.
    CFrameWnd* GetBarFrame() const;
    // The frame lays out its bars and view again (after the bar's size changed).
    void RecalcFrameLayout();

    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);

    DWORD m_dwStyle;

    DECLARE_MESSAGE_MAP()
};
