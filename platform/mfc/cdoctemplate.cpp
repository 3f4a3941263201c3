// CDocTemplate: the document string, and the creation of documents and frames.
#include "afxwin.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)

BOOL AFXAPI AfxExtractSubString(CString& rString, LPCTSTR lpszFullString, int iSubString, TCHAR chSep) {
    // Emptied first, so every FALSE return leaves an empty string.
    rString.Empty();
    if (lpszFullString == NULL)
        return FALSE;
    // For "a\nb\nc" and iSubString 1, this passes "a" and the separator, leaving "b"; for 3, the
    // end is reached on the third pass and the result is FALSE.
    while (iSubString-- > 0) {
        while (*lpszFullString != 0 && *lpszFullString != chSep)
            ++lpszFullString;
        if (*lpszFullString == 0)
            return FALSE;
        ++lpszFullString;   // past the separator
    }
    LPCTSTR pszEnd = lpszFullString;
    while (*pszEnd != 0 && *pszEnd != chSep)
        ++pszEnd;
    const int nLen = (int)(pszEnd - lpszFullString);
    // lstrcpyn counts the terminator, so nLen + 1 copies exactly nLen characters into the buffer.
    lstrcpyn(rString.GetBuffer(nLen), lpszFullString, nLen + 1);
    rString.ReleaseBuffer(nLen);
    return TRUE;
}

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                           CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass) {
    LoadTemplate();
}

CDocTemplate::~CDocTemplate() {}

void CDocTemplate::LoadTemplate() {
    CString str;
    // A failed load keeps the strings read before.
    if (str.LoadString(m_nIDResource))
        m_strDocStrings = str;
}

BOOL CDocTemplate::GetDocString(CString& rString, enum DocStringIndex index) const {
    // The enum's order matches the order of the parts in the string, so an index is a substring
    // number.
    return AfxExtractSubString(rString, m_strDocStrings, (int)index);
}

void CDocTemplate::AddDocument(CDocument* pDoc) {
    pDoc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* pDoc) {
    pDoc->m_pDocTemplate = NULL;
}

CDocument* CDocTemplate::CreateNewDocument() {
    CObject* pObject = m_pDocClass != NULL ? m_pDocClass->CreateObject() : NULL;
    if (pObject == NULL)
        return NULL;
    // An object of another class is deleted, so nothing of it outlives the failed call.
    if (!pObject->IsKindOf(RUNTIME_CLASS(CDocument))) {
        delete pObject;
        return NULL;
    }
    CDocument* pDocument = static_cast<CDocument*>(pObject);
    AddDocument(pDocument);
    return pDocument;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther) {
    CCreateContext context;
    // The context carries the document, the view class and this template into LoadFrame, which
    // makes the view from them.
    context.m_pCurrentFrame = pOther;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    CObject* pObject = m_pFrameClass != NULL ? m_pFrameClass->CreateObject() : NULL;
    if (pObject == NULL)
        return NULL;
    if (!pObject->IsKindOf(RUNTIME_CLASS(CFrameWnd))) {
        delete pObject;
        return NULL;
    }
    CFrameWnd* pFrame = static_cast<CFrameWnd*>(pObject);
    if (!pFrame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, NULL, &context))
        return NULL;   // the frame deleted itself
    return pFrame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible) {
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}
