// CDocTemplate: ties a document class, a frame class and a view class to one resource number
// whose string describes the document type ("window title\ndocument name\nnew-file name\n
// filter name\nfilter extension\nfile type id\nfile type name"). It creates the document,
// the frame (which makes the view) and runs the frame's initial update.
#pragma once
#include "ccmdtarget.h"
#include "cstring.h"

class CDocument;
class CFrameWnd;

#ifndef AFXAPI
#define AFXAPI __stdcall
#endif

// Substring iSubString (counted from 0) of lpszFullString, separated by chSep; FALSE (and an
// empty string) when the string has fewer substrings.
BOOL AFXAPI AfxExtractSubString(CString& rString, LPCTSTR lpszFullString, int iSubString, TCHAR chSep = '\n');

class CDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CDocTemplate)
protected:
    CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                 CRuntimeClass* pViewClass);

public:
    // Documents that are still open lose their template (they are not deleted).
    virtual ~CDocTemplate();

    enum DocStringIndex {
        windowTitle,     // the frame's title
        docName,         // the title of a new document ("Untitled" when empty)
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName,
    };
    // FALSE when the document string has no such part.
    virtual BOOL GetDocString(CString& rString, enum DocStringIndex index) const;

    // Reads the document string of the resource number (again).
    virtual void LoadTemplate();

    virtual void AddDocument(CDocument* pDoc);
    virtual void RemoveDocument(CDocument* pDoc);

    // A new object of the document class, added to the template; NULL when none can be made.
    virtual CDocument* CreateNewDocument();
    // A new frame for pDoc, loaded from the resource number, with a view of the view class.
    // NULL when it cannot be made (the frame object is gone then).
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);

    // lpszPathName NULL: a new document (File New).
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) = 0;
    virtual void SetDefaultTitle(CDocument* pDocument) = 0;

protected:
    UINT m_nIDResource;
    CRuntimeClass* m_pDocClass;
    CRuntimeClass* m_pFrameClass;
    CRuntimeClass* m_pViewClass;
    CString m_strDocStrings;
};
