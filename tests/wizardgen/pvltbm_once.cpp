// The MFC tab classes, compiled once into each test program as programs do.
#include <afxwin.h>
#include "pvltbm.cpp"
