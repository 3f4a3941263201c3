/*
 * pvlcolor_mfc.h - CPvlColor, the MFC class of a colour combo window (PruvelColor32). The
 * control is driven with its PVLCOLORM_* messages; the class adds creation and a destructor
 * that takes the window with the object. Needs afxwin.h; link the pvlcolormfc library.
 */
#ifndef PVLCOLOR_MFC_H
#define PVLCOLOR_MFC_H

#include <afxwin.h>
#include "pvlclr.h"

class CPvlColor : public CWnd {
    DECLARE_DYNAMIC(CPvlColor)
public:
    CPvlColor();
    virtual ~CPvlColor();

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
};

#endif /* PVLCOLOR_MFC_H */
