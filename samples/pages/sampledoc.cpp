/* sampledoc.cpp - pvlpages' document: the program reads and writes no files. */
#include "samples/pages/sampledoc.h"

IMPLEMENT_DYNCREATE(CSampleDoc, CDocument)

BOOL CSampleDoc::OnNewDocument()
{
    return CDocument::OnNewDocument();
}

void CSampleDoc::Serialize(CArchive& ar)
{
    (void)ar;
}
