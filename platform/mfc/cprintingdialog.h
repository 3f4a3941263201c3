// CPrintingDialog: the modeless "Printing" window shown while a view prints (document title,
// printer, port, the page being printed, and Cancel). Its abort procedure, set on the
// printer DC, lets the program's windows and the dialog work between pages; Cancel asks the
// print loop to stop.
#pragma once
#include "cdialog.h"

// The dialog's texts (control ids).
#define AFX_IDC_PRINT_DOCNAME 0xE150
#define AFX_IDC_PRINT_PRINTERNAME 0xE151
#define AFX_IDC_PRINT_PORTNAME 0xE152
#define AFX_IDC_PRINT_PAGENUM 0xE153

class CPrintingDialog : public CDialog {
    DECLARE_DYNAMIC(CPrintingDialog)
public:
    CPrintingDialog();
    virtual ~CPrintingDialog();

    // Shows the window, owned by pParentWnd's top-level window.
    BOOL Create(CWnd* pParentWnd, LPCTSTR lpszDocName, LPCTSTR lpszPrinter, LPCTSTR lpszPort);
    void SetPage(UINT nPage);
    // Lets queued messages through (the dialog's keys to the dialog); FALSE once the user
    // cancelled. The printer DC's abort procedure is this.
    BOOL PumpAndContinue();
    static BOOL CALLBACK AbortProc(HDC hDC, int nCode);

    BOOL m_bUserAbort;

protected:
    virtual void OnCancel() override;

private:
    // The dialog whose loop the abort procedure pumps (one print job at a time).
    static CPrintingDialog* s_pActive;
};
