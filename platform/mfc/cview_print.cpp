// CView: printing (the page loop and its "Printing" window) and the start of print preview.
#include "afxwin.h"
#include "afxstate.h"
#include "cprintinfo.h"
#include "cprintdialog.h"
#include "cprintingdialog.h"
#include "cpreviewview.h"

// Print spoolers show at most 31 characters of a job's name.
static const int PRINT_TITLE_MAX = 31;

BOOL CView::OnPreparePrinting(CPrintInfo*) {
    return TRUE;
}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo) {
    CWinApp* pApp = AfxGetApp();
    CPrintDialog* pPD = pInfo->m_pPD;
    pPD->m_pd.nMinPage = (WORD)pInfo->GetMinPage();
    pPD->m_pd.nMaxPage = (WORD)pInfo->GetMaxPage();
    pPD->m_pd.nFromPage = pPD->m_pd.nMinPage;
    pPD->m_pd.nToPage = pPD->m_pd.nMaxPage;
    if (pInfo->m_bPreview || pInfo->m_bDirect) {
        // The application's printer as it is, without asking.
        if (pApp == NULL || !pApp->GetPrinterDeviceDefaults(&pPD->m_pd))
            return FALSE;
        pPD->m_pd.Flags &= ~PD_PAGENUMS;
        return pPD->m_pd.hDC != NULL || pPD->CreatePrinterDC() != NULL;
    }
    if (pApp == NULL || pApp->DoPrintDialog(pPD) != IDOK)
        return FALSE;
    return pPD->m_pd.hDC != NULL;
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrepareDC(CDC*, CPrintInfo* pInfo) {
    if (pInfo != NULL)
        pInfo->m_bContinuePrinting = pInfo->GetMaxPage() != 0xFFFF || pInfo->m_nCurPage == 1;
}

void CView::OnPrint(CDC* pDC, CPrintInfo*) {
    OnDraw(pDC);
}

// The name of the print job: the document's title, else the frame's.
static CString PrintJobTitle(CView* pView) {
    CString strTitle;
    if (CDocument* pDoc = pView->GetDocument())
        strTitle = pDoc->GetTitle();
    else if (CFrameWnd* pFrame = pView->GetParentFrame())
        pFrame->GetWindowText(strTitle);
    if (strTitle.GetLength() > PRINT_TITLE_MAX) {
        CString strShort;
        lstrcpyn(strShort.GetBuffer(PRINT_TITLE_MAX), strTitle, PRINT_TITLE_MAX + 1);
        strShort.ReleaseBuffer(PRINT_TITLE_MAX);
        return strShort;
    }
    return strTitle;
}

// The page's printable area in the DC's logical units.
void AFXAPI AfxSetPrintableArea(CDC* pDC, CPrintInfo* pInfo) {
    pInfo->m_rectDraw.SetRect(0, 0, pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
    pDC->DPtoLP(pInfo->m_rectDraw);
}

void CView::OnFilePrint() {
    CPrintInfo printInfo;
    const MSG& msg = AfxGetThreadState()->m_lastSentMsg;
    if (msg.message == WM_COMMAND && LOWORD(msg.wParam) == ID_FILE_PRINT_DIRECT)
        printInfo.m_bDirect = TRUE;
    if (!OnPreparePrinting(&printInfo))
        return;
    // A view that prints without preparing gets the application's printer.
    if (printInfo.m_pPD->m_pd.hDC == NULL) {
        printInfo.m_bDirect = TRUE;
        if (!DoPreparePrinting(&printInfo)) {
            AfxMessageBox(AfxLoadDocString(AFX_IDP_FAILED_TO_START_PRINT), MB_OK | MB_ICONEXCLAMATION);
            return;
        }
    }
    CPrintDialog* pPD = printInfo.m_pPD;
    const CString strTitle = PrintJobTitle(this);

    CDC dcPrint;
    dcPrint.Attach(pPD->m_pd.hDC);   // printInfo deletes the DC
    dcPrint.m_bPrinting = TRUE;

    // While the job runs only the "Printing" window takes input; the program's window waits.
    CWnd* pTop = GetTopLevelParent();
    CPrintingDialog dlgStatus;
    dlgStatus.Create(this, strTitle, pPD->GetDeviceName(), pPD->GetPortName());
    const BOOL bReenable = pTop != NULL && pTop->IsWindowEnabled();
    if (bReenable)
        pTop->EnableWindow(FALSE);
    dcPrint.SetAbortProc(CPrintingDialog::AbortProc);

    OnBeginPrinting(&dcPrint, &printInfo);
    DOCINFO docInfo = {};
    docInfo.cbSize = sizeof(docInfo);
    docInfo.lpszDocName = strTitle;
    const BOOL bStarted = dcPrint.StartDoc(&docInfo) > 0;
    BOOL bError = !bStarted;
    if (bStarted) {
        const UINT nFirst = printInfo.GetFromPage() > printInfo.GetMinPage() ? printInfo.GetFromPage()
                                                                              : printInfo.GetMinPage();
        const UINT nLast = printInfo.GetToPage() < printInfo.GetMaxPage() ? printInfo.GetToPage()
                                                                          : printInfo.GetMaxPage();
        for (printInfo.m_nCurPage = nFirst; printInfo.m_nCurPage <= nLast; printInfo.m_nCurPage++) {
            OnPrepareDC(&dcPrint, &printInfo);
            if (!printInfo.m_bContinuePrinting)
                break;
            dlgStatus.SetPage(printInfo.m_nCurPage);
            AfxSetPrintableArea(&dcPrint, &printInfo);
            if (dcPrint.StartPage() <= 0) {
                bError = TRUE;
                break;
            }
            OnPrint(&dcPrint, &printInfo);
            if (dcPrint.EndPage() <= 0 || !dlgStatus.PumpAndContinue()) {
                bError = TRUE;
                break;
            }
        }
        // A job that stopped midway is thrown away as a whole; nothing half-done is printed.
        if (bError)
            dcPrint.AbortDoc();
        else if (dcPrint.EndDoc() <= 0)
            bError = TRUE;
    }
    OnEndPrinting(&dcPrint, &printInfo);

    if (bReenable)
        pTop->EnableWindow(TRUE);
    const BOOL bUserAbort = dlgStatus.m_bUserAbort;
    dlgStatus.DestroyWindow();
    dcPrint.Detach();
    if (bError && !bUserAbort) {
        if (bStarted) {
            CString strPrompt;
            AfxFormatString1(strPrompt, AFX_IDP_PRINT_FAILED, strTitle);
            AfxMessageBox(strPrompt, MB_OK | MB_ICONEXCLAMATION);
        } else {
            AfxMessageBox(AfxLoadDocString(AFX_IDP_FAILED_TO_START_PRINT), MB_OK | MB_ICONEXCLAMATION);
        }
    }
}

void CView::OnFilePrintPreview() {
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame == NULL)
        return;
    // The preview deletes itself when it closes (or does not start).
    CPreviewView* pPreview = new CPreviewView;
    pPreview->Begin(pFrame, this);
}
