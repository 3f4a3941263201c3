/* Identifiers of tests/mfc/frame_test.rc. */
#pragma once

#define IDR_BARFRAME 2     /* title string, menu, accelerators, toolbar bitmap and icon */

#define ID_CMD_HANDLED 32101     /* the frame handles it */
#define ID_CMD_UNHANDLED 32102   /* nobody handles it */
#define ID_CMD_UPDATED 32103     /* handled, and its update handler checks it and renames it */
#define ID_CMD_FORBIDDEN 32104   /* handled, but its update handler disables it */
#define ID_CMD_ACCEL 32105       /* the accelerators Ctrl+K and Tab */
