// gen_cxx.cpp - the blocks the C++/MFC and C++/OWL texts share, written with the words of
// each class library: registering the classes, placing the control in a dialog or a window,
// the parent class's definitions and creating the layout's font.
#include "wizard/edview.h"
#include <stdio.h>

// Emits the text blocks that the generated C++ code for both class libraries shares, each method
// taking a CxxWords that supplies the library's own words: the class prefix, the instance
// expression, the exit-instance name, the size handler and the window class. The methods only
// append text through the view's Emit helpers, so the output follows the order in which the caller
// invokes them. The choices between blocks come from the layout record behind m_pLayout, and the
// font block also uses m_nFontPoints and m_lpszFontWeight. The $$ names are emitted as they stand.
#define COUNT(a) ((int)(sizeof(a) / sizeof((a)[0])))

void CEdView::EmitCxxRegistration(const CxxWords& w) {
    char line[160], note[80];
    // The note buffer holds 80 bytes, and snprintf cuts a longer text instead of overrunning it.
    // With prefix "C" the note reads "application initialization (in CYourApp::InitInstance).".
    snprintf(note, sizeof note, "application initialization (in %sYourApp::InitInstance).", w.prefix);
    const LPCSTR registration[] = { "The following calls to PvlTabs/DLL must be made during", note };
    EmitIndentedNotes(registration, COUNT(registration));
    EmitEmptyLine();
    snprintf(line, sizeof line, "    PvlTabs_RegisterClasses(%s, NULL, FALSE);", w.instance);
    EmitWithComment(line, "// Register the classes");
    snprintf(line, sizeof line, "    %sPvlTabs::RegisterApp();", w.prefix);
    EmitWithComment(line, "// Register with PvlTabs/DLL");
    EmitEmptyLine();
    snprintf(note, sizeof note, "application termination (in %sYourApp::%s).", w.prefix, w.exitInstance);
    const LPCSTR unregistration[] = { "The following calls to PvlTabs/DLL must be made during", note };
    EmitIndentedNotes(unregistration, COUNT(unregistration));
    EmitEmptyLine();
    // The termination block emits the two calls in the reverse order of the initialization block.
    snprintf(line, sizeof line, "    %sPvlTabs::UnregisterApp();", w.prefix);
    EmitWithComment(line, "// Unregister from PvlTabs/DLL");
    snprintf(line, sizeof line, "    PvlTabs_UnregisterClasses(%s);", w.instance);
    EmitWithComment(line, "// Unregister the classes");
    EmitEmptyLine();
}

// Returns FALSE after listing the styles a DIALOG resource needs, and TRUE when the control
// belongs to a window and is created dynamically.
BOOL CEdView::EmitCxxPlacement(const CxxWords& w) {
    if (m_pLayout->fDialogResource) {
        static const LPCSTR box[] = {
            "The tab control is part of a dialog and is defined in a DIALOG resource",
            "definition.  Make sure that the following window styles are defined",
        };
        EmitBox(box, COUNT(box));
        EmitEmptyLine();
        EmitWithComment("    WS_VISIBLE | WS_CHILD |", "// Visible, child window");
        EmitWithComment("    WS_CLIPCHILDREN | WS_TABSTOP | WS_GROUP |", "// Clip child windows, tabstop, group");
        EmitEmptyLine();
        char line[80];
        // The value is the sum of the five styles just listed: 0x40000000 + 0x10000000 +
        // 0x02000000 + 0x00010000 + 0x00020000.
        snprintf(line, sizeof line, "    The recommended window style value is 0x%08lx.", 0x52030000UL);
        EmitLine(line);
        EmitEmptyLine();
        return FALSE;
    }
    char text[80];
    // A long sizeHandler is cut to fit the 80-byte line.
    snprintf(text, sizeof text, "window's WM_SIZE message handler %s may have to resize the tab control.", w.sizeHandler);
    const LPCSTR box[] = {
        "The tab control is part of a window and is created dynamically.  The parent",
        text,
    };
    EmitBox(box, COUNT(box));
    EmitEmptyLine();
    return TRUE;
}

// The first line closes the error branch of the emitted creation code. The advice that follows
// depends on fClientArea, and only the client-area text uses w.
void CEdView::EmitCxxResizeNote(const CxxWords& w) {
    EmitLine("            ; // Error handling here");
    EmitEmptyLine();
    if (m_pLayout->fClientArea) {
        char line[100];
        EmitLine("    /* Make sure to resize the tab control when the parent window is     */");
        snprintf(line, sizeof line, "    /* resized (the parent's WM_SIZE message handler %s).            */", w.sizeHandler);
        EmitLine(line);
    } else {
        EmitLine("    /* If you are using a frame window to hold the pages, make sure to   */");
        EmitLine("    /* resize the frame window when the parent window is resized (the    */");
        EmitLine("    /* parent's WM_SIZE message handler).                                */");
        EmitLine("    /* See InitializeTabControl for information regarding frame windows. */");
    }
    EmitEmptyLine();
}

void CEdView::EmitCxxParentDefinitions(const CxxWords& w) {
    static const LPCSTR parentBox[] = {
        "The following definitions should be placed in the parent window's class",
        "definition.",
    };
    EmitBox(parentBox, COUNT(parentBox));
    EmitEmptyLine();

    // The multiple-inheritance advice is emitted only for a layout that is not a tabbed dialog.
    if (!m_pLayout->fTabbedDialog) {
        char sheet[100], base[100], derived[100], inherit[100];
        snprintf(sheet, sizeof sheet,
                 "// %sPvlTabsWindowSheet (multiple-inheritance).  Make sure to use the definition as shown.", w.prefix);
        snprintf(base, sizeof base,
                 "// %sPvlTabsWindowSheet has no data members and no base class, so it combines safely", w.prefix);
        snprintf(derived, sizeof derived, "// with any class derived from %s.", w.windowClass);
        snprintf(inherit, sizeof inherit, "class $$CSheetClass : public $$CSheetBaseClass, public %sPvlTabsWindowSheet",
                 w.prefix);
        const LPCSTR lines[] = {
            "// Change the parent class $$CSheetClass to also inherit from the provided class",
            sheet,
            "// While multiple inheritance is known to be difficult to use with window based objects,",
            base,
            derived,
            "",
            inherit,
            "",
        };
        EmitLines(lines, COUNT(lines));
    }

    // A dynamically created control needs its own ID define; a dialog resource already defines the
    // control.
    if (!m_pLayout->fDialogResource) {
        EmitLine("    // The following resource ID is used for the tab control.");
        EmitEmptyLine();
        EmitWithComment("#define $$IDC_TAB 100", "// tab control ID");
        EmitEmptyLine();
    }
}

// Emit, EmitString and EmitLine together produce one emitted statement. createFormat supplies that
// statement's start and its single %s for m_lpszFontWeight, and it must open the face name's
// quoted literal, because the statement is closed with "));.
void CEdView::EmitCxxFontCreation(LPCSTR validNote, LPCSTR createFormat, LPCSTR setFontLine) {
    const LPCSTR notes[] = {
        "    /* Create the font used for the tab control.               */",
        "    /* Fonts are owned by the application and have to remain   */",
        validNote,
        "",
    };
    EmitLines(notes, COUNT(notes));
    EmitWithComment("    int height;", "// Height in pixels");
    EmitWithComment("    HDC hDC;", "// Device context");
    EmitEmptyLine();
    EmitWithComment("    hDC = ::GetDC(NULL);", "// Get a device context");
    EmitEmptyLine();
    EmitLine("    /* Create the font to be used for the tab control.         */");
    EmitEmptyLine();
    char line[160];
    // The emitted statement converts points to pixels. For example, 8 points at 96 LOGPIXELSY
    // gives MulDiv(8, 96, 72) = 11, since 10.67 is rounded.
    snprintf(line, sizeof line, "    height = MulDiv(%d, ::GetDeviceCaps(hDC, LOGPIXELSY), 72);", m_nFontPoints);
    EmitWithComment(line, "/* Convert point-size to pixels */");
    // createFormat is used as the format string, so it must contain exactly one %s. The result is
    // cut to 160 bytes.
    snprintf(line, sizeof line, createFormat, m_lpszFontWeight);
    Emit(line);
    EmitString(m_pLayout->logFont.lfFaceName);
    EmitLine("\"));");
    EmitEmptyLine();
    EmitWithComment("    ::ReleaseDC(NULL, hDC);", "// Release device context");
    EmitEmptyLine();
    EmitWithComment(setFontLine, "// Set tab control font");
    EmitEmptyLine();
}
