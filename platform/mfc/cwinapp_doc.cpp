// CWinApp's document members: the templates the program adds, File New and File Open, the
// Open and Save As dialogs and the recent-file list.
#include "afxwin.h"

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) {
    if (pTemplate == NULL)
        return;
    pTemplate->LoadTemplate();
    m_templateList.push_back(pTemplate);
}

// File New opens a new document of the first template (the programs have one). The main
// window exists from here on: its menu gets the recent files.
void CWinApp::OnFileNew() {
    if (m_templateList.empty())
        return;
    static_cast<CDocTemplate*>(m_templateList.front())->OpenDocumentFile(NULL);
    UpdateRecentFileMenu();
}

void CWinApp::OnFileOpen() {
    CString strName;
    if (!DoPromptFileName(strName, AFX_IDS_OPENFILE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST,
                          TRUE, NULL))
        return;
    OpenDocumentFile(strName);
}

// "name|*ext|" of a template, appended to rFilter; the extension goes to rDefExt when it is
// still empty.
static void AppendFilter(CString& rFilter, CString& rDefExt, CDocTemplate* pTemplate) {
    CString strName, strExt;
    if (pTemplate->GetDocString(strName, CDocTemplate::filterName) && !strName.IsEmpty() &&
        pTemplate->GetDocString(strExt, CDocTemplate::filterExt) && !strExt.IsEmpty()) {
        rFilter += strName;
        rFilter += "|*";
        rFilter += strExt;
        rFilter += '|';
        if (rDefExt.IsEmpty())
            rDefExt = strExt;
    }
}

BOOL CWinApp::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                               CDocTemplate* pTemplate) {
    CString strFilter, strDefExt;
    if (pTemplate != NULL) {
        AppendFilter(strFilter, strDefExt, pTemplate);
    } else {
        for (CObject* pObject : m_templateList)
            AppendFilter(strFilter, strDefExt, static_cast<CDocTemplate*>(pObject));
    }
    strFilter += AfxLoadDocString(AFX_IDS_ALLFILTER);
    strFilter += "|*.*||";

    CFileDialog dlg(bOpenFileDialog, strDefExt.IsEmpty() ? NULL : (LPCTSTR)strDefExt, fileName, lFlags, strFilter);
    CString strTitle = AfxLoadDocString(nIDSTitle);
    dlg.m_ofn.lpstrTitle = strTitle;
    if (dlg.DoModal() != IDOK)
        return FALSE;
    fileName = dlg.GetPathName();
    return TRUE;
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName) {
    if (m_templateList.empty() || lpszFileName == NULL)
        return NULL;
    CDocTemplate* pChosen = static_cast<CDocTemplate*>(m_templateList.front());
    LPCTSTR pszExt = strrchr(lpszFileName, '.');
    if (pszExt != NULL && strpbrk(pszExt, "\\/") == NULL) {
        for (CObject* pObject : m_templateList) {
            CString strExt;
            CDocTemplate* pTemplate = static_cast<CDocTemplate*>(pObject);
            if (pTemplate->GetDocString(strExt, CDocTemplate::filterExt) && lstrcmpi(strExt, pszExt) == 0) {
                pChosen = pTemplate;
                break;
            }
        }
    }
    return pChosen->OpenDocumentFile(lpszFileName);
}

void CWinApp::LoadRecentFileList() {
    delete m_pRecentFileList;
    m_pRecentFileList = NULL;
    if (m_nMaxMRU == 0)
        return;
    m_pRecentFileList = new CRecentFileList(ID_FILE_MRU_FILE1, "Recent File List", "File%d", (int)m_nMaxMRU);
    m_pRecentFileList->ReadList();
}

void CWinApp::SaveStdProfileSettings() {
    if (m_pRecentFileList != NULL)
        m_pRecentFileList->WriteList();
}

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName) {
    if (m_pRecentFileList == NULL)
        return;
    m_pRecentFileList->Add(lpszPathName);
    UpdateRecentFileMenu();
}

BOOL CWinApp::UpdateRecentFileMenu(HMENU hMenu) {
    if (m_pRecentFileList == NULL)
        return FALSE;
    if (hMenu == NULL) {
        HWND hWndMain = AfxGetMainWnd()->GetSafeHwnd();
        hMenu = hWndMain != NULL ? ::GetMenu(hWndMain) : NULL;
    }
    return m_pRecentFileList->UpdateMenu(hMenu);
}

BOOL CWinApp::OnOpenRecentFile(UINT nID) {
    if (m_pRecentFileList == NULL)
        return FALSE;
    const int nIndex = (int)(nID - ID_FILE_MRU_FILE1);
    if (nIndex < 0 || nIndex >= m_pRecentFileList->GetSize() || (*m_pRecentFileList)[nIndex].IsEmpty())
        return FALSE;
    // A copy: opening reorders the list.
    const CString strPath = (*m_pRecentFileList)[nIndex];
    // A file that is gone leaves the list (the open below says so); a file that is there stays
    // even when the open is cancelled at the save prompt or the file is refused.
    const BOOL bGone = ::GetFileAttributes(strPath) == INVALID_FILE_ATTRIBUTES;
    if (OpenDocumentFile(strPath) == NULL && bGone) {
        for (int i = 0; i < m_pRecentFileList->GetSize(); ++i) {
            if (lstrcmpi((*m_pRecentFileList)[i], strPath) == 0) {
                m_pRecentFileList->Remove(i);
                break;
            }
        }
        UpdateRecentFileMenu();
    }
    return TRUE;
}

// The recent-file commands have no rows in a message map: their number depends on the list.
BOOL CWinApp::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (nCode == CN_COMMAND && m_pRecentFileList != NULL && nID >= ID_FILE_MRU_FILE1 &&
        nID < ID_FILE_MRU_FILE1 + (UINT)m_pRecentFileList->GetSize() &&
        !(*m_pRecentFileList)[(int)(nID - ID_FILE_MRU_FILE1)].IsEmpty()) {
        if (pHandlerInfo != NULL) {
            pHandlerInfo->pTarget = this;
            pHandlerInfo->pmf = AfxToPmsg(&CWinApp::OnOpenRecentFile);
            return TRUE;
        }
        OnOpenRecentFile(nID);
        return TRUE;
    }
    return CWinThread::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
