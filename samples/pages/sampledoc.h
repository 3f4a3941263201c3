/* sampledoc.h - pvlpages' document, which holds nothing. */
#ifndef PVLPAGES_SAMPLEDOC_H
#define PVLPAGES_SAMPLEDOC_H

#include <afxwin.h>

class CSampleDoc : public CDocument {
    DECLARE_DYNCREATE(CSampleDoc)
public:
    virtual BOOL OnNewDocument();
    virtual void Serialize(CArchive& ar);
};

#endif /* PVLPAGES_SAMPLEDOC_H */
