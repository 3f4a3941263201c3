/*
 * pvltbm.h - the MFC classes of the PvlTabs tab control: CPvlTabs (one tab control window),
 * CPvlTabsDialog and CPvlTabsPage (tabbed dialogs whose pages are child dialogs), and
 * CPvlTabsWindowSheet and CPvlTabsWindowPage (any window hosting pages that are ordinary
 * windows).
 *
 * pvltb.h includes this header at its end when a C++ program has included afxwin.h before it.
 * The implementation, pvltbm.cpp, is compiled once per program: the source file that holds the
 * application object includes it (#include "pvltbm.cpp").
 *
 * A tab control driven by these classes keeps, in its tabs' lpfnCallback members, the page
 * objects (CPvlTabsPage* or CPvlTabsWindowPage*) instead of page callbacks; such a control is
 * never handed to PvlTabs_ActivatePage, PvlTabs_DeactivatePage, PvlTabs_ClosePossible or
 * PvlTabs_Destroy, which would call that member as a function.
 *
 * A tabbed dialog: derive the dialog from CPvlTabsDialog and each page from CPvlTabsPage (its
 * template WS_CHILD | DS_CONTROL, not visible). In OnInitDialog, after CDialog::OnInitDialog,
 * add the tabs to the CPvlTabs member (subclassed with DDX_Control or SubclassDlgItem), attach
 * a page object allocated with new to each with SetTabDialog, and call
 * InitializeTabControl(first tab, &m_tabs, NULL); the sheet then switches the pages on the
 * control's notifications, routes the keyboard navigation, asks the pages on OK and deletes them
 * when its window goes. InitInstance calls PvlTabs_RegisterClasses and CPvlTabs::RegisterApp
 * (or PvlTabs_RegisterApp), ExitInstance their counterparts.
 */
#ifndef PVLTBM_H
#define PVLTBM_H

#include <afxwin.h>
#include "../tabs/pvltb.h"

/* Message-map entries for the two switching notifications of a tab control. */
#define ON_PVLTABSN_SWITCHING(id, memberFxn) ON_CONTROL(PVLTABSN_SWITCHING, id, memberFxn)
#define ON_PVLTABSN_SWITCHED(id, memberFxn)  ON_CONTROL(PVLTABSN_SWITCHED, id, memberFxn)

class CPvlTabsPage;
class CPvlTabsWindowPage;

/* One tab control window. Every member calls the control's window procedure directly (never
   through SendMessage, so MFC's subclassing of the control is bypassed); a member called on an
   object without a tab control window refuses (FALSE, -1, NULL, an empty string). */
class CPvlTabs : public CWnd {
    DECLARE_DYNAMIC(CPvlTabs)
public:
    CPvlTabs();
    virtual ~CPvlTabs();

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int AddTab(LPCTSTR lpszText);
    BOOL GetControlInfo(PVLTABS_CONTROL* pCtl);
    BOOL SetControlInfo(const PVLTABS_CONTROL* pCtl);
    BOOL GetTabInfo(int index, PVLTABS_TAB* pTab);
    BOOL SetTabInfo(int index, const PVLTABS_TAB* pTab);
    BOOL SetToolTip(int index, LPCTSTR lpszText);
    BOOL SetVersion(int nVersion);
    int GetCurrentTab();
    int SetCurrentTab(int index);
    void AdjustPage();
    void GetCtlColors(PVLTABS_COLORS* pColors);
    void SetCtlColors(const PVLTABS_COLORS* pColors);

    /* Page objects of the tabs; index -1 stands for the current tab. */
    CPvlTabsPage* GetTabDialog(int index);
    CPvlTabsWindowPage* GetTabWindowPage(int index);
    void SetTabDialog(int index, CPvlTabsPage* pPage);
    void SetTabWindowPage(int index, CPvlTabsWindowPage* pPage, DWORD_PTR data = 0);

    /* Texts of a tab; here -1 is no tab. */
    void GetTabLabel(int index, CString& label);
    void GetToolTip(int index, CString& text);

    /* PvlTabs_RegisterApp and PvlTabs_UnregisterApp for the application's instance (InitInstance
       / ExitInstance). RegisterApp does not register the window class: PvlTabs_RegisterClasses
       comes first, or a template naming "PruvelTabControl32" makes DoModal return -1. */
    static BOOL RegisterApp();
    static void UnregisterApp();

private:
    LRESULT CallControl(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT lRefused);
    void AttachPage(int index, DWORD_PTR page, HWND hwndPage);
};

/* A dialog (the sheet) holding tab controls whose pages are CPvlTabsPage dialogs. It switches
   the pages itself, asks the current pages on OK, and destroys and deletes the page objects of
   its direct child tab controls when its window goes.
   Its own OnCommand switches the pages on PVLTABSN_SWITCHING (the current page's
   DeactivatePossible, then DestroyOnDeactivate decide) and PVLTABSN_SWITCHED (the new page's
   ActivatePage), for any tab control that sends them, before the message map runs: message-map
   entries (ON_PVLTABSN_SWITCHING, ON_PVLTABSN_SWITCHED) of a derived sheet for the same
   notifications run after the switch of pages. That routing does not call the virtual members
   TabSwitching and TabSwitched below: a sheet that overrides them to see each switch sees none.
   To act on a switch, add the message-map entries (or override OnCommand and call the base); to
   keep the user on a page, override the page's DeactivatePossible. */
class CPvlTabsDialog : public CDialog {
    DECLARE_DYNAMIC(CPvlTabsDialog)
public:
    CPvlTabsDialog(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    CPvlTabsDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = NULL);
    CPvlTabsDialog();
    virtual ~CPvlTabsDialog();

    /* From OnInitDialog: marks the dialog for the keyboard navigation, makes tab nTab current
       and shows its page (over pFrame's client area when pFrame is given) -> FALSE without
       control or when the page cannot be created. */
    BOOL InitializeTabControl(int nTab, CPvlTabs* pTabCtl, CWnd* pFrame);

    /* Called by OnOK before it ends the dialog: TRUE when every direct child tab control's
       current page may be left (its DeactivatePossible). */
    virtual BOOL ClosePossible();
    /* m_dwSheetData, read and written by the pages through their members of the same names. */
    virtual DWORD_PTR GetSheetData();
    /* Called by a page's NotifySheet; does nothing here, for derived sheets. */
    virtual void NotifySheet(DWORD_PTR dwValue);
    virtual void SetSheetData(DWORD_PTR dwValue);
    /* Leave pTabCtl's current page (TabSwitching, always TRUE) and show its new current page
       (TabSwitched, FALSE when that fails), as the routing does. Called only by a derived class
       that drives a tab control itself: the sheet's own routing never calls them. */
    virtual BOOL TabSwitching(CPvlTabs* pTabCtl);
    virtual BOOL TabSwitched(CPvlTabs* pTabCtl);

    DWORD_PTR m_dwSheetData;   /* kept for the pages, pointer-sized since pages share pointers
                                  through it; never interpreted here */
    BOOL m_fInitializing;      /* TRUE while an InitializeTabControl shows a first page */

protected:
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual void OnOK();
    virtual void OnCancel();

    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};

/* A page of a CPvlTabsDialog: a modeless child dialog created from its own template the first
   time its tab is shown. Allocate it with new; the sheet deletes it. A page that holds tab
   controls of its own routes their notifications the same way as the sheet. */
class CPvlTabsPage : public CDialog {
    DECLARE_DYNAMIC(CPvlTabsPage)
public:
    CPvlTabsPage(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    CPvlTabsPage(LPCTSTR lpszTemplateName, CWnd* pParentWnd = NULL);
    virtual ~CPvlTabsPage();

    /* For a tab control inside the page, from its OnInitDialog: as the sheet's. */
    BOOL InitializeTabControl(int nTab, CPvlTabs* pTabCtl, CWnd* pFrame);
    /* The outermost CPvlTabsDialog around the page, NULL for none or without window. */
    CPvlTabsDialog* GetSheet();

    /* As the sheet's, for the tab controls inside the page; the classes do not call it. */
    virtual BOOL ClosePossible();
    /* Called when the page's tab becomes current (the routing's PVLTABSN_SWITCHED, and
       InitializeTabControl): creates the window the first time (OnInitDialog then runs),
       otherwise makes the page active again, enables and shows it -> FALSE when the window
       cannot be created. */
    virtual BOOL ActivatePage(CWnd* pParent, CPvlTabs* pTabCtl);
    /* Forward to the sheet's members of the same names (0 and nothing without sheet). */
    virtual DWORD_PTR GetSheetData();
    virtual void NotifySheet(DWORD_PTR dwValue);
    virtual void SetSheetData(DWORD_PTR dwValue);
    /* Called when the user leaves the page (PVLTABSN_SWITCHING) and by the sheet's ClosePossible
       (OK): FALSE keeps the page and cancels the switch or the close. Default UpdateData(TRUE),
       so the page's data exchange and validation decide. */
    virtual BOOL DeactivatePossible();
    /* Called after DeactivatePossible allowed leaving the page: TRUE destroys the window (made
       again from the template when the tab comes back; the object stays), FALSE (the default)
       hides and disables it. */
    virtual BOOL DestroyOnDeactivate();
    /* As the sheet's, for a tab control inside the page; the routing never calls them. */
    virtual BOOL TabSwitching(CPvlTabs* pTabCtl);
    virtual BOOL TabSwitched(CPvlTabs* pTabCtl);

    /* The control that last activated the page: the program's own object for it, else one the
       classes attach to the control, which goes with it; NULL without window. */
    CPvlTabs* m_pTabCtl;

protected:
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    /* The window of m_pTabCtl, kept apart: the program's own object for the control may go
       before the page's window does. */
    HWND m_hwndTabCtl;
};

/* Second base class of a window that hosts a tab control with window pages. The members work
   on the host window and the control passed to them; nothing routes the notifications here: the
   host calls them from its own handlers (ON_PVLTABSN_SWITCHING, ON_PVLTABSN_SWITCHED, WM_CLOSE,
   WM_DESTROY), and passes its messages to PvlTabs_HandleWindowMessage for the keyboard. */
class CPvlTabsWindowSheet {
public:
    /* Called by the host before it closes: the current page's DeactivatePossible. */
    virtual BOOL ClosePossible(CWnd* pParent, CPvlTabs* pTabCtl);

    /* Marks pParent for the keyboard navigation, makes tab nTab current, sets pFrame as the
       control's frame when given and activates the current page -> its result (TRUE without
       page). */
    BOOL InitializeTabControl(CWnd* pParent, int nTab, CPvlTabs* pTabCtl, CWnd* pFrame);
    /* Every tab's page gets DeactivatePage (fFinal TRUE), in tab order: from the host's
       WM_DESTROY. */
    void TerminateTabControl(CWnd* pParent, CPvlTabs* pTabCtl);
    /* On PVLTABSN_SWITCHING: the current page's DeactivatePossible, FALSE cancels the switch;
       otherwise its DeactivatePage (fFinal FALSE). */
    void TabSwitching(CWnd* pParent, CPvlTabs* pTabCtl);
    /* On PVLTABSN_SWITCHED: the new current page's ActivatePage. */
    void TabSwitched(CWnd* pParent, CPvlTabs* pTabCtl);
};

/* Second base class of a page window class: the page shows and hides (or destroys) its own
   window and may refuse to be left. */
class CPvlTabsWindowPage {
public:
    /* Show the page: create or show its window and call PvlTabs_SetPageActive for it -> FALSE
       when it cannot be shown. */
    virtual BOOL ActivatePage(CWnd* pParent, CPvlTabs* pTabCtl) = 0;
    /* Hide the page, or destroy its window; fFinal TRUE: the host goes, destroy it. */
    virtual void DeactivatePage(CWnd* pParent, CPvlTabs* pTabCtl, BOOL fFinal) = 0;
    /* May the page be left (switch or close); default TRUE. */
    virtual BOOL DeactivatePossible();
};

#endif /* PVLTBM_H */
