/* ownprogram.c - a C program of the tab control, the tree with columns and the colour combo,
   built outside the project exactly as the README tells a developer. Its dialog names the
   controls by their window classes; once it shows, the program drives the controls with their
   messages, reads the results back, writes one line per check to the report file named on its
   command line and ends with the number of failed checks. */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include "pvltb.h"
#include "pvltree.h"
#include "pvlclr.h"
#include "ownprogram.h"

/* Posted from WM_INITDIALOG so the checks run only once the dialog is up and its message loop is
   running. */
#define WM_RUNCHECKS (WM_APP + 1)

/* Kept for PageCallback, which loads the page templates from this module. */
static HINSTANCE g_hInst;
/* Opened by WinMain before anything else; every Check writes to it. */
static FILE *g_report;
/* Returned by WinMain as the exit code. */
static int g_failures;

/* Writes "ok: what" or "FAIL: what" and counts each failure; g_report must already be open. */
static void Check(int ok, const char *what)
{
    fprintf(g_report, "%s: %s\n", ok ? "ok" : "FAIL", what);
    if (!ok)
        g_failures++;
}

/* The tab control's handle arrives as lParam, passed by CreateDialogParam in PageCallback.
   WM_INITDIALOG returns nonzero, letting the system place the focus, only while the parent is not
   registered with PvlTabs_RegisterDialog. */
static INT_PTR CALLBACK PageDlgProc(HWND hwndDlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_INITDIALOG) {
        PvlTabs_SetPageActive(hwndDlg, (HWND)lParam, NULL);
        return !PvlTabs_IsRegisteredDialog(GetParent(hwndDlg));
    }
    /* Every other message goes to the library's dialog handling. */
    return PvlTabs_HandleDialogMessage(hwndDlg, msg, wParam, lParam);
}

/* Each tab's page is the dialog of its number, made when the tab is shown, destroyed when
   it is left. */
static HWND CALLBACK PageCallback(BOOL fCreate, HWND hwndOwner, HWND hwndPage, HWND hwndTab)
{
    /* An existing page is kept and no window is returned. Otherwise the template comes from the
       current tab: with tab 2 current it is IDD_PAGE0 + 2, so the page templates must be numbered
       consecutively. */
    if (fCreate) {
        if (hwndPage != NULL)
            return NULL;
        return CreateDialogParam(g_hInst, MAKEINTRESOURCE(IDD_PAGE0 + PvlTabs_GetCurrentTab(hwndTab)), hwndOwner,
                                 PageDlgProc, (LPARAM)hwndTab);
    }
    /* Leaving a tab destroys its page, so each visit makes a fresh dialog. */
    DestroyWindow(hwndPage);
    return NULL;
}

static void InitTabs(HWND hwndDlg)
{
    /* One label per page; the count must match NPAGES. */
    static const char *const labels[NPAGES] = { "&First", "&Second", "&Third" };
    HWND hwndTab = GetDlgItem(hwndDlg, IDC_TAB);
    PVLTABS_CONTROL ctl;
    int i;
    for (i = 0; i < NPAGES; i++) {
        PVLTABS_TAB tab;
        int index = PvlTabs_AddTab(hwndTab, labels[i]);
        /* Read, change, write back: only the callback changes and the rest of the tab record
           stays. */
        PvlTabs_GetTabInfo(hwndTab, index, &tab);
        tab.lpfnCallback = (DWORD_PTR)PageCallback;
        PvlTabs_SetTabInfo(hwndTab, index, &tab);
    }
    /* Zeroing first leaves every field not set below at 0. */
    memset(&ctl, 0, sizeof ctl);
    ctl.style = PVLTABSSTYLE_STANDARD;
    ctl.nRows = 1;
    ctl.fClientArea = TRUE;
    ctl.fDialog = TRUE;
    PvlTabs_SetControlInfo(hwndTab, &ctl);
    /* Shows the page of the current tab. The dialog is registered only afterwards, so the first
       page's WM_INITDIALOG still sees an unregistered parent. */
    PvlTabs_ActivatePage(hwndDlg, hwndTab, NULL, TRUE);
    PvlTabs_RegisterDialog(hwndDlg);
}

static void InitTree(HWND hwndTree)
{
    PVLTREE_COLUMN columns[2];
    memset(columns, 0, sizeof columns);
    columns[0].width = 120;
    /* Column 1 gets -1 as its width, unlike the fixed 120 of column 0. */
    columns[1].width = -1;
    SendMessage(hwndTree, PVLTREEM_SETCOLUMNS, 2, (LPARAM)columns);
    SendMessage(hwndTree, PVLTREEM_SETSHOWHEADERS, TRUE, 0);
    /* Title and text messages act on the column chosen here: "Name" and "Alpha" go to column 0,
       then "Value" and "42" to column 1. */
    SendMessage(hwndTree, PVLTREEM_SETTEXTCOLUMN, 0, 0);
    SendMessage(hwndTree, PVLTREEM_SETCOLUMNTITLE, 0, (LPARAM)"Name");
    SendMessage(hwndTree, PVLTREEM_ADDITEM, 0, (LPARAM)"Alpha");
    SendMessage(hwndTree, PVLTREEM_SETTEXTCOLUMN, 1, 0);
    SendMessage(hwndTree, PVLTREEM_SETCOLUMNTITLE, 0, (LPARAM)"Value");
    SendMessage(hwndTree, PVLTREEM_SETTEXT, 0, (LPARAM)"42");
}

/* Returns 0 when the control has no active page or it is hidden; otherwise it compares the page's
   IDC_PAGETEXT item, read into at most 64 bytes. */
static int PageTextIs(HWND hwndTab, const char *text)
{
    PVLTABS_CONTROL ctl;
    char buf[64] = "";
    memset(&ctl, 0, sizeof ctl);
    PvlTabs_GetControlInfo(hwndTab, &ctl);
    if (ctl.hwndSubDlg == NULL || !IsWindowVisible(ctl.hwndSubDlg))
        return 0;
    GetDlgItemText(ctl.hwndSubDlg, IDC_PAGETEXT, buf, sizeof buf);
    return strcmp(buf, text) == 0;
}

static void CheckTabs(HWND hwndTab)
{
    const PVLTABS_STYLEINFO *info = PvlTabs_GetStyleInfo();
    int style, all = 1;
    /* Every entry of the style table must be available; one missing style fails the single check. */
    for (style = 0; style < PVLTABS_NSTYLES; style++)
        all = all && info[style].fAvailable;
    Check(all, "a program without a style table of its own carries all 25 styles");
    Check(PvlTabs_GetTabCount(hwndTab) == NPAGES, "the tab control has its three tabs");
    Check(PageTextIs(hwndTab, "First page"), "the first tab shows its page");
    /* SetCurrentTab sends the switch notifications, which MainDlgProc handles before the call
       returns, so the third page is checked right away. */
    Check(PvlTabs_SetCurrentTab(hwndTab, 2) == 2, "switching to the third tab");
    Check(PageTextIs(hwndTab, "Third page"), "the third tab shows its page");
}

static void CheckColumnTexts(HWND hwndTree, int column, const char *title, const char *text)
{
    char buf[64] = "", what[128];
    /* Selects the column first so the title and cell reads both come from it. */
    SendMessage(hwndTree, PVLTREEM_SETTEXTCOLUMN, column, 0);
    SendMessage(hwndTree, PVLTREEM_GETCOLUMNTITLE, sizeof buf, (LPARAM)buf);
    snprintf(what, sizeof what, "tree column %d reads back its title \"%s\" (got \"%s\")", column, title, buf);
    Check(strcmp(buf, title) == 0, what);
    /* Cleared so a cell read that writes nothing cannot pass on the title left in the buffer. */
    buf[0] = '\0';
    SendMessage(hwndTree, PVLTREEM_GETTEXT, 0, (LPARAM)buf);
    snprintf(what, sizeof what, "tree column %d reads back its cell \"%s\" (got \"%s\")", column, text, buf);
    Check(strcmp(buf, text) == 0, what);
}

static void CheckTree(HWND hwndTree)
{
    Check(SendMessage(hwndTree, PVLTREEM_GETCOLUMNS, 0, 0) == 2, "the tree has two columns");
    Check(SendMessage(hwndTree, PVLTREEM_GETCOUNT, 0, 0) == 1, "the tree has its item");
    CheckColumnTexts(hwndTree, 0, "Name", "Alpha");
    CheckColumnTexts(hwndTree, 1, "Value", "42");
}

static void CheckColor(HWND hwndColor)
{
    LRESULT index;
    char name[64] = "";
    /* The built-in names are string resources of the program: res/pvlcolor.rc. */
    Check(SendMessage(hwndColor, PVLCOLORM_LOADCOLORS, TRUE, 0) != FALSE, "the colour combo loads its built-in colours");
    Check(SendMessage(hwndColor, CB_GETCOUNT, 0, 0) >= 16, "the colour combo lists the standard colours");
    /* A negative index fails the check below, whatever CB_SETCURSEL does with it. */
    index = SendMessage(hwndColor, PVLCOLORM_FINDCOLOR, TRUE, (LPARAM)RGB(255, 0, 0));
    SendMessage(hwndColor, CB_SETCURSEL, (WPARAM)index, 0);
    Check(index >= 0 && SendMessage(hwndColor, CB_GETCURSEL, 0, 0) == index, "red is found and selected");
    SendMessage(hwndColor, CB_GETLBTEXT, (WPARAM)index, (LPARAM)name);
    Check(name[0] != '\0' && (COLORREF)SendMessage(hwndColor, CB_GETITEMDATA, (WPARAM)index, 0) == RGB(255, 0, 0),
          "the selected item is red by name and by colour");
}

static INT_PTR CALLBACK MainDlgProc(HWND hwndDlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_INITDIALOG:
        InitTabs(hwndDlg);
        InitTree(GetDlgItem(hwndDlg, IDC_TREE));
        PostMessage(hwndDlg, WM_RUNCHECKS, 0, 0);
        /* FALSE because the pages handle focus themselves. */
        return FALSE;
    case WM_RUNCHECKS:
        CheckTabs(GetDlgItem(hwndDlg, IDC_TAB));
        CheckTree(GetDlgItem(hwndDlg, IDC_TREE));
        CheckColor(GetDlgItem(hwndDlg, IDC_COLOR));
        /* Closing goes through IDOK, so ClosePossible is exercised too. */
        PostMessage(hwndDlg, WM_COMMAND, IDOK, 0);
        return TRUE;
    case WM_COMMAND:
        /* Only notifications from the tab control itself, with its handle in lParam. */
        if (LOWORD(wParam) == IDC_TAB && lParam != 0) {
            /* A page that refuses to go makes the control cancel the switch: WM_CANCELMODE during
               SWITCHING leaves the current tab unchanged. */
            if (HIWORD(wParam) == PVLTABSN_SWITCHING && !PvlTabs_DeactivatePage(hwndDlg, (HWND)lParam))
                SendMessage((HWND)lParam, WM_CANCELMODE, 0, 0);
            else if (HIWORD(wParam) == PVLTABSN_SWITCHED)
                PvlTabs_ActivatePage(hwndDlg, (HWND)lParam, NULL, FALSE);
            return TRUE;
        }
        /* When a page refuses to close, the command falls through to the library's handler and the
           dialog stays open. */
        if (LOWORD(wParam) == IDOK && PvlTabs_ClosePossible(hwndDlg, GetDlgItem(hwndDlg, IDC_TAB))) {
            EndDialog(hwndDlg, IDOK);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(hwndDlg, IDCANCEL);
            return TRUE;
        }
        break;
    case WM_DESTROY:
        /* Unregisters the dialog, then lets PvlTabs_Destroy deal with the pages while the tab
           control still exists. */
        PvlTabs_UnregisterDialog(hwndDlg);
        PvlTabs_Destroy(hwndDlg, GetDlgItem(hwndDlg, IDC_TAB));
        break;
    }
    /* Every message, handled above or not, also reaches the library except those that returned
       early. */
    return PvlTabs_HandleDialogMessage(hwndDlg, msg, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    INT_PTR result;
    (void)lpCmdLine;
    (void)nCmdShow;
    g_hInst = hInstance;
    /* The report file is the first command-line argument. Without it the program exits with 100
       and registers nothing. */
    g_report = __argc > 1 ? fopen(__argv[1], "w") : NULL;
    if (g_report == NULL)
        return 100;

    Check(PvlTabs_RegisterClasses(hInstance, hPrevInstance, FALSE), "PvlTabs_RegisterClasses");
    Check(PvlTabs_RegisterApp(hInstance), "PvlTabs_RegisterApp");
    Check(PvlTree_RegisterClass(hInstance, hPrevInstance, FALSE), "PvlTree_RegisterClass");
    Check(PvlTree_RegisterApp(hInstance), "PvlTree_RegisterApp");
    Check(PvlColor_RegisterClass(hInstance, hPrevInstance, FALSE), "PvlColor_RegisterClass");
    Check(PvlColor_RegisterApp(hInstance), "PvlColor_RegisterApp");

    /* Blocks until EndDialog; the checks run inside the dialog's own loop. */
    result = DialogBox(hInstance, MAKEINTRESOURCE(IDD_MAIN), NULL, MainDlgProc);
    Check(result == IDOK, "the dialog of the three controls opened and closed with OK");

    /* Unregisters in the reverse order of registration. */
    PvlColor_UnregisterApp(hInstance);
    PvlColor_UnregisterClass(hInstance);
    PvlTree_UnregisterApp(hInstance);
    PvlTree_UnregisterClass(hInstance);
    PvlTabs_UnregisterApp(hInstance);
    PvlTabs_UnregisterClasses(hInstance);
    fprintf(g_report, "end: %d failed\n", g_failures);
    fclose(g_report);
    /* Zero means every check passed. */
    return g_failures;
}
