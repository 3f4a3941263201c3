// samplegraphics.cpp - the sample graphics.
#include "wizard/samplegraphics.h"

CGdiObject g_bmpSampleSmall;
CGdiObject g_bmpSampleLarge;
HICON g_hSampleIcon = NULL;
