// CWinApp's document members: the templates the program adds, and File New and File Open.
#include "afxwin.h"

#include <commdlg.h>

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) {
    if (pTemplate == NULL)
        return;
    pTemplate->LoadTemplate();
    m_templateList.push_back(pTemplate);
}

// File New opens a new document of the first template (the programs have one).
void CWinApp::OnFileNew() {
    if (m_templateList.empty())
        return;
    static_cast<CDocTemplate*>(m_templateList.front())->OpenDocumentFile(NULL);
}

// File Open asks for a file among the templates' file types and hands it to the template
// whose extension it has (else the first).
void CWinApp::OnFileOpen() {
    if (m_templateList.empty())
        return;
    // Filter pairs "name\0pattern\0", the templates' types first, then all files.
    CString strFilter;
    for (CObject* pObject : m_templateList) {
        CString strName, strExt;
        CDocTemplate* pTemplate = static_cast<CDocTemplate*>(pObject);
        if (pTemplate->GetDocString(strName, CDocTemplate::filterName) && !strName.IsEmpty() &&
            pTemplate->GetDocString(strExt, CDocTemplate::filterExt) && !strExt.IsEmpty()) {
            strFilter += strName;
            strFilter += '|';
            strFilter += '*';
            strFilter += strExt;
            strFilter += '|';
        }
    }
    strFilter += "All Files (*.*)|*.*||";
    LPTSTR pszFilter = strFilter.GetBuffer(strFilter.GetLength());
    for (LPTSTR p = pszFilter; *p != 0; ++p) {
        if (*p == '|')
            *p = 0;
    }

    TCHAR szFile[MAX_PATH] = "";
    OPENFILENAME ofn = {};
    ofn.lStructSize = sizeof(ofn);
    CWnd* pMainWnd = AfxGetMainWnd();
    ofn.hwndOwner = pMainWnd->GetSafeHwnd();
    ofn.lpstrFilter = pszFilter;
    ofn.lpstrFile = szFile;
    ofn.nMaxFile = MAX_PATH;
    ofn.lpstrTitle = "Open";
    ofn.Flags = OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
    const BOOL bChosen = ::GetOpenFileName(&ofn);
    strFilter.ReleaseBuffer(0);
    if (!bChosen)
        return;

    CDocTemplate* pChosen = static_cast<CDocTemplate*>(m_templateList.front());
    LPCTSTR pszExt = ofn.nFileExtension > 0 ? szFile + ofn.nFileExtension - 1 : NULL;
    for (CObject* pObject : m_templateList) {
        CString strExt;
        CDocTemplate* pTemplate = static_cast<CDocTemplate*>(pObject);
        if (pszExt != NULL && pTemplate->GetDocString(strExt, CDocTemplate::filterExt) &&
            lstrcmpi(strExt, pszExt) == 0) {
            pChosen = pTemplate;
            break;
        }
    }
    pChosen->OpenDocumentFile(szFile);
}
