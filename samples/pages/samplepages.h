/*
 * samplepages.h - the three window pages of pvlpages' view. Each is an MFC control that
 * creates its window at its first visit and fills it then.
 */
#ifndef PVLPAGES_SAMPLEPAGES_H
#define PVLPAGES_SAMPLEPAGES_H

#include <afxwin.h>
#include "tabs/pvltb.h"

// Page of the first tab: hidden and kept when left, so its selection survives the switches.
class CSampleListBox : public CListBox, public CPvlTabsWindowPage {
public:
    virtual BOOL ActivatePage(CWnd* pParent, CPvlTabs* pTabCtl);
    virtual void DeactivatePage(CWnd* pParent, CPvlTabs* pTabCtl, BOOL fFinal);

    DECLARE_MESSAGE_MAP()
};

// Page of the second tab: destroyed whenever it is left, so every visit starts from its
// first text again.
class CSampleEdit : public CEdit, public CPvlTabsWindowPage {
public:
    virtual BOOL ActivatePage(CWnd* pParent, CPvlTabs* pTabCtl);
    virtual void DeactivatePage(CWnd* pParent, CPvlTabs* pTabCtl, BOOL fFinal);

    DECLARE_MESSAGE_MAP()
};

// Page of the third tab: kept like the first, but it cannot be left while its last item is
// selected, and says so when that item is chosen and when a switch is refused.
class CSampleOtherListBox : public CListBox, public CPvlTabsWindowPage {
public:
    virtual BOOL ActivatePage(CWnd* pParent, CPvlTabs* pTabCtl);
    virtual void DeactivatePage(CWnd* pParent, CPvlTabs* pTabCtl, BOOL fFinal);
    virtual BOOL DeactivatePossible();

protected:
    afx_msg void OnSelChange();
    DECLARE_MESSAGE_MAP()
};

#endif /* PVLPAGES_SAMPLEPAGES_H */
