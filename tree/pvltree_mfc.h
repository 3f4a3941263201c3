/*
 * pvltree_mfc.h - CPvlTree, the MFC class of a tree control window (PruvelTreeControl32). The
 * tree is driven with its PVLTREEM_* messages; the class adds a text getter and a destructor
 * that takes the window with the object. Needs afxwin.h; link the pvltreemfc library.
 */
#ifndef PVLTREE_MFC_H
#define PVLTREE_MFC_H

#include <afxwin.h>
#include "pvltree.h"

class CPvlTree : public CWnd {
    DECLARE_DYNAMIC(CPvlTree)
public:
    CPvlTree();
    virtual ~CPvlTree();

    /* The text of item index in the given column; the column stays the tree's text column.
       An empty string for a bad item or column, or an object without a tree window. */
    void GetText(int index, int column, CString& text);

protected:
    DECLARE_MESSAGE_MAP()
};

#endif /* PVLTREE_MFC_H */
