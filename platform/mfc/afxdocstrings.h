// The framework's own prompts and titles of the document and print commands (save prompt, failed open
// and save, file dialog titles). A program that has a string of the same number in its
// resources gets its own text; otherwise the framework's text below is used.
#pragma once
#include "afx.h"

// The text of string nID: the program's string resource, else the framework's text for that
// number, else an empty string.
CString AFXAPI AfxLoadDocString(UINT nID);
// lpszFormat with every "%1" replaced by lpsz1.
CString AFXAPI AfxFormatDocString1(LPCTSTR lpszFormat, LPCTSTR lpsz1);
// String nIDS (as AfxLoadDocString) with every "%1" replaced by lpsz1.
void AFXAPI AfxFormatString1(CString& rString, UINT nIDS, LPCTSTR lpsz1);
