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
    // Shows the record's control-level settings; with a document also its font and colours.
    // The record afterwards holds what the control accepted. Fits the Sample dialog around
    // the control when it lies in it.
    void ApplyControlSettings(CWizardDoc* pDoc, WIZARD_LAYOUT& layout);
    // ApplyControlSettings with the current document and its layout.
    void ApplyDocument();

protected:
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
};

// The notification code logged last (0 before the first).
extern UINT g_nLastLoggedCode;
