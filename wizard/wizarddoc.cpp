// wizarddoc.cpp - the wizard's document: new layouts, layout files opened and saved through the
// framework's file sequence, and the sample graphics loaded for the tabs.
#include "wizard/wizarddoc.h"

#include "wizard/layoutfile.h"
#include "wizard/resource.h"
#include "wizard/sampledlg.h"
#include "wizard/samplegraphics.h"
#include "wizard/sampletabs.h"
#include "wizard/wizardapp.h"

#ifndef AFX_IDP_INVALID_FILENAME
#define AFX_IDP_INVALID_FILENAME   0xF100
#endif
#ifndef AFX_IDP_FAILED_TO_OPEN_DOC
#define AFX_IDP_FAILED_TO_OPEN_DOC 0xF101
#endif
#ifndef AFX_IDP_FAILED_TO_SAVE_DOC
#define AFX_IDP_FAILED_TO_SAVE_DOC 0xF102
#endif

// The archive's buffer while a layout file is opened or saved (the file itself is read and
// written by path, so the buffer only has to exist).
static const UINT CB_ARCHIVE_BUFFER = 4096;

CWizardDoc* g_pWizardDoc = NULL;

IMPLEMENT_DYNCREATE(CWizardDoc, CDocument)

BEGIN_MESSAGE_MAP(CWizardDoc, CDocument)
END_MESSAGE_MAP()

// The graphics are loaded again with every document object; each object takes over the
// previous handles, so nothing is loaded twice into the same object.
static void LoadSampleGraphics()
{
    HINSTANCE hInst = AfxGetResourceHandle();
    g_bmpSampleSmall.DeleteObject();
    g_bmpSampleSmall.Attach(::LoadBitmap(hInst, MAKEINTRESOURCE(IDB_SAMPLESMALL)));
    g_bmpSampleLarge.DeleteObject();
    g_bmpSampleLarge.Attach(::LoadBitmap(hInst, MAKEINTRESOURCE(IDB_SAMPLELARGE)));
    g_hSampleIcon = ::LoadIcon(hInst, MAKEINTRESOURCE(IDI_SAMPLEICON));
}

CWizardDoc::CWizardDoc()
    : m_pEventList(NULL), m_pControlPage(NULL), m_bOpenFailed(FALSE), m_bShownDiffers(FALSE)
{
    g_pWizardDoc = this;
    SetNewLayout(m_layout);
    LoadSampleGraphics();
}

CWizardDoc::~CWizardDoc()
{
    if (g_pWizardDoc == this) g_pWizardDoc = NULL;
}

void CWizardDoc::RecreateFont()
{
    HGDIOBJ hOld = m_font.Detach();
    m_font.CreateFontIndirect(&m_layout.logFont);
    // The sample control may still show the old font: it gets the new one before the old one
    // is deleted, so no window is ever left holding a deleted font.
    CSampleTabs* pTabs = WizardApp()->m_pSampleTabs;
    if (hOld != NULL && pTabs != NULL && ::IsWindow(pTabs->m_hWnd) &&
        (HGDIOBJ)pTabs->SendMessage(WM_GETFONT) == hOld)
        pTabs->SendMessage(WM_SETFONT, (WPARAM)(HFONT)m_font, FALSE);
    if (hOld != NULL) ::DeleteObject(hOld);
}

BOOL CWizardDoc::OnNewDocument()
{
    g_pWizardDoc = this;
    if (!CDocument::OnNewDocument()) return FALSE;
    if (WizardApp()->m_pSampleTabs != NULL) WizardApp()->m_pSampleTabs->ResetSampleTabs();
    // Shown with the new layout, by the views' update that follows.
    if (WizardApp()->m_pSampleDlg != NULL) WizardApp()->m_pSampleDlg->ResetSampleSize();
    SetNewLayout(m_layout);
    RecreateFont();
    // A rejected file falls back to a new layout without the framework's initial update: the
    // views (and with them the sample) are told here, or the sample keeps showing the layout
    // from before the failed open.
    if (m_bOpenFailed) {
        m_bOpenFailed = FALSE;
        UpdateAllViews(NULL, 0, NULL);
    }
    return TRUE;
}

BOOL CWizardDoc::OnOpenDocument(LPCTSTR lpszPathName)
{
    CFileException fe;
    CFile file;
    if (!file.Open(lpszPathName, CFile::modeRead | CFile::shareDenyWrite, &fe)) {
        ReportSaveLoadException(lpszPathName, &fe, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    DeleteContents();
    SetModifiedFlag(TRUE);   // the layout is half read until Serialize returns
    m_bOpenFailed = TRUE;
    try {
        CArchive ar(&file, CArchive::load, CB_ARCHIVE_BUFFER);
        ar.m_pDocument = this;
        CWaitCursor wait;
        Serialize(ar);   // also for an empty file: the reader rejects it
    } catch (CException* e) {
        file.Abort();
        ReportSaveLoadException(lpszPathName, e, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        e->Delete();
        return FALSE;
    }
    m_bOpenFailed = FALSE;
    file.Abort();
    // A file whose settings the sample cannot show as they stand is shown with those values
    // dropped or changed: the document says what is shown, and leaving offers to save it.
    SetModifiedFlag(m_bShownDiffers);
    return TRUE;
}

// Opens the file a save is to replace as it is, made when absent. A read-only file is refused as
// the system refuses it to a program that may not write it, also where the system would let the
// write through (Wine run by root); a file that another program holds for a moment is waited
// for with the save's patience.
static BOOL OpenSaveTarget(CFile& file, LPCTSTR lpszPathName, const SavePatience& patience, CFileException* pError)
{
    if (IsReadOnlyFile(lpszPathName)) {
        pError->m_cause = CFileException::accessDenied;
        pError->m_lOsError = ERROR_ACCESS_DENIED;
        pError->m_strFileName = lpszPathName;
        return FALSE;
    }
    while (!file.Open(lpszPathName, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite |
                                        CFile::shareExclusive, pError))
        if (!patience.TryAgain(lpszPathName, pError->m_lOsError)) return FALSE;
    return TRUE;
}

BOOL CWizardDoc::OnSaveDocument(LPCTSTR lpszPathName)
{
    // The file is opened as it is, not emptied: the writer replaces it only once the new layout
    // is written in full, so a save that fails leaves an earlier file as it was. A file that
    // this save makes and cannot fill goes again. Opening the file and replacing it share one
    // patience with a file that another program holds.
    m_savePatience = SavePatience();
    BOOL bExisted = ::GetFileAttributes(lpszPathName) != INVALID_FILE_ATTRIBUTES;
    CFileException fe;
    CFile file;
    if (!OpenSaveTarget(file, lpszPathName, m_savePatience, &fe)) {
        ReportSaveLoadException(lpszPathName, &fe, TRUE, AFX_IDP_INVALID_FILENAME);
        return FALSE;
    }
    try {
        CArchive ar(&file, CArchive::store, CB_ARCHIVE_BUFFER);
        ar.m_pDocument = this;
        CWaitCursor wait;
        Serialize(ar);
    } catch (CException* e) {
        file.Abort();
        if (!bExisted) ::DeleteFile(lpszPathName);
        ReportSaveLoadException(lpszPathName, e, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        e->Delete();
        return FALSE;
    }
    file.Abort();
    SetModifiedFlag(FALSE);
    return TRUE;
}

// Rounded as dialog templates are mapped (MulDiv): a unit is at least a pixel, so units go to
// pixels and back unchanged, and pixels settle after one trip to units and back. Truncating
// instead lost a unit at every open and save.
int SampleDluToPixelsX(int cx) { return ::MulDiv(cx, LOWORD(::GetDialogBaseUnits()), 4); }
int SampleDluToPixelsY(int cy) { return ::MulDiv(cy, HIWORD(::GetDialogBaseUnits()), 8); }
int SamplePixelsToDluX(int cx) { return ::MulDiv(cx, 4, LOWORD(::GetDialogBaseUnits())); }
int SamplePixelsToDluY(int cy) { return ::MulDiv(cy, 8, HIWORD(::GetDialogBaseUnits())); }

// The layout file is a private-profile file, read and written key by key by path: the archive
// only names the file, which is closed at once so that the profile functions can open it.
void CWizardDoc::Serialize(CArchive& ar)
{
    CString strPath = ar.GetFile()->GetFilePath();
    BOOL bStoring = ar.IsStoring();
    CFile* pFile = ar.GetFile();
    ar.Close();
    pFile->Close();

    CWizardApp* pApp = WizardApp();
    HWND hwndSample = pApp->m_pSampleTabs != NULL ? pApp->m_pSampleTabs->m_hWnd : NULL;
    if (!bStoring) {
        int cx = -1, cy = -1;
        ReadTabFile(strPath, m_layout, hwndSample, cx, cy);
        RecreateFont();
        m_bShownDiffers = pApp->m_pSampleTabs != NULL && pApp->m_pSampleTabs->ApplyDocument(cx, cy);
    } else {
        int cx = -1, cy = -1;
        if (pApp->m_pSampleDlg != NULL) {
            SIZE stored = pApp->m_pSampleDlg->GetStoredSampleSize();
            cx = stored.cx;
            cy = stored.cy;
        }
        WriteTabFile(strPath, m_layout, hwndSample, cx, cy, m_savePatience);
    }
}
