// edview_source.cpp - where the wizard's code pages find what they generate from: the current
// document's layout and the live sample tab control in the Sample dialog.
#include "wizard/edview.h"
#include "wizard/wizarddoc.h"
#include "wizard/wizardapp.h"
#include "wizard/sampletabs.h"

const WIZARD_LAYOUT* EdViewLayout() {
    return g_pWizardDoc != NULL ? &g_pWizardDoc->m_layout : NULL;
}

HWND EdViewSampleTabs() {
    CSampleTabs* pTabs = WizardApp()->m_pSampleTabs;
    return pTabs != NULL ? pTabs->m_hWnd : NULL;
}
