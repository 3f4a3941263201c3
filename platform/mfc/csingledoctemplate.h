// CSingleDocTemplate: the template of a program that holds one document at a time in its
// main frame. File New makes the document and the frame the first time and reuses both after.
#pragma once
#include "cdoctemplate.h"

class CSingleDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CSingleDocTemplate)
public:
    CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                       CRuntimeClass* pViewClass);
    virtual ~CSingleDocTemplate();

    virtual void AddDocument(CDocument* pDoc) override;
    virtual void RemoveDocument(CDocument* pDoc) override;
    // NULL path: a new document, "Failed to create empty document." when it cannot be made.
    // With a path: the document read from that file (OnOpenDocument), which becomes its path.
    // Either way the current document's changes may be saved first (SaveModified; Cancel
    // gives NULL). An open that fails after the document was changed leaves a new document.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) override;
    // The document name of the document string, else "Untitled".
    virtual void SetDefaultTitle(CDocument* pDocument) override;

protected:
    CDocument* m_pOnlyDoc;

private:
    // Undoes a document and frame made for an open or new document that failed.
    void DestroyNew(CFrameWnd* pFrame, CDocument* pDocument);
};
