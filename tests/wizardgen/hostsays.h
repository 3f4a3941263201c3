/* hostsays.h - how a generated host program says why it wrote no report: a line on its
   standard error, which the generator tool hands on from its own, so that the test's output
   shows it beside the missing report. Valid C and C++. */
#ifndef WIZARDGEN_HOSTSAYS_H
#define WIZARDGEN_HOSTSAYS_H

#include <errno.h>
#include <stdarg.h>
#include <stdio.h>

static void HostSays(const char* format, ...) {
    va_list args;
    va_start(args, format);
    fputs("host program: ", stderr);
    vfprintf(stderr, format, args);
    fputc('\n', stderr);
    fflush(stderr);
    va_end(args);
}

#endif
