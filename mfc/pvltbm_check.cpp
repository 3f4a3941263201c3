/* Compiles the MFC classes of the tab control as a program does: afxwin.h, then pvltb.h (which
   declares the classes by itself), then the implementation included once. */
#include <afxwin.h>
#include "pvltb.h"

typedef CPvlTabsWindowSheet PvlTbmDeclaredByPvltb;

#include "pvltbm.cpp"
