// CFileDialog: the system's common Open and Save As dialogs (GetOpenFileName /
// GetSaveFileName). The constructor fills m_ofn, which the program may change before DoModal.
#pragma once
#include "cdialog.h"
#include <commdlg.h>

class CFileDialog : public CDialog {
    DECLARE_DYNAMIC(CFileDialog)
public:
    // lpszFilter: pairs "name|pattern|" ended by "|" (e.g. "Text (*.txt)|*.txt||").
    // lpszDefExt: the extension added to a typed name that has none (with or without dot).
    CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = NULL, LPCTSTR lpszFileName = NULL,
                DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = NULL,
                CWnd* pParentWnd = NULL);

    OPENFILENAME m_ofn;

    // IDOK with the chosen file, else IDCANCEL. The owner is the parent's top-level window,
    // else the main window.
    virtual int DoModal() override;

    // The chosen file: full path, name with extension, extension without dot, name without.
    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;

protected:
    BOOL m_bOpenFileDialog;
    TCHAR m_szFileName[MAX_PATH];
    TCHAR m_szFileTitle[MAX_PATH];
    CString m_strFilter;   // the filter with its separators made zeros
    CString m_strDefExt;
};
