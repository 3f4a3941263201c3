// sampletabs.h - the live sample tab control: it shows the document's layout, holds the
// layout's tab list and logs its notifications for the Events and Control pages.
#pragma once

#include <afxwin.h>
#include "tabs/pvltb.h"
#include "wizard/wizardlayout.h"

class CWizardDoc;

class CSampleTabs : public CPvlTabs {
public:
    // The six tabs of a new layout, "&One" to "&Six".
    void ResetSampleTabs();
    // Shows the record's control-level settings, with a document also its font and colours;
    // with redraw on again the style lays the control out (and may change settings as it
    // requires), and the record is then given what the control shows. TRUE when that differs
    // from what the record said.
    BOOL ApplyControlSettings(CWizardDoc* pDoc, WIZARD_LAYOUT& layout);
    // Shows the current document's layout and fits the Sample dialog: first to the layout
    // (turned with its rows, grown for a client area just switched on), then to the sample
    // size that a layout file or gallery entry stores for it (dialog units, -1 for none), which
    // was taken with this layout and so is not turned or grown. The one way a layout reaches
    // the sample: opening, the gallery, a new layout and every change of a page. A document
    // that said something other than the sample shows is marked modified; TRUE then.
    BOOL ApplyDocument(int cxStored = -1, int cyStored = -1);

protected:
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
};

// The notification code logged last (0 before the first).
extern UINT g_nLastLoggedCode;
