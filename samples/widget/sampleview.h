/* sampleview.h - pvlwidget's view, which shows nothing. */
#ifndef PVLWIDGET_SAMPLEVIEW_H
#define PVLWIDGET_SAMPLEVIEW_H

#include <afxwin.h>

class CSampleView : public CView {
    DECLARE_DYNCREATE(CSampleView)
public:
    virtual void OnDraw(CDC* pDC);
};

#endif /* PVLWIDGET_SAMPLEVIEW_H */
