// CStatusBar: the common controls' status bar along the frame's bottom edge. Its first pane
// (ID_SEPARATOR) shows the frame's messages and menu prompts and takes the room the others
// leave; every other pane is an indicator whose text is the string resource of its id, shown
// while its update handler enables it (Caps Lock, Num Lock, Scroll Lock).
#pragma once
#include "ccontrolbar.h"
#include <vector>

class CStatusBar : public CControlBar {
    DECLARE_DYNAMIC(CStatusBar)
public:
    CStatusBar();
    virtual ~CStatusBar();

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                UINT nID = AFX_IDW_STATUS_BAR);
    // FALSE when an indicator's id has no string resource.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);
    BOOL SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate = TRUE);

    virtual SIZE CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

    // An indicator pane's state (used by the panes' command UI).
    void EnablePane(int nIndex, BOOL bOn);

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    struct Pane {
        UINT nID;
        CString strText;   // the text shown (an indicator's text while it is on)
        BOOL bOn;
    };
    // The panes' right edges from the texts' widths in the bar's font.
    void UpdateParts();
    HFONT GetBarFont() const;

    std::vector<Pane> m_panes;
};
