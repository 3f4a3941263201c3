// CDialog: a window made from a dialog template, run modally (DoModal, with a loop of its own
// that passes every message through the pre-translation walk first) or modelessly (Create).
#pragma once
#include "cwnd.h"

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = NULL);
    CDialog(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    CDialog();
    virtual ~CDialog();

    // Modeless: the window from the template, the child or owned window of pParentWnd.
    // FALSE when the object has a window already or the template cannot be made; the object
    // can create its window again after the last one was destroyed.
    BOOL Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd = NULL);
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    // Modeless, from a template in memory (which the call no longer needs afterwards).
    BOOL CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = NULL);

    // Modal: creates the window owned by the parent's top-level window (by the main window
    // when there is no parent), disables the owner, runs the dialog until EndDialog and
    // destroys the window; returns EndDialog's value, -1 when the window could not be made.
    virtual int DoModal();
    void EndDialog(int nResult);

    virtual BOOL OnInitDialog();
    // The owner of a system dialog run for this object (font, file, print): the parent's
    // top-level window, else the main window's (child windows cannot own one).
    HWND GetSystemDialogOwner() const;
    virtual BOOL PreTranslateMessage(MSG* pMsg);

protected:
    virtual void OnOK();
    virtual void OnCancel();
    afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);

    LPCTSTR m_lpszTemplateName;   // a resource name or MAKEINTRESOURCE number
    CWnd* m_pParentWnd;

    DECLARE_MESSAGE_MAP()

private:
    // The window from the template, attached to this object; NULL when none could be made.
    HWND CreateFromTemplate(LPCTSTR lpszTemplateName, HWND hWndParent, BOOL* pbAttached);
    HWND CreateFromMemory(LPCDLGTEMPLATE lpTemplate, HWND hWndParent, BOOL* pbAttached);
    // Create and CreateIndirect: from lpTemplate when it is given, else from the resource.
    BOOL CreateModeless(LPCTSTR lpszTemplateName, LPCDLGTEMPLATE lpTemplate, CWnd* pParentWnd);
    static INT_PTR CALLBACK DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    // A key pressed in this dialog that it leaves to the main window's accelerators.
    BOOL LeavesKeyToMainWindow(const MSG* pMsg) const;

    BOOL m_bInModalLoop;   // DoModal's loop runs for this dialog
    BOOL m_bEndModal;      // EndDialog asked the loop to stop
    int m_nModalResult;
};
