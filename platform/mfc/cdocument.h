// CDocument: the data a program's views show. It keeps its views, its file's path, its title
// and its modified flag, tells the views about changes (UpdateAllViews), reads and writes its
// file through Serialize (File Open, Save, Save As) and asks to save changes before they
// would be lost (SaveModified). A document that loses its last view closes itself.
#pragma once
#include "ccmdtarget.h"
#include "cstring.h"
#include <vector>

class CView;
class CDocTemplate;
class CFrameWnd;
class CArchive;
class CFile;
class CFileException;
class CException;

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

    // The document's file, empty while it has none (a new document).
    const CString& GetPathName() const { return m_strPathName; }
    // Keeps the full path, makes the file's name the title and (bAddToMRU) puts the file at
    // the top of the application's recent-file list.
    virtual void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE);

    void AddView(CView* pView);
    void RemoveView(CView* pView);
    // OnUpdate of every view except pSender, in the order the views joined.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0L, CObject* pHint = NULL);

    // File New: the contents cleared, no file, not modified. FALSE stops the new document.
    virtual BOOL OnNewDocument();
    // File Open: the file (read, deny write) through a loading archive and Serialize, under
    // the wait cursor. The contents are cleared and the document marked modified before it
    // is read; a failure is reported ("Failed to open document.") and gives FALSE.
    virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
    // Save: the file created (read-write, exclusive) and written through a storing archive
    // and Serialize. A file that cannot be made is reported ("Invalid filename." or the
    // file error), a failed write with "Failed to save document."; FALSE then, and the
    // document stays modified.
    virtual BOOL OnSaveDocument(LPCTSTR lpszPathName);
    // Reads or writes the contents; the document's own class does it.
    virtual void Serialize(CArchive& ar);
    // The prompt for a failed open or save: nothing for a CUserException (its thrower told
    // the user), the file's error for a CFileException of a known cause, else the prompt
    // nIDPDefault (AFX_IDP_FAILED_TO_OPEN_DOC, AFX_IDP_FAILED_TO_SAVE_DOC or
    // AFX_IDP_INVALID_FILENAME). e may be NULL.
    virtual void ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault);
    // A new CFile opened on the path, NULL (pError filled) when it cannot be opened.
    virtual CFile* GetFile(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError);
    // Closes (bAbort: ignoring errors) and deletes a file of GetFile.
    virtual void ReleaseFile(CFile* pFile, BOOL bAbort);

    // When the document is modified: "Save changes to <path or title>?" with Yes, No and
    // Cancel. Yes saves (DoFileSave); FALSE means the caller must stop (Cancel, or a save
    // that failed or was cancelled).
    virtual BOOL SaveModified();
    // The frame may close when the document may be let go (SaveModified).
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
    // Saves to lpszPathName; NULL asks for a name first (Save As, proposing the path, or the
    // title with the template's extension). bReplace: the document takes the new path.
    virtual BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE);
    // Save: to the document's file, or Save As when it has none or the file is read-only.
    virtual BOOL DoFileSave();
    // Destroys the frames of the views, then the contents, then (m_bAutoDelete) itself.
    virtual void OnCloseDocument();
    virtual void DeleteContents();
    // The list of views changed; without views the document closes.
    virtual void OnChangedViewList();

    BOOL m_bAutoDelete;   // the document deletes itself when it is closed

protected:
    afx_msg void OnFileSave();
    afx_msg void OnFileSaveAs();

    CString m_strTitle;
    CString m_strPathName;
    BOOL m_bModified;
    CDocTemplate* m_pDocTemplate;
    std::vector<CView*> m_viewList;

    friend class CDocTemplate;
    friend class CSingleDocTemplate;
    friend class CView;

    DECLARE_MESSAGE_MAP()
};
