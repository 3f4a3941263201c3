// CCreateContext: what a frame hands down while it creates its view (through the creation
// parameter of the view's window), so that the view joins its document as it is made.
#pragma once
#include <windows.h>

struct CRuntimeClass;
class CDocument;
class CDocTemplate;
class CView;
class CFrameWnd;

struct CCreateContext {
    CRuntimeClass* m_pNewViewClass;   // the view to create; NULL: none
    CDocument* m_pCurrentDoc;         // the document the new view joins; NULL: none
    CDocTemplate* m_pNewDocTemplate;
    CView* m_pLastView;
    CFrameWnd* m_pCurrentFrame;

    CCreateContext()
        : m_pNewViewClass(NULL), m_pCurrentDoc(NULL), m_pNewDocTemplate(NULL), m_pLastView(NULL),
          m_pCurrentFrame(NULL) {}
};
