// The non-window basics of the framework: run-time classes, strings and exceptions.
// Programs include afxwin.h, which gathers this header and every window class.
#pragma once
#ifndef STRICT
#define STRICT
#endif
#include <windows.h>
#include <tchar.h>

// Marks a message-map handler; it expands to nothing.
#define AFXAPI __stdcall

#ifndef afx_msg
#define afx_msg
#endif

#include "cobject.h"
#include "cstring.h"
#include "cexception.h"
