// CPrintDialog: the system's common Print and Print Setup dialogs (PrintDlg). m_pd is the
// PRINTDLG the program may change before DoModal. The dialog owns none of the handles in it:
// the printer settings (hDevMode, hDevNames) belong to whoever put them there (the
// application, see CWinApp::DoPrintDialog), a DC made for the program (hDC) to the program.
#pragma once
#include "cdialog.h"
#include <commdlg.h>

class CPrintDialog : public CDialog {
    DECLARE_DYNAMIC(CPrintDialog)
public:
    // bPrintSetupOnly: the Print Setup dialog (PD_PRINTSETUP); otherwise the Print dialog,
    // which also makes the printer's DC (PD_RETURNDC).
    explicit CPrintDialog(BOOL bPrintSetupOnly,
                          DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS |
                                          PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                          CWnd* pParentWnd = NULL);

    PRINTDLG m_pd;

    // IDOK or IDCANCEL. The owner is the parent's top-level window, else the main window.
    virtual int DoModal() override;
    // The default printer's settings (and DC, with PD_RETURNDC) without showing anything.
    BOOL GetDefaults();
    // A DC of the printer in m_pd's settings, also kept in m_pd.hDC; NULL without settings.
    HDC CreatePrinterDC();
    HDC GetPrinterDC() const { return m_pd.hDC; }

    CString GetDeviceName() const;
    CString GetDriverName() const;
    CString GetPortName() const;
    int GetCopies() const;
    BOOL PrintAll() const { return (m_pd.Flags & (PD_PAGENUMS | PD_SELECTION)) == 0; }
    BOOL PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }
    int GetFromPage() const;
    int GetToPage() const;

private:
    // The name at one of the DEVNAMES offsets (wDriverOffset...).
    CString GetDevNamesString(WORD DEVNAMES::*pOffset) const;
};
