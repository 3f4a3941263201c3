// CDocument and its file: open, save, Save As, the save prompt and the reports of failures.
#include "afxwin.h"

// The title is the part after the last backslash, slash or colon, so "C:\docs\a.txt" becomes the
// title "a.txt". A path that ends in a separator gives an empty title.
void CDocument::SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU) {
    TCHAR szPath[MAX_PATH];
    DWORD n = ::GetFullPathName(lpszPathName, MAX_PATH, szPath, NULL);
    // A return of 0 is a failure, and a return of MAX_PATH or more is the size the buffer would
    // need. In both cases the given path is kept as it is, cut to MAX_PATH - 1 characters.
    if (n == 0 || n >= MAX_PATH)
        lstrcpyn(szPath, lpszPathName, MAX_PATH);
    m_strPathName = szPath;
    LPCTSTR pszName = szPath;
    for (LPCTSTR p = szPath; *p != 0; ++p) {
        if (*p == '\\' || *p == '/' || *p == ':')
            pszName = p + 1;
    }
    SetTitle(pszName);
    // The recent-file list gets the full path, not the title. Nothing is added when there is no
    // application object.
    if (bAddToMRU) {
        if (CWinApp* pApp = AfxGetApp())
            pApp->AddToRecentFileList(m_strPathName);
    }
}

// The base class reads and writes nothing, so opening a file with it succeeds and leaves the
// contents cleared.
void CDocument::Serialize(CArchive&) {}

// On failure the CFile is deleted here, so the caller gets either an open file it owns or NULL,
// with pError filled by Open.
CFile* CDocument::GetFile(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
    CFile* pFile = new CFile;
    if (!pFile->Open(lpszFileName, nOpenFlags, pError)) {
        delete pFile;
        return NULL;
    }
    return pFile;
}

// A NULL file is ignored. The catch blocks of OnOpenDocument and OnSaveDocument rely on this once
// they have handed the file over and set their pointer to NULL.
void CDocument::ReleaseFile(CFile* pFile, BOOL bAbort) {
    if (pFile == NULL)
        return;
    if (bAbort) {
        // Abort never throws, so the error being handled is not replaced by a close error.
        pFile->Abort();
    } else {
        try {
            pFile->Close();
        } catch (...) {
            // When Close throws, the file is still deleted before the exception goes on, so
            // nothing leaks.
            delete pFile;
            throw;
        }
    }
    delete pFile;
}

BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName) {
    CFileException fe;
    CFile* pFile = GetFile(lpszPathName, CFile::modeRead | CFile::shareDenyWrite, &fe);
    if (pFile == NULL) {
        ReportSaveLoadException(lpszPathName, &fe, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    // The contents are cleared only once the file is open, so a file that cannot be opened leaves
    // the current contents as they were.
    DeleteContents();
    // Half read until Serialize returns: the template must not take it for the old document.
    SetModifiedFlag(TRUE);
    try {
        CWaitCursor wait;
        CArchive loadArchive(pFile, CArchive::load | CArchive::bNoFlushOnDelete);
        loadArchive.m_pDocument = this;
        Serialize(loadArchive);
        // The archive is closed while its file is still open, before the file is released.
        loadArchive.Close();
        CFile* pDone = pFile;
        pFile = NULL;   // ReleaseFile deletes it, also when Close throws
        ReleaseFile(pDone, FALSE);
    } catch (CException* e) {
        // pFile is NULL here when the failure came from closing the file, and ReleaseFile then
        // does nothing.
        ReleaseFile(pFile, TRUE);
        DeleteContents();   // nothing half read stays
        ReportSaveLoadException(lpszPathName, e, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        // Exceptions are heap objects, so the catcher frees them.
        e->Delete();
        return FALSE;
    }
    // The modified flag is cleared only after the whole file has been read.
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR lpszPathName) {
    CFileException fe;
    // modeCreate without modeNoTruncate creates the file or empties an existing one as soon as it
    // is opened, before anything is written.
    CFile* pFile = GetFile(lpszPathName, CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive, &fe);
    if (pFile == NULL) {
        // The default text applies only when the exception's cause has no prompt of its own.
        ReportSaveLoadException(lpszPathName, &fe, TRUE, AFX_IDP_INVALID_FILENAME);
        return FALSE;
    }
    try {
        CWaitCursor wait;
        CArchive saveArchive(pFile, CArchive::store | CArchive::bNoFlushOnDelete);
        saveArchive.m_pDocument = this;
        Serialize(saveArchive);
        saveArchive.Close();
        CFile* pDone = pFile;
        pFile = NULL;   // ReleaseFile deletes it, also when Close throws
        ReleaseFile(pDone, FALSE);
    } catch (CException* e) {
        ReleaseFile(pFile, TRUE);
        ReportSaveLoadException(lpszPathName, e, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        e->Delete();
        return FALSE;
    }
    // Only a completed write clears the flag. A failed one returns before this and leaves the flag
    // as it was.
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault) {
    if (e != NULL && e->IsKindOf(RUNTIME_CLASS(CUserException)))
        return;   // the thrower has told the user already

    UINT nIDP = nIDPDefault;
    // The given path is replaced by the exception's file name when it has one, which is the full
    // path from CFile::Open.
    CString strName = lpszPathName != NULL ? lpszPathName : "";
    if (e != NULL && e->IsKindOf(RUNTIME_CLASS(CFileException))) {
        CFileException* pFileException = static_cast<CFileException*>(e);
        if (!pFileException->m_strFileName.IsEmpty())
            strName = pFileException->m_strFileName;
        switch (pFileException->m_cause) {
        // For example, opening a file that does not exist gives fileNotFound, and the path prompt
        // is shown instead of "Failed to open document.".
        case CFileException::fileNotFound:
        case CFileException::badPath:
            nIDP = AFX_IDP_FAILED_INVALID_PATH;
            break;
        case CFileException::diskFull:
            nIDP = AFX_IDP_FAILED_DISK_FULL;
            break;
        case CFileException::accessDenied:
        case CFileException::sharingViolation:
        case CFileException::lockViolation:
            // bSaving picks the write or the read wording of the same cause.
            nIDP = bSaving ? AFX_IDP_FAILED_ACCESS_WRITE : AFX_IDP_FAILED_ACCESS_READ;
            break;
        case CFileException::hardIO:
        case CFileException::endOfFile:
        case CFileException::badSeek:
            nIDP = bSaving ? AFX_IDP_FAILED_IO_ERROR_WRITE : AFX_IDP_FAILED_IO_ERROR_READ;
            break;
        default:
            break;   // no better text than the default prompt
        }
    }
    CString strPrompt;
    // strName fills the prompt's placeholder, and nIDP is passed to the box as its help id as
    // well.
    AfxFormatString1(strPrompt, nIDP, strName);
    AfxMessageBox(strPrompt, MB_ICONEXCLAMATION, nIDP);
}

BOOL CDocument::SaveModified() {
    if (!IsModified())
        return TRUE;
    // The name falls back from the path to the title, and then to the untitled string.
    CString strName = m_strPathName;
    if (strName.IsEmpty())
        strName = m_strTitle;
    if (strName.IsEmpty())
        strName = AfxLoadDocString(AFX_IDS_UNTITLED);
    CString strPrompt;
    AfxFormatString1(strPrompt, AFX_IDP_ASK_TO_SAVE, strName);
    switch (AfxMessageBox(strPrompt, MB_YESNOCANCEL, AFX_IDP_ASK_TO_SAVE)) {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        // A failed or cancelled save gives FALSE, so the caller stops and nothing is lost.
        return DoFileSave();
    default:
        return TRUE;   // IDNO: the changes are let go
    }
}

// Every frame of the document asks the same question, whichever frame it is.
BOOL CDocument::CanCloseFrame(CFrameWnd*) {
    return SaveModified();
}

// The title as a file name: up to the first character a name may not hold.
static CString TitleAsFileName(LPCTSTR lpszTitle) {
    // For example, the title "Report: May" gives "Report", and an empty title gives an empty name.
    CString strName;
    for (LPCTSTR p = lpszTitle; *p != 0 && strchr("\\/:*?\"<>|#%;", *p) == NULL; ++p)
        strName += *p;
    return strName;
}

BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace) {
    CString strNewName = lpszPathName != NULL ? lpszPathName : "";
    if (strNewName.IsEmpty()) {
        CDocTemplate* pTemplate = GetDocTemplate();
        // The proposal is the current path. Only with bReplace and no path is it built from the
        // title: "Untitled" with the extension ".txt" becomes "Untitled.txt".
        strNewName = m_strPathName;
        if (bReplace && strNewName.IsEmpty()) {
            strNewName = TitleAsFileName(m_strTitle);
            CString strExt;
            if (pTemplate != NULL && pTemplate->GetDocString(strExt, CDocTemplate::filterExt) && !strExt.IsEmpty())
                strNewName += strExt;
        }
        CWinApp* pApp = AfxGetApp();
        // With no application object, or a cancelled dialog, nothing is saved or reported.
        if (pApp == NULL ||
            !pApp->DoPromptFileName(strNewName, AFX_IDS_SAVEFILE, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT,
                                    FALSE, pTemplate))
            return FALSE;   // cancelled
    }
    CWaitCursor wait;
    // A failed save has been reported; the file of the document (if any) is as the save
    // left it and the document stays modified.
    if (!OnSaveDocument(strNewName))
        return FALSE;
    // With bReplace FALSE a copy is saved and the path stays the same, but OnSaveDocument has
    // already marked the document unmodified.
    if (bReplace)
        SetPathName(strNewName);
    return TRUE;
}

BOOL CDocument::DoFileSave() {
    // Attributes are read only when there is a path. A path whose file no longer exists gives
    // INVALID_FILE_ATTRIBUTES and is saved to directly, which creates the file again.
    const DWORD dwAttrib = m_strPathName.IsEmpty() ? INVALID_FILE_ATTRIBUTES : ::GetFileAttributes(m_strPathName);
    if (m_strPathName.IsEmpty() || (dwAttrib != INVALID_FILE_ATTRIBUTES && (dwAttrib & FILE_ATTRIBUTE_READONLY)))
        return DoSave(NULL);
    return DoSave(m_strPathName);
}

void CDocument::OnFileSave() {
    // The result is dropped: failures have been reported, and a cancel needs nothing more.
    DoFileSave();
}

void CDocument::OnFileSaveAs() {
    DoSave(NULL);
}
