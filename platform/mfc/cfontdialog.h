// CFontDialog: the system's common font dialog (ChooseFont). The constructor fills m_cf, which
// the program may change before DoModal (for example CF_LIMITSIZE with nSizeMin and nSizeMax).
// The dialog works on its own copy of the starting font, m_lf: the caller's LOGFONT is never
// written, so a cancelled dialog leaves it exactly as it was; after OK the choice is read back
// with GetCurrentFont.
#pragma once
#include "cdialog.h"
#include <commdlg.h>

class CDC;

class CFontDialog : public CDialog {
    DECLARE_DYNAMIC(CFontDialog)
public:
    // lplfInitial: the font the dialog starts from (CF_INITTOLOGFONTSTRUCT), or NULL.
    // pdcPrinter: the printer whose fonts are listed with CF_PRINTERFONTS, or NULL.
    CFontDialog(LPLOGFONT lplfInitial = NULL, DWORD dwFlags = CF_EFFECTS | CF_SCREENFONTS,
                CDC* pdcPrinter = NULL, CWnd* pParentWnd = NULL);

    CHOOSEFONT m_cf;
    LOGFONT m_lf;

    // IDOK with a font chosen, else IDCANCEL. The owner is the parent's top-level window,
    // else the main window.
    virtual int DoModal() override;

    // The chosen font (after OK), or the starting one.
    void GetCurrentFont(LPLOGFONT lplf) const;
};
