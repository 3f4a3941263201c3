/* Identifiers of tests/mfc/print_test.rc. */
#pragma once

#define IDR_PRINTFRAME 2     /* the frame's toolbar bitmap */
#define IDB_PRINT_SAMPLE 3   /* a bitmap for CBitmap */
#define IDI_PRINT_SAMPLE 4   /* an icon for CWinApp::LoadIcon */
#define ID_CMD_TOOL 32001    /* the frame's toolbar button */
