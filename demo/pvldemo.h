/*
 * pvldemo.h - what the modules of the demonstration program share: the resource and control
 * identifiers (the resource script includes this file too), the program's globals, the main
 * dialog's helpers, the page callbacks and procedures, the launcher and the logo.
 */
#ifndef PVLDEMO_H
#define PVLDEMO_H

/* Resources */
#define IDI_PVLDEMO           1      /* program icon, launcher icons, graphics of sample tabs */
#define IDD_PAGE_INFORMATION  100
#define IDD_DEMO              127
#define IDD_PAGE_FEATURES     128
#define IDD_PAGE_TABWIZARD    129
#define IDI_PVLTREE           130
#define IDB_TABPICTURE        131
#define IDI_PVLCOLOR          143
#define IDD_PAGE_PRODUCTS     800
#define IDD_PAGE_ORDERING     900
#define IDD_PAGE_SAMPLES      901
#define IDD_PAGE_MORESAMPLES  902
#define IDD_PAGE_EVENMORE     903

/* Main dialog */
#define IDC_HELPBUTTON              9
#define IDC_ORDERBUTTON             4
#define IDC_TABS              1015
#define IDC_NEXT              1019
#define IDC_TITLE             1031

/* Pages */
#define IDC_FEATURELIST       1020
#define IDC_WIZARDICON        1021
#define IDC_SAMPLE_MODERN     1023
#define IDC_SAMPLE_LEFT       1024
#define IDC_SAMPLE_RIGHT      1025
#define IDC_SAMPLE_BOTTOM     1026
#define IDC_EVENMORE_TOP      1029
#define IDC_EVENMORE_LEFT     1030
#define IDC_ICON_SIMPLE       1025
#define IDC_ICON_PAGES        1026
#define IDC_ICON_WIDGET       1027
#define IDC_ICON_EXPERT       1028
#define IDC_INFO_CONTACT      104
#define IDC_INFO_LOGO         105
#define IDC_PRODUCTS_LOGO     803
#define IDC_PRODUCTS_CONTACT  804
#define IDC_ORDERING_CONTACT  901
#define IDC_ORDERING_LOGO     902
#define IDC_PRODUCTS_TREEICON  810
#define IDC_PRODUCTS_COLORICON 811

/* Help context of the ordering topic */
#define HELPCONTEXT_ORDERING  2200

#ifndef RC_INVOKED
#include "tabs/pvltb.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Program globals */
extern HINSTANCE g_hInstance;
extern HFONT g_hfontDialog;          /* 8-point "MS Sans Serif": every control of every dialog */
extern HFONT g_hfontTitle;           /* 16-point bold "Arial": titles and contact lines */
extern HFONT g_hfontTab;             /* 10-point "Arial": the main tab control */
extern char g_szHelpPath[MAX_PATH];

/* Help requests go through this pointer (WinHelpA unless replaced), so that they can be
   watched without starting a help viewer. */
typedef BOOL (WINAPI *DEMO_WINHELPPROC)(HWND hwnd, LPCSTR lpszHelp, UINT uCommand, ULONG_PTR dwData);
extern DEMO_WINHELPPROC g_pfnWinHelp;

/* Main dialog */
INT_PTR CALLBACK DemoDlgProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
void SetChildFonts(HWND hwnd, HFONT hFont);
void CenterDialog(HWND hwnd);
HFONT CreateDemoFont(int nPoints, int nWeight, LPCSTR lpszFace);

/* Page callbacks */
HWND CALLBACK Features_Callback(BOOL fCreate, HWND hwndOwner, HWND hwndPage, HWND hwndTab);
HWND CALLBACK Samples_Callback(BOOL fCreate, HWND hwndOwner, HWND hwndPage, HWND hwndTab);
HWND CALLBACK MoreSamples_Callback(BOOL fCreate, HWND hwndOwner, HWND hwndPage, HWND hwndTab);
HWND CALLBACK EvenMoreSamples_Callback(BOOL fCreate, HWND hwndOwner, HWND hwndPage, HWND hwndTab);
HWND CALLBACK TabWizard_Callback(BOOL fCreate, HWND hwndOwner, HWND hwndPage, HWND hwndTab);
HWND CALLBACK Information_Callback(BOOL fCreate, HWND hwndOwner, HWND hwndPage, HWND hwndTab);
HWND CALLBACK OtherProducts_Callback(BOOL fCreate, HWND hwndOwner, HWND hwndPage, HWND hwndTab);
HWND CALLBACK Ordering_Callback(BOOL fCreate, HWND hwndOwner, HWND hwndPage, HWND hwndTab);

/* Page procedures */
INT_PTR CALLBACK Features_DlgProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK Samples_DlgProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK MoreSamples_DlgProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK EvenMoreSamples_DlgProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK TabWizard_DlgProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK Information_DlgProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK OtherProducts_DlgProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK Ordering_DlgProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

/* Launcher and logo */
void StartProgram(HWND hwndFrom, LPCSTR lpszFile);
void DrawLogo(HDC hdc, const RECT *prc);

#ifdef __cplusplus
}
#endif
#endif /* RC_INVOKED */

#endif /* PVLDEMO_H */
