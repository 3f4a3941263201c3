// AfxMessageBox: a message box captioned with the application name, owned by the active
// window of the program.
#pragma once
#include "afx.h"

int AFXAPI AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
// The text is string nIDPrompt; nIDHelp -1 means the help context nIDPrompt.
int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = (UINT)-1);
