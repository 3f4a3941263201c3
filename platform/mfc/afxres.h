/* Standard command and string ids of the framework, for programs and resource scripts. */
#pragma once
#ifdef RC_INVOKED
#include <winresrc.h>
#endif

#define ID_FILE_NEW 0xE100         /* 57600 */
#define ID_FILE_OPEN 0xE101        /* 57601 */
#define ID_APP_EXIT 0xE141         /* 57665 */
#define AFX_IDS_APP_TITLE 0xE000   /* 57344 */
#define AFX_IDW_PANE_FIRST 0xE900

/* Frames with bars: the bars' child ids are the commands that show and hide them. */
#define ID_SEPARATOR 0             /* a toolbar separator; the message pane of a status bar */
#define AFX_IDS_IDLEMESSAGE 0xE001 /* the status bar's prompt while no menu item is selected */
#define ID_INDICATOR_CAPS 0xE041
#define ID_INDICATOR_NUM 0xE042
#define ID_INDICATOR_SCRL 0xE043
#define ID_VIEW_TOOLBAR 0xE800     /* 59392 */
#define ID_VIEW_STATUS_BAR 0xE801  /* 59393 */
#define AFX_IDW_TOOLBAR 0xE800
#define AFX_IDW_STATUS_BAR 0xE801
#define ID_HELP 0xE146             /* 57670 */

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
