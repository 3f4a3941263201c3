// gallerydlg.cpp - the style gallery dialog: the folder, browsing the entries in the preview
// and taking the shown entry over into the document and the live sample.
#include "wizard/gallerydlg.h"

#include <io.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "wizard/galleryres.h"
#include "wizard/layoutfile.h"
#include "wizard/sampledlg.h"
#include "wizard/wizardapp.h"
#include "wizard/wizarddoc.h"

static const char TOOLTIP_FORMAT[] = "ToolTip for tab number %d";

BEGIN_MESSAGE_MAP(CGalleryDlg, CDialog)
    ON_BN_CLICKED(IDC_GALLERY_NEXT, OnNext)
    ON_BN_CLICKED(IDC_GALLERY_BACK, OnBack)
    ON_BN_CLICKED(IDHELP, OnHelp)
END_MESSAGE_MAP()

CGalleryDlg::CGalleryDlg(CWnd* pParent)
    : CDialog(IDD_GALLERY, pParent), m_nEntry(0)
{
    m_bmpLogo.Attach(::LoadBitmap(AfxGetResourceHandle(), MAKEINTRESOURCE(IDB_GALLERYLOGO)));
    ::SetRectEmpty(&m_rcPreview);
}

void CGalleryDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GALLERY_PATH, m_stcPath);
    DDX_Control(pDX, IDC_GALLERY_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_GALLERY_BACK, m_btnBack);
    DDX_Control(pDX, IDC_GALLERY_PREVIEW, m_tabPreview);
    DDX_Control(pDX, IDC_GALLERY_LOGO, m_decoLogo);
}

// Whether the folder path ends with the folder name (and its backslash) as a whole name, so
// that "MYBIN\" does not count as "BIN\".
static BOOL EndsWithFolder(const char* lpszDir, const char* lpszName)
{
    size_t len = strlen(lpszDir), n = strlen(lpszName);
    if (len < n || strcmp(lpszDir + len - n, lpszName) != 0) return FALSE;
    return len == n || lpszDir[len - n - 1] == '\\' || lpszDir[len - n - 1] == '/';
}

CString CGalleryDlg::GalleryFolderOf(LPCTSTR lpszProgramPath)
{
    char szDrive[_MAX_DRIVE], szDir[_MAX_DIR];
    _splitpath(lpszProgramPath, szDrive, szDir, NULL, NULL);
    // A program built into BIN, WIN16 or WIN32 below the product's folder finds the gallery
    // in the product's folder.
    size_t len = strlen(szDir);
    if (EndsWithFolder(szDir, "BIN\\"))
        szDir[len - 4] = '\0';
    else if (EndsWithFolder(szDir, "WIN16\\") || EndsWithFolder(szDir, "WIN32\\"))
        szDir[len - 6] = '\0';
    CString strFolder = szDrive;
    strFolder += szDir;
    strFolder += "GALLERY\\";
    return strFolder;
}

CString CGalleryDlg::EntryPath(int n) const
{
    char szName[32];
    snprintf(szName, sizeof(szName), "TAB%d.STY", n);
    return m_strFolder + szName;
}

BOOL CGalleryDlg::EntryExists(int n) const
{
    return _access(EntryPath(n), 0) == 0;
}

BOOL CGalleryDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    // The logo, tiled and embossed, lies behind every other control.
    m_decoLogo.SendMessage(PVLDBMPM_SETBITMAP, 0, (LPARAM)m_bmpLogo.GetSafeHandle());
    ::SetWindowPos(m_decoLogo.m_hWnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    m_decoLogo.EnableWindow(FALSE);

    ::GetClientRect(m_tabPreview.m_hWnd, &m_rcPreview);
    ::MapWindowPoints(m_tabPreview.m_hWnd, m_hWnd, (POINT*)&m_rcPreview, 2);

    char szProgram[MAX_PATH];
    ::GetModuleFileName(AfxGetInstanceHandle(), szProgram, sizeof(szProgram));
    m_strFolder = GalleryFolderOf(szProgram);

    // When entry 0 cannot be read the preview stays as the template made it; the buttons
    // still offer only entries that can exist.
    LoadEntry(m_nEntry);
    UpdateButtons();
    return TRUE;
}

RECT CGalleryDlg::PreviewRect(int cx, int cy) const
{
    int cxArea = m_rcPreview.right - m_rcPreview.left;
    int cyArea = m_rcPreview.bottom - m_rcPreview.top;
    // An entry that stores no size is shown over the whole preview area.
    int width = cx == -1 ? cxArea : SampleDluToPixelsX(cx);
    int height = cy == -1 ? cyArea : SampleDluToPixelsY(cy);

    // A control without client area is as deep as its rows of tabs.
    PVLTABS_CONTROL ctl;
    memset(&ctl, 0, sizeof(ctl));
    PvlTabs_GetControlInfo(m_tabPreview.m_hWnd, &ctl);
    if (!ctl.fClientArea && ctl.naturalSize != 0) {
        if (::GetWindowLongPtr(m_tabPreview.m_hWnd, GWL_STYLE) & (PVLTABSF_HORIZONTAL << 8))
            height = ctl.naturalSize < height ? ctl.naturalSize : height;
        else
            width = ctl.naturalSize < width ? ctl.naturalSize : width;
    }

    int w = cxArea < width ? cxArea : width;
    int h = cyArea < height ? cyArea : height;
    RECT rc;
    rc.left = m_rcPreview.left + (cxArea - w) / 2;
    rc.top = m_rcPreview.top + (cyArea - h) / 2;
    rc.right = rc.left + w;
    rc.bottom = rc.top + h;
    return rc;
}

BOOL CGalleryDlg::LoadEntry(int n)
{
    CString strPath = EntryPath(n);
    WIZARD_LAYOUT layout;
    SetNewLayout(layout);
    int cx = -1, cy = -1;
    try {
        ReadTabFile(strPath, layout, m_tabPreview.m_hWnd, cx, cy);
    } catch (CException* e) {
        // The reader has told the user already and changed nothing.
        e->Delete();
        return FALSE;
    }
    SetGalleryToolTips(layout, m_tabPreview.m_hWnd);
    ShowEntryLook(layout);   // before the fit: the font sets the depth of the rows

    RECT rc = PreviewRect(cx, cy);
    m_tabPreview.MoveWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, TRUE);
    m_stcPath.SetWindowText(strPath);
    m_nEntry = n;
    return TRUE;
}

void CGalleryDlg::ShowEntryLook(const WIZARD_LAYOUT& layout)
{
    // The preview takes the new font before the old one goes: it never holds a deleted font.
    HGDIOBJ hOld = m_fontPreview.Detach();
    m_fontPreview.CreateFontIndirect(&layout.logFont);
    m_tabPreview.SendMessage(WM_SETFONT, (WPARAM)(HFONT)m_fontPreview, TRUE);
    if (hOld != NULL) ::DeleteObject(hOld);
    m_tabPreview.SetCtlColors(&layout.colors);
}

void CGalleryDlg::UpdateButtons()
{
    m_btnBack.EnableWindow(m_nEntry > 0);
    m_btnNext.EnableWindow(EntryExists(m_nEntry + 1));
}

void CGalleryDlg::SetGalleryToolTips(WIZARD_LAYOUT& layout, HWND hwndTab)
{
    layout.fToolTips = TRUE;
    PVLTABS_CONTROL ctl;
    memset(&ctl, 0, sizeof(ctl));
    PvlTabs_SetVersion(hwndTab, PVLTABS_2_1);   // fToolTips is exchanged at this version
    if (PvlTabs_GetControlInfo(hwndTab, &ctl)) {
        ctl.fToolTips = 1;
        PvlTabs_SetControlInfo(hwndTab, &ctl);
    }
    int nTabs = PvlTabs_GetTabCount(hwndTab);
    for (int i = 0; i < nTabs; i++) {
        char szTip[64];
        snprintf(szTip, sizeof(szTip), TOOLTIP_FORMAT, i);
        PvlTabs_SetToolTip(hwndTab, i, szTip);
    }
}

void CGalleryDlg::OnNext()
{
    LoadEntry(m_nEntry + 1);
    UpdateButtons();
}

void CGalleryDlg::OnBack()
{
    LoadEntry(m_nEntry - 1);
    UpdateButtons();
}

void CGalleryDlg::OnHelp()
{
    AfxGetApp()->WinHelp(HIDD_GALLERY, HELP_CONTEXT);
}

void CGalleryDlg::OnOK()
{
    CWizardDoc* pDoc = g_pWizardDoc;
    CWizardApp* pApp = WizardApp();
    if (pDoc == NULL || pApp->m_pSampleTabs == NULL) return;
    HWND hwndSample = pApp->m_pSampleTabs->m_hWnd;

    int cx = -1, cy = -1;
    try {
        ReadTabFile(EntryPath(m_nEntry), pDoc->m_layout, hwndSample, cx, cy);
    } catch (CException* e) {
        // Told already; the document and the sample are as they were and the gallery stays.
        e->Delete();
        return;
    }
    pDoc->RecreateFont();
    SetGalleryToolTips(pDoc->m_layout, hwndSample);
    pApp->m_pSampleTabs->ApplyDocument(cx, cy);
    // A new layout replaced the one being designed: leaving asks to save it.
    pDoc->SetModifiedFlag(TRUE);
    pDoc->UpdateAllViews(NULL, 0, NULL);
    EndDialog(IDOK);
}
