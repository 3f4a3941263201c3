/* Identifiers of tests/mfc/docfile_test.rc. */
#pragma once

#define IDR_LAYOUTDOC 2   /* document string (".tab" files) and menu */
