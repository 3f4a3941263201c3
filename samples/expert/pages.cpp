/*
 * pages.cpp - the twelve option pages of pvlexpert: their page callbacks, the dialog
 * procedure they share, and the topic list that ties each tab to its page. A page is never
 * kept: it is destroyed when left and built again from its template when shown, so every
 * visit starts from the template's state.
 */
#include "samples/expert/pvlexpert.h"
#include "samples/expert/resource.h"

#define PAGE_CALLBACK(idDialog)                                                              \
    static HWND CALLBACK PageCallback##idDialog(BOOL fCreate, HWND hwndOwner, HWND hwndPage, \
                                                HWND hwndTab)                                \
    {                                                                                        \
        return CreatePageDialog(idDialog, fCreate, hwndOwner, hwndPage, hwndTab);           \
    }

PAGE_CALLBACK(6000)
PAGE_CALLBACK(6100)
PAGE_CALLBACK(6200)
PAGE_CALLBACK(6300)
PAGE_CALLBACK(6400)
PAGE_CALLBACK(6500)
PAGE_CALLBACK(6600)
PAGE_CALLBACK(6700)
PAGE_CALLBACK(6800)
PAGE_CALLBACK(6850)
PAGE_CALLBACK(6900)
PAGE_CALLBACK(7000)

const PVLEXPERT_TOPIC g_Topics[PVLEXPERT_NTOPICS] = {
    {"0Application", IDD_APPLICATION, PageCallback6000},
    {"1Basic Operation", IDD_BASICOPERATION, PageCallback6100},
    {"1OLE 2 Options", IDD_OLE2OPTIONS, PageCallback6200},
    {"1Code Gen Control", IDD_CODEGENCONTROL, PageCallback6300},
    {"1Admin Options", IDD_ADMINOPTIONS, PageCallback6400},
    {"0Main Window", IDD_MAINWINDOW, PageCallback6500},
    {"1Basic Options", IDD_WINDOWSTYLES, PageCallback6600},
    {"1SDI Client", IDD_SDICLIENT, PageCallback6700},
    {"1MDI Client", IDD_MDICLIENT, PageCallback6800},
    {"1Dialog Client", IDD_DIALOGCLIENT, PageCallback6850},
    {"0MDI Child/View", IDD_MDICHILDVIEW, PageCallback6900},
    {"1Basic Options", IDD_MDICHILDOPTIONS, PageCallback7000},
};

HWND CreatePageDialog(int idDialog, BOOL fCreate, HWND hwndOwner, HWND hwndPage, HWND hwndTab)
{
    if (!fCreate) {
        DestroyWindow(hwndPage);
        return NULL;
    }
    if (hwndPage) {
        PvlTabs_CopyWindowTitle(hwndPage, hwndOwner);
        return NULL;
    }
    HWND hwndNew = CreateDialogParamA(g_hInstance, MAKEINTRESOURCEA(idDialog), hwndOwner,
                                      PageDlgProc, reinterpret_cast<LPARAM>(hwndTab));
    if (hwndNew)
        PvlTabs_CopyWindowTitle(hwndNew, hwndOwner);
    return hwndNew;
}

INT_PTR CALLBACK PageDlgProc(HWND hPage, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_INITDIALOG) {
        SetChildFonts(hPage);
        PvlTabs_SetPageActive(hPage, reinterpret_cast<HWND>(lParam), NULL);
        return FALSE;   // the focus stays where the options dialog has it
    }
    return PvlTabs_HandleDialogMessage(hPage, msg, wParam, lParam);
}
