/* sampleview.cpp - pvlwidget's view: draws nothing. */
#include "samples/widget/sampleview.h"

IMPLEMENT_DYNCREATE(CSampleView, CView)

void CSampleView::OnDraw(CDC* pDC)
{
    (void)pDC;
}
