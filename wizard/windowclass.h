// windowclass.h - the program's own window classes of the frame and the views (the framework's
// procedure takes them over at creation, as with its own classes).
#pragma once

#include <windows.h>

// Registers (once) a class of the name with the default procedure; returns the name, or NULL
// when the class cannot be registered.
LPCSTR RegisterWizardClass(LPCSTR lpszName, UINT nStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon);
