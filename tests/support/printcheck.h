// Printing checks shared by the test programs: a common dialog answered as it opens, and the
// PDFs the CUPS PDF printer writes, read back as text by tests/mfc/pdftext.sh (a test program
// cannot run pdftotext itself: the script runs the program with a reader beside it and names
// the folder of the texts in PVLTEST_PDF_TEXT).
#pragma once
#include <windows.h>
#include <functional>
#include <string>
#include <vector>
#include "pvltest.h"

namespace pvltest {

// The common dialog whose caption is given, answered with a button as it opens; the check
// runs on the dialog first.
struct DialogAnswerer {
    static inline DialogAnswerer* s_pThis = nullptr;
    std::string caption;
    int nButton;
    std::function<void(HWND)> check;
    int nSeen = 0;
    HHOOK hook;
    DialogAnswerer(const std::string& c, int button, std::function<void(HWND)> f = nullptr)
        : caption(c), nButton(button), check(f) {
        s_pThis = this;
        hook = ::SetWindowsHookEx(WH_CBT, Hook, NULL, ::GetCurrentThreadId());
    }
    ~DialogAnswerer() {
        ::UnhookWindowsHookEx(hook);
        s_pThis = nullptr;
    }
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
        DialogAnswerer* self = s_pThis;
        if (code == HCBT_ACTIVATE && self != nullptr) {
            HWND hWnd = (HWND)wParam;
            if (pvltest::ClassName(hWnd) == "#32770" && pvltest::WindowText(hWnd) == self->caption) {
                self->nSeen++;
                if (self->check)
                    self->check(hWnd);
                ::PostMessage(hWnd, WM_COMMAND, self->nButton, 0);
            }
        }
        return ::CallNextHookEx(NULL, code, wParam, lParam);
    }
};

// The PDF of a print job, as pdftext.sh read it: found by the document's title.
struct PrintedPdf {
    bool bFound = false;
    int nPages = 0;
    std::string strPageSize;
    std::vector<std::string> pages;   // the text of each page
};

// The folder of the texts (a Unix path), NULL when the program does not run under pdftext.sh.
const char* PdfTextFolder();
// Waits up to nTimeoutMs for the PDF titled strTitle.
PrintedPdf FindPdf(const std::string& strTitle, DWORD nTimeoutMs);
// The numbers of the "Line NNN" texts, in the order they appear.
std::vector<int> LineNumbers(const std::string& text);

}  // namespace pvltest
