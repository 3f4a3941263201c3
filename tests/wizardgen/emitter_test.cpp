// The emitter's rules.
#include <gtest/gtest.h>
#include "gencase.h"
const WIZARD_LAYOUT* EdViewLayout() { return NULL; }
HWND EdViewSampleTabs() { return NULL; }
TEST(Emitter, Placeholder) {}
