// gencase.h - the layouts the code generator tests generate from, and the sample tab control
// each is shown in, as the wizard's Sample dialog shows a layout.
#pragma once

#include "wizard/edview.h"
#include <string>

struct GenCase {
    const char* name;
    BOOL fDialogResource, fTabbedDialog, fClientArea;
    BOOL fGraphics, fColors, fToolTips, fFont;
    BOOL fNastyLabels;    // labels and tooltips full of characters C must escape
    BOOL fFull;           // the most the wizard makes: 128 tabs, labels of 39 characters and
                          // tooltips of 79, all of them hostile to C
};

extern const GenCase g_genCases[];
extern const int g_nGenCases;

// The layout of a case (a new layout with the case's settings).
void MakeCaseLayout(const GenCase& c, WIZARD_LAYOUT& layout);
// A sample tab control under a hidden parent showing the layout and the case's tabs.
HWND CreateCaseSample(const GenCase& c, WIZARD_LAYOUT& layout);
void DestroyCaseSample(HWND hwndSample);
// The hostile text of the given length for tab index of a full case (a label or a tooltip).
std::string FullCaseText(int index, size_t length, BOOL fToolTip);
// The layout's font is the one generated code leaves alone.
BOOL IsDefaultCaseFont(const WIZARD_LAYOUT& layout);
