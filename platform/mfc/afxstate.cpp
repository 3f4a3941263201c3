// The framework's per-thread state.
#include "afxwin.h"
#include "afxstate.h"

AFX_THREAD_STATE* AFXAPI AfxGetThreadState() {
    static thread_local AFX_THREAD_STATE state;
    return &state;
}
