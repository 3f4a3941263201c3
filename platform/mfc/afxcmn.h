// The common-control classes of the framework.
#pragma once
#include "afxwin.h"
#include <commctrl.h>
#include "cspinbuttonctrl.h"
