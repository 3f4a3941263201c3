// CSpinButtonCtrl.
#include "afxwin.h"
#include "afxcmn.h"

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

CSpinButtonCtrl::~CSpinButtonCtrl() {
    // The control's window is destroyed together with the object.
    DestroyWindow();
}
