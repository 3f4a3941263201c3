// Counts the beeps that the test program's own code gives (the libraries linked into it
// included): the link step points its references to MessageBeep's import pointer at the one
// defined here, which counts and beeps. The beeps of the system's own procedures are not seen.
#include "pvltest.h"

extern "C" decltype(&::MessageBeep) __real___imp_MessageBeep;

namespace {

long g_beeps = 0;

BOOL WINAPI CountMessageBeep(UINT type) {
    g_beeps++;
    return __real___imp_MessageBeep(type);
}

}  // namespace

extern "C" decltype(&::MessageBeep) __wrap___imp_MessageBeep;
decltype(&::MessageBeep) __wrap___imp_MessageBeep = CountMessageBeep;

namespace pvltest {

long OwnBeeps() { return g_beeps; }

}  // namespace pvltest
