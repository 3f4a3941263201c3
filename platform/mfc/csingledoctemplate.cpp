// CSingleDocTemplate: one document, one frame.
#include "afxwin.h"

IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

// The framework's own messages for a document that cannot be made or read.
static const TCHAR s_szFailedToCreateDoc[] = "Failed to create empty document.";
static const TCHAR s_szFailedToOpenDoc[] = "Failed to open document.";

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                       CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass), m_pOnlyDoc(NULL) {}

CSingleDocTemplate::~CSingleDocTemplate() {
    // A document that outlives the template must not call back into it.
    if (m_pOnlyDoc != NULL)
        m_pOnlyDoc->m_pDocTemplate = NULL;
}

void CSingleDocTemplate::AddDocument(CDocument* pDoc) {
    CDocTemplate::AddDocument(pDoc);
    m_pOnlyDoc = pDoc;
}

void CSingleDocTemplate::RemoveDocument(CDocument* pDoc) {
    CDocTemplate::RemoveDocument(pDoc);
    if (m_pOnlyDoc == pDoc)
        m_pOnlyDoc = NULL;
}

void CSingleDocTemplate::SetDefaultTitle(CDocument* pDocument) {
    CString strDocName;
    if (!GetDocString(strDocName, docName) || strDocName.IsEmpty())
        strDocName = "Untitled";
    pDocument->SetTitle(strDocName);
}

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible) {
    if (lpszPathName != NULL) {
        // Reading documents from files comes with their storage; until then no file opens.
        AfxMessageBox(s_szFailedToOpenDoc, MB_ICONEXCLAMATION);
        return NULL;
    }

    // The one document is reused, in the frame that shows it.
    CDocument* pDocument = m_pOnlyDoc;
    CFrameWnd* pFrame = NULL;
    BOOL bCreated = FALSE;
    if (pDocument != NULL) {
        for (CView* pView : pDocument->m_viewList) {
            if ((pFrame = pView->GetParentFrame()) != NULL)
                break;
        }
    } else {
        pDocument = CreateNewDocument();
        if (pDocument == NULL) {
            AfxMessageBox(s_szFailedToCreateDoc, MB_ICONEXCLAMATION);
            return NULL;
        }
        bCreated = TRUE;
    }

    // The document must survive a frame that fails after its view had joined it.
    const BOOL bAutoDelete = pDocument->m_bAutoDelete;
    if (pFrame == NULL) {
        pDocument->m_bAutoDelete = FALSE;
        pFrame = CreateNewFrame(pDocument, NULL);
        pDocument->m_bAutoDelete = bAutoDelete;
        if (pFrame == NULL) {
            AfxMessageBox(s_szFailedToCreateDoc, MB_ICONEXCLAMATION);
            if (bCreated)
                delete pDocument;
            return NULL;
        }
    }

    SetDefaultTitle(pDocument);
    if (!pDocument->OnNewDocument()) {
        if (bCreated) {
            pDocument->m_bAutoDelete = FALSE;
            pFrame->DestroyWindow();
            delete pDocument;
        }
        return NULL;
    }

    CWinApp* pApp = AfxGetApp();
    if (bCreated && pApp != NULL && pApp->m_pMainWnd == NULL)
        pApp->m_pMainWnd = pFrame;
    InitialUpdateFrame(pFrame, pDocument, bMakeVisible);
    return pDocument;
}
