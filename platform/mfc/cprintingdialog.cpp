// CPrintingDialog: the cancel window of a print job, from a template built in memory.
#include "afxwin.h"
#include "cprintingdialog.h"
#include <vector>

IMPLEMENT_DYNAMIC(CPrintingDialog, CDialog)

CPrintingDialog* CPrintingDialog::s_pActive = NULL;

// The template's size in dialog units.
static const short DLG_CX = 140;
static const short DLG_CY = 88;
static const short LINE_CY = 8;
static const short BUTTON_CX = 50;
static const short BUTTON_CY = 14;
static const WORD CLASS_BUTTON = 0x0080;
static const WORD CLASS_STATIC = 0x0082;

// A dialog template in memory: DLGTEMPLATE, then the items, each DWORD-aligned.
class CDialogTemplateBuilder {
public:
    CDialogTemplateBuilder(LPCTSTR lpszCaption, DWORD dwStyle, short cx, short cy) {
        DLGTEMPLATE dt = {};
        dt.style = dwStyle | DS_SETFONT;
        dt.cx = cx;
        dt.cy = cy;
        Append(&dt, sizeof(dt));
        AppendWord(0);   // no menu
        AppendWord(0);   // the dialog class
        AppendString(lpszCaption);
        // Because DS_SETFONT is set, the point size and typeface must follow the caption.
        AppendWord(8);
        AppendString("MS Sans Serif");
    }
    void AddItem(WORD wClass, LPCTSTR lpszText, WORD nID, DWORD dwStyle, short x, short y, short cx, short cy) {
        // Each DLGITEMTEMPLATE must start on a DWORD boundary, so zero bytes pad the previous
        // item's strings.
        Align();
        DLGITEMTEMPLATE item = {};
        item.style = dwStyle | WS_CHILD | WS_VISIBLE;
        item.x = x;
        item.y = y;
        item.cx = cx;
        item.cy = cy;
        item.id = nID;
        Append(&item, sizeof(item));
        // 0xFFFF tells the dialog manager the next word is a predefined class ordinal, not a class
        // name.
        AppendWord(0xFFFF);
        AppendWord(wClass);
        AppendString(lpszText);
        AppendWord(0);   // no creation data
        // The header pointer is taken again after the appends, since insert may have moved the
        // buffer; cdit must equal the number of items added.
        reinterpret_cast<DLGTEMPLATE*>(m_data.data())->cdit++;
    }
    LPCDLGTEMPLATE Get() const { return reinterpret_cast<LPCDLGTEMPLATE>(m_data.data()); }

private:
    void Append(const void* p, size_t n) {
        const BYTE* pb = static_cast<const BYTE*>(p);
        m_data.insert(m_data.end(), pb, pb + n);
    }
    void AppendWord(WORD w) { Append(&w, sizeof(w)); }
    void AppendString(LPCTSTR lpsz) {
        // A length of -1 counts the terminating zero, so the result includes it.
        const int n = ::MultiByteToWideChar(CP_ACP, 0, lpsz, -1, NULL, 0);
        // At least one WCHAR is kept, so an empty or failed conversion still writes a terminator.
        std::vector<WCHAR> wide(n > 0 ? n : 1, 0);
        ::MultiByteToWideChar(CP_ACP, 0, lpsz, -1, wide.data(), n);
        Append(wide.data(), wide.size() * sizeof(WCHAR));
    }
    void Align() {
        while (m_data.size() % sizeof(DWORD) != 0)
            m_data.push_back(0);
    }
    std::vector<BYTE> m_data;
};

CPrintingDialog::CPrintingDialog() : m_bUserAbort(FALSE) {}

CPrintingDialog::~CPrintingDialog() {
    // s_pActive is cleared only when this dialog is the active one, so destroying another instance
    // leaves the current job's dialog in place.
    if (s_pActive == this)
        s_pActive = NULL;
}

BOOL CPrintingDialog::Create(CWnd* pParentWnd, LPCTSTR lpszDocName, LPCTSTR lpszPrinter, LPCTSTR lpszPort) {
    const CString strTitle = AfxLoadDocString(AFX_IDS_PRINTTITLE);
    CDialogTemplateBuilder dt(strTitle, DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_VISIBLE,
                              DLG_CX, DLG_CY);
    const struct { LPCTSTR lpszText; WORD nID; } lines[] = {
        {strTitle, 0},   // not 0xFFFF, the number of a message box's text
        {lpszDocName, AFX_IDC_PRINT_DOCNAME},
        {AfxFormatDocString1(AfxLoadDocString(AFX_IDS_PRINTONPORT), lpszPrinter), AFX_IDC_PRINT_PRINTERNAME},
        {lpszPort, AFX_IDC_PRINT_PORTNAME},
        {"", AFX_IDC_PRINT_PAGENUM},
    };
    // The five texts stack 10 units apart at y = 8, 18, 28, 38, 48; the Cancel button then sits at
    // x = (140 - 50) / 2 = 45, y = 88 - 14 - 8 = 66.
    short y = LINE_CY;
    for (const auto& line : lines) {
        dt.AddItem(CLASS_STATIC, line.lpszText, line.nID, SS_CENTER | SS_NOPREFIX, 0, y, DLG_CX, LINE_CY);
        y += LINE_CY + 2;
    }
    dt.AddItem(CLASS_BUTTON, "Cancel", IDCANCEL, BS_DEFPUSHBUTTON | WS_TABSTOP, (DLG_CX - BUTTON_CX) / 2,
               DLG_CY - BUTTON_CY - LINE_CY, BUTTON_CX, BUTTON_CY);
    // Owned by the top-level window the user printed from.
    CWnd* pOwner = pParentWnd != NULL && pParentWnd->m_hWnd != NULL ? pParentWnd->GetTopLevelParent() : NULL;
    // A modeless dialog: Create returns while the window stays up for the print loop.
    if (!CreateIndirect(dt.Get(), pOwner))
        return FALSE;
    m_bUserAbort = FALSE;
    // s_pActive is set only after the window exists, so AbortProc never pumps for a dialog that
    // failed to open.
    s_pActive = this;
    return TRUE;
}

void CPrintingDialog::SetPage(UINT nPage) {
    CString strFormat = AfxLoadDocString(AFX_IDS_PRINTPAGENUM);
    TCHAR szPage[64];
    // The resource format receives the page number, giving the text of the page-number line.
    wsprintf(szPage, strFormat, nPage);
    ::SetDlgItemText(m_hWnd, AFX_IDC_PRINT_PAGENUM, szPage);
}

void CPrintingDialog::OnCancel() {
    // Cancel does not close the window; it only sets the flag that PumpAndContinue returns to the
    // print loop.
    m_bUserAbort = TRUE;
}

BOOL CPrintingDialog::PumpAndContinue() {
    MSG msg;
    // The loop stops at the first empty queue or as soon as Cancel sets the flag, so a cancel
    // stops pumping right away.
    while (!m_bUserAbort && ::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // The program is ending: the job stops, and the main loop gets its quit again.
            ::PostQuitMessage((int)msg.wParam);
            m_bUserAbort = TRUE;
            break;
        }
        // Tab, Enter and Esc aimed at the dialog are handled here; Esc and the button reach
        // OnCancel.
        if (m_hWnd != NULL && ::IsDialogMessage(m_hWnd, &msg))
            continue;
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
    return !m_bUserAbort;
}

BOOL CALLBACK CPrintingDialog::AbortProc(HDC, int) {
    // GDI calls this during the job; returning FALSE cancels it, and with no active dialog the job
    // simply continues.
    return s_pActive == NULL || s_pActive->PumpAndContinue();
}
