// CFormView: a view made from a dialog template, a child dialog whose controls show the
// document. Its template's size is its whole area: a window smaller than that gets scroll
// bars and scrolls its controls. The controls are filled (UpdateData(FALSE)) at the initial
// update; the dialog keys work inside it, and the frame's accelerators come first.
#pragma once
#include "cview.h"

class CFormView : public CView {
    DECLARE_DYNAMIC(CFormView)
protected:
    explicit CFormView(UINT nIDTemplate);
    explicit CFormView(LPCTSTR lpszTemplateName);

public:
    // The class and window names are not used (the template's dialog class is the window's);
    // the style's window bits apply, the template's size is kept until rect is applied.
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, CCreateContext* pContext = NULL) override;
    virtual void OnInitialUpdate() override;
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    virtual void OnDraw(CDC* pDC) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnHScrollMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnVScrollMessage(WPARAM wParam, LPARAM lParam);

    LPCTSTR m_lpszTemplateName;
    CCreateContext* m_pCreateContext;   // only while the window is created
    SIZE m_sizeTotal;                   // the template's client size in pixels
    POINT m_ptScroll;                   // how far the controls are scrolled

    DECLARE_MESSAGE_MAP()

private:
    // Shows the scroll bars the window's size needs and keeps the position inside the range.
    void UpdateScrollBars();
    void OnScroll(int nBar, UINT nSBCode);
    void ScrollToPosition(POINT pt);
    BOOL m_bInsideUpdate;
};
