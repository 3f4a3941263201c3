/* sampledoc.h - pvlwidget's document, which holds nothing. */
#ifndef PVLWIDGET_SAMPLEDOC_H
#define PVLWIDGET_SAMPLEDOC_H

#include <afxwin.h>

class CSampleDoc : public CDocument {
    DECLARE_DYNCREATE(CSampleDoc)
};

#endif /* PVLWIDGET_SAMPLEDOC_H */
