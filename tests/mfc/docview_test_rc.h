/* Identifiers of tests/mfc/docview_test.rc. */
#pragma once

#define IDR_TESTDOC 2    /* document string, menu, accelerators and icon */
#define IDR_PLAINDOC 3   /* a document string without a document name, nothing else */

#define ID_CMD_ALL 32001        /* handled by the view, the document and the frame */
#define ID_CMD_DOCFRAME 32002   /* handled by the document and the frame */
#define ID_CMD_FRAME 32003      /* handled by the frame */
#define ID_CMD_ACCEL 32004      /* the frame's accelerator Ctrl+T */
