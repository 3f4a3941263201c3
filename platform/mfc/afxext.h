// The framework's extension classes: the frame's bars and the form view.
#pragma once
#include "afxwin.h"
#include <commctrl.h>
#include "ccontrolbar.h"
#include "ctoolbar.h"
#include "cstatusbar.h"
#include "cformview.h"
