// wizarddoc.h - the wizard's document: the layout being designed (everything but the tab list,
// which lives in the sample tab control), its font, and the pages registered for the event log.
#pragma once

#include <afxwin.h>
#include "wizard/profileimage.h"
#include "wizard/wizardlayout.h"

class CListBox;
class CWnd;

class CWizardDoc : public CDocument {
    DECLARE_DYNCREATE(CWizardDoc)
public:
    CWizardDoc();
    virtual ~CWizardDoc();

    WIZARD_LAYOUT m_layout;
    // The font of m_layout.logFont, shown by the sample control and the generated code.
    CFont m_font;
    // The Events page's list while it is the event log, else NULL.
    CListBox* m_pEventList;
    // The Control page while it is the active page, else NULL.
    CWnd* m_pControlPage;

    virtual void Serialize(CArchive& ar);
    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
    virtual BOOL OnSaveDocument(LPCTSTR lpszPathName);

    // Makes m_font again from m_layout.logFont; the old font goes only after the new one
    // exists and every window that showed it has the new one.
    void RecreateFont();

protected:
    // Set while a file is read; still set when the reader rejected it and the framework falls
    // back to a new layout.
    BOOL m_bOpenFailed;
    // Set by reading a file whose settings the sample shows otherwise than the file says.
    BOOL m_bShownDiffers;
    // The patience of the save under way with a file that another program holds: started by
    // OnSaveDocument and shared by the writer, so that the save as a whole waits, not each step.
    SavePatience m_savePatience;

    DECLARE_MESSAGE_MAP()
};

// The current document (set by its constructor and OnNewDocument, cleared by its destructor).
extern CWizardDoc* g_pWizardDoc;

// Dialog units of the system dialog font and pixels, each way, rounded to the nearest.
int SampleDluToPixelsX(int cx);
int SampleDluToPixelsY(int cy);
int SamplePixelsToDluX(int cx);
int SamplePixelsToDluY(int cy);
