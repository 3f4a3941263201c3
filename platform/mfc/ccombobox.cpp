// CComboBox.
#include "afxwin.h"

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

CComboBox::~CComboBox() {
    // The combo box window goes away with the object.
    DestroyWindow();
}
