/*
 * pvlexpert.h - what the modules of pvlexpert share: the program-wide values, the dialog
 * procedures of the options dialog and its pages, and the page helpers. The test build
 * links the same modules and drives the dialog through these.
 */
#ifndef PVLEXPERT_H
#define PVLEXPERT_H

#include <windows.h>
#include "tabs/pvltb.h"

extern HINSTANCE g_hInstance;    /* dialogs, bitmaps and pages are loaded from it */
extern HFONT g_hDialogFont;      /* 8-point "MS Sans Serif", while the options dialog exists */

INT_PTR CALLBACK OptionsDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK PageDlgProc(HWND hPage, UINT msg, WPARAM wParam, LPARAM lParam);

HWND CreatePageDialog(int idDialog, BOOL fCreate, HWND hwndOwner, HWND hwndPage, HWND hwndTab);
void SetChildFonts(HWND hwnd);
void CenterDialog(HWND hwnd);

/* The page callback of each tab, in tab order; PVLEXPERT_NTOPICS entries. */
#define PVLEXPERT_NTOPICS 12
typedef struct tagPVLEXPERT_TOPIC {
    LPCSTR lpszLabel;            /* first character: '0' level 0, anything else level 1 */
    int idDialog;
    PVLTABS_PAGECALLBACK lpfnPage;
} PVLEXPERT_TOPIC;
extern const PVLEXPERT_TOPIC g_Topics[PVLEXPERT_NTOPICS];

#endif /* PVLEXPERT_H */
