// Utilities shared by the control family: the trace hook, the dialog-editor test and window placement.
#include "tabs/pvlutil.h"

extern "C" void PvlTrace(LPCSTR lpszSourceFile, int nLine, LPCSTR lpszFormat, ...) {
    (void)lpszSourceFile;
    (void)nLine;
    (void)lpszFormat;
}
