// aboutdlg.cpp - the About box filled from the version resource.
#include "wizard/aboutdlg.h"

#include <stdio.h>
#include <vector>

#include "wizard/resource.h"

// The standard key of the legal notice in a version resource.
static const char VERSION_LEGALNOTICE[] = "LegalCopyright";
static const int TITLE_SCALE_NUM = 10, TITLE_SCALE_DEN = 8;

CAboutDlg::CAboutDlg()
    : CDialog(IDD_ABOUTBOX)
{
    int cyBase = HIWORD(::GetDialogBaseUnits());
    m_fontTitle.CreateFont(cyBase * TITLE_SCALE_NUM / TITLE_SCALE_DEN, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    m_fontNotice.CreateFont(cyBase, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
}

CAboutDlg::~CAboutDlg()
{
}

BOOL GetVersionString(LPCSTR lpszModule, LPCSTR lpszName, char* lpszValue, int cbValue)
{
    DWORD dwHandle = 0;
    DWORD cbInfo = ::GetFileVersionInfoSizeA(lpszModule, &dwHandle);
    if (cbInfo == 0) return FALSE;
    std::vector<char> info(cbInfo);
    if (!::GetFileVersionInfoA(lpszModule, dwHandle, cbInfo, info.data())) return FALSE;
    DWORD* pTranslation = NULL;
    UINT cbTranslation = 0;
    if (!::VerQueryValueA(info.data(), "\\VarFileInfo\\Translation", (void**)&pTranslation, &cbTranslation) ||
        cbTranslation < sizeof(DWORD))
        return FALSE;
    // The translation holds the language in its low half and the code page in its high half;
    // the block name puts the language first.
    DWORD dwLangCode = (LOWORD(*pTranslation) << 16) | HIWORD(*pTranslation);
    char szKey[128];
    snprintf(szKey, sizeof(szKey), "\\StringFileInfo\\%08lx\\%s", (unsigned long)dwLangCode, lpszName);
    char* pValue = NULL;
    UINT cchValue = 0;
    if (!::VerQueryValueA(info.data(), szKey, (void**)&pValue, &cchValue) || pValue == NULL) return FALSE;
    lstrcpynA(lpszValue, pValue, cbValue);
    return TRUE;
}

BOOL CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CWnd* pTitle = GetDlgItem(IDC_ABOUT_TITLE);
    CWnd* pNotice = GetDlgItem(IDC_ABOUT_NOTICE);
    if (pTitle != NULL) pTitle->SetFont(&m_fontTitle, FALSE);
    if (pNotice != NULL) pNotice->SetFont(&m_fontNotice, FALSE);

    char szModule[MAX_PATH];
    ::GetModuleFileNameA(AfxGetInstanceHandle(), szModule, sizeof(szModule));
    char szProduct[256], szVersion[256], szNotice[256];
    // Each text keeps the template's when the version resource does not give it.
    if (!GetVersionString(szModule, "ProductName", szProduct, sizeof(szProduct)) ||
        !GetVersionString(szModule, "ProductVersion", szVersion, sizeof(szVersion)))
        return TRUE;
    char szTitle[520];
    snprintf(szTitle, sizeof(szTitle), "%s %s", szProduct, szVersion);
    if (pTitle != NULL) pTitle->SetWindowText(szTitle);
    if (GetVersionString(szModule, VERSION_LEGALNOTICE, szNotice, sizeof(szNotice)) && pNotice != NULL)
        pNotice->SetWindowText(szNotice);
    return TRUE;
}
