/* Compiles the MFC classes of the tab control as a program does: afxwin.h, then pvltb.h,
   then the implementation included once. */
#include <afxwin.h>
#include "pvltb.h"
#include "pvltbm.cpp"
