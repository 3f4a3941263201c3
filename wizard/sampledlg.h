// sampledlg.h - the modeless, resizable "Sample" dialog beside the main window: it holds the
// live sample tab control, keeps its client size as the layout's sample size and remembers
// its position in the profile.
#pragma once

#include <afxwin.h>
#include "wizard/sampletabs.h"

class CSampleDlg : public CDialog {
public:
    explicit CSampleDlg(CWnd* pParent);

    // The wanted client size of the dialog in pixels: the layout's sample size.
    int m_cxSample, m_cySample;
    // The orientation of the tab rows and the client area at the last fit.
    BOOL m_fWasHorizontal;
    BOOL m_fHadClientArea;
    HICON m_hIcon;
    CSampleTabs m_tabSample;
    // The control's distance from the client edges, from the template.
    int m_cxMargin, m_cyMargin;

    // The modeless window, from template 117.
    virtual BOOL Create(CWnd* pParent);

    // Fits the dialog around the wanted client size (turning it with the rows, growing it when
    // the client area was just switched on).
    void SizeToSample();
    // A new layout: the wanted size becomes the template's, shown by the next fit (the new
    // layout's, which may still turn it with the rows or grow it for a client area).
    void ResetSampleSize();
    // A stored size (layout file, gallery) becomes the wanted size.
    void SetSampleSize(int cx, int cy);
    // The same for a size in dialog units, which is kept with the wanted size it came to.
    void SetStoredSampleSize(int cxDlu, int cyDlu);
    // The wanted size in dialog units, for a layout file: the last stored size as long as the
    // wanted size is still the one it came to, so that a layout saved unchanged keeps its size
    // even where the screen or the window's limits bounded it.
    SIZE GetStoredSampleSize() const;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnGetMinMaxInfo(WPARAM wParam, LPARAM lParam);
    afx_msg void OnPaint();
    afx_msg LRESULT OnQueryDragIcon(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnContextMenu(WPARAM wParam, LPARAM lParam);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnShowWindowMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMouseActivate(WPARAM wParam, LPARAM lParam);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);

    DECLARE_MESSAGE_MAP()

private:
    // The window size for a client size, for the dialog's style without menu.
    SIZE WindowSizeFor(int cx, int cy) const;
    BOOL IsHorizontal() const;
    void PlaceBesideOwner();

    // The last stored size and the wanted size it came to; cx -1 when none was stored.
    SIZE m_sizeStoredDlu, m_sizeStoredPixels;
    // The client size the template gives the dialog.
    SIZE m_sizeTemplate;
    // Shown again with the main window, and not yet offered the focus or activated since.
    BOOL m_fShownWithOwner;
};
