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

    /* The library's application registration (InitInstance / ExitInstance). */
    static BOOL RegisterApp();
    static void UnregisterApp();

private:
    LRESULT CallControl(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT lRefused);
    void AttachPage(int index, DWORD_PTR page, HWND hwndPage);
};

/* A dialog (the sheet) holding tab controls whose pages are CPvlTabsPage dialogs. It switches
   the pages itself, asks the current pages on OK, and destroys and deletes the page objects of
   its direct child tab controls when its window goes. */
class CPvlTabsDialog : public CDialog {
    DECLARE_DYNAMIC(CPvlTabsDialog)
public:
    CPvlTabsDialog(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    CPvlTabsDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = NULL);
    CPvlTabsDialog();
    virtual ~CPvlTabsDialog();

    BOOL InitializeTabControl(int nTab, CPvlTabs* pTabCtl, CWnd* pFrame);

    virtual BOOL ClosePossible();
    virtual DWORD_PTR GetSheetData();
    virtual void NotifySheet(DWORD_PTR dwValue);
    virtual void SetSheetData(DWORD_PTR dwValue);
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
   time its tab is shown. Allocate it with new; the sheet deletes it. */
class CPvlTabsPage : public CDialog {
    DECLARE_DYNAMIC(CPvlTabsPage)
public:
    CPvlTabsPage(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    CPvlTabsPage(LPCTSTR lpszTemplateName, CWnd* pParentWnd = NULL);
    virtual ~CPvlTabsPage();

    BOOL InitializeTabControl(int nTab, CPvlTabs* pTabCtl, CWnd* pFrame);
    CPvlTabsDialog* GetSheet();

    virtual BOOL ClosePossible();
    virtual BOOL ActivatePage(CWnd* pParent, CPvlTabs* pTabCtl);
    virtual DWORD_PTR GetSheetData();
    virtual void NotifySheet(DWORD_PTR dwValue);
    virtual void SetSheetData(DWORD_PTR dwValue);
    virtual BOOL DeactivatePossible();
    virtual BOOL DestroyOnDeactivate();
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
   on the host window and the control passed to them; the host calls them from its handlers. */
class CPvlTabsWindowSheet {
public:
    virtual BOOL ClosePossible(CWnd* pParent, CPvlTabs* pTabCtl);

    BOOL InitializeTabControl(CWnd* pParent, int nTab, CPvlTabs* pTabCtl, CWnd* pFrame);
    void TerminateTabControl(CWnd* pParent, CPvlTabs* pTabCtl);
    void TabSwitching(CWnd* pParent, CPvlTabs* pTabCtl);
    void TabSwitched(CWnd* pParent, CPvlTabs* pTabCtl);
};

/* Second base class of a page window class: the page shows and hides (or destroys) its own
   window and may refuse to be left. */
class CPvlTabsWindowPage {
public:
    virtual BOOL ActivatePage(CWnd* pParent, CPvlTabs* pTabCtl) = 0;
    virtual void DeactivatePage(CWnd* pParent, CPvlTabs* pTabCtl, BOOL fFinal) = 0;
    virtual BOOL DeactivatePossible();
};

#endif /* PVLTBM_H */
