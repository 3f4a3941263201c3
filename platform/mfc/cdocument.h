// CDocument: the data a program's views show. It keeps its views, its title and its modified
// flag, and tells the views about changes (UpdateAllViews). A document that loses its last
// view closes itself.
#pragma once
#include "ccmdtarget.h"
#include "cstring.h"
#include <vector>

class CView;
class CDocTemplate;
class CFrameWnd;
class CArchive;   // programs name it in their Serialize; storage comes with file support

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument();
    // Leaves its template and lets go of the views that are still attached.
    virtual ~CDocument();

    const CString& GetTitle() const { return m_strTitle; }
    // Also shown in the title of every frame that holds one of the document's views.
    virtual void SetTitle(LPCTSTR lpszTitle);
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    void AddView(CView* pView);
    void RemoveView(CView* pView);
    // OnUpdate of every view except pSender, in the order the views joined.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0L, CObject* pHint = NULL);

    // File New: the contents cleared, not modified. FALSE stops the new document.
    virtual BOOL OnNewDocument();
    // Destroys the frames of the views, then the contents, then (m_bAutoDelete) itself.
    virtual void OnCloseDocument();
    virtual void DeleteContents();
    // The list of views changed; without views the document closes.
    virtual void OnChangedViewList();

    BOOL m_bAutoDelete;   // the document deletes itself when it is closed

protected:
    CString m_strTitle;
    BOOL m_bModified;
    CDocTemplate* m_pDocTemplate;
    std::vector<CView*> m_viewList;

    friend class CDocTemplate;
    friend class CSingleDocTemplate;
    friend class CView;
};
