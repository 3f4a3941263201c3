// CPreviewBar: print preview's row of push buttons along the top of the frame (Print, Next
// Page, Prev Page, One Page/Two Page, Zoom In, Zoom Out, Close). A button sends its command
// to the frame, whose route reaches the preview; the frame's idle update enables the buttons
// and names the page-count button after what it would switch to. A button's underlined
// letter presses it, as in a dialog (PressMnemonic). A pressed button hands the focus back to
// the page, and the page's keys work on a focused button as on the page.
#pragma once
#include "ccontrolbar.h"
#include <vector>

class CPreviewBar : public CControlBar {
    DECLARE_DYNAMIC(CPreviewBar)
public:
    CPreviewBar();
    virtual ~CPreviewBar();

    BOOL Create(CWnd* pParentWnd);

    virtual SIZE CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    // A character typed in the preview (on a button, or in the preview view, which passes its
    // own on): a button's underlined letter, with Alt or alone where the focused window takes
    // no characters, presses the button as the dialog manager does, before the frame's menu of
    // that letter. Of buttons sharing the letter, the first enabled one from the focused button
    // on, round the row (from the first button when none has the focus). TRUE when the letter
    // is a button's: a disabled button's letter is taken and does nothing.
    BOOL PressMnemonic(const MSG* pMsg);
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The bar's window class has no background: the bar paints the face colour between its
    // buttons itself (else what the frame's hidden toolbar showed there stays on the screen).
    afx_msg LRESULT OnEraseBkgnd(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    std::vector<HWND> m_buttons;
    int m_cyButton;
};
