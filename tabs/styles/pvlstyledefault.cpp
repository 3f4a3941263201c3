/*
 * The style table of a program that picks no styles: all 25. This file is a member of the
 * static library on its own, holding nothing but the two tables, so the linker takes it only
 * when no object of the program defines them; a program's own table (pvltabs_styles, or
 * pvlstyletable.inc compiled with its PVLTABS_WITH_STYLE_<n> defines) takes its place and
 * leaves the other styles' modules out. Keep anything else out of this file: a symbol some
 * other code needs would pull the whole table, and every style, into every program.
 */
#define PVLTABS_WITH_STYLE_0 1
#define PVLTABS_WITH_STYLE_1 1
#define PVLTABS_WITH_STYLE_2 1
#define PVLTABS_WITH_STYLE_3 1
#define PVLTABS_WITH_STYLE_4 1
#define PVLTABS_WITH_STYLE_5 1
#define PVLTABS_WITH_STYLE_6 1
#define PVLTABS_WITH_STYLE_7 1
#define PVLTABS_WITH_STYLE_8 1
#define PVLTABS_WITH_STYLE_9 1
#define PVLTABS_WITH_STYLE_10 1
#define PVLTABS_WITH_STYLE_11 1
#define PVLTABS_WITH_STYLE_12 1
#define PVLTABS_WITH_STYLE_13 1
#define PVLTABS_WITH_STYLE_14 1
#define PVLTABS_WITH_STYLE_15 1
#define PVLTABS_WITH_STYLE_16 1
#define PVLTABS_WITH_STYLE_17 1
#define PVLTABS_WITH_STYLE_18 1
#define PVLTABS_WITH_STYLE_19 1
#define PVLTABS_WITH_STYLE_20 1
#define PVLTABS_WITH_STYLE_21 1
#define PVLTABS_WITH_STYLE_22 1
#define PVLTABS_WITH_STYLE_23 1
#define PVLTABS_WITH_STYLE_24 1
#include "tabs/styles/pvlstyletable.inc"
