// inplacecombo.h - CInPlaceCombo, the drop-down list the Tabs page lays over a picture or
// picture-alignment cell. Its choices are applied as they are made (the page listens to its
// CBN_SELCHANGE); losing the focus asks the page to end the edit without them, which puts the
// tab back as it was. Enter ends the edit with the choice.
#pragma once

#include <afxwin.h>

class CInPlaceCombo : public CComboBox {
public:
    CInPlaceCombo() {}
    virtual ~CInPlaceCombo();
    virtual BOOL PreTranslateMessage(MSG* pMsg);

protected:
    afx_msg void OnKillFocus();

    DECLARE_MESSAGE_MAP()
};
