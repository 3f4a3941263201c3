// cellcolor.h - CCellColor, the colour drop-down the Tabs page lays over a colour cell. Its
// choice is applied as it is made; losing the focus asks the page to end the edit without it,
// which puts the tab back as it was. Enter ends the edit with the choice.
#pragma once

#include <afxwin.h>
#include "color/pvlcolor_mfc.h"

class CCellColor : public CPvlColor {
public:
    CCellColor() {}
    virtual ~CCellColor();
    // Enter comes to the control's inner combo box, which holds the focus.
    virtual BOOL PreTranslateMessage(MSG* pMsg);

protected:
    afx_msg void OnKillFocus();

    DECLARE_MESSAGE_MAP()
};
