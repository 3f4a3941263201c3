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

/* Documents and files: the file commands, the recent-file list's commands, the framework's
   prompts and dialog titles (a program may give its own texts under these numbers). */
#define ID_FILE_SAVE 0xE103        /* 57603 */
#define ID_FILE_SAVE_AS 0xE104     /* 57604 */
#define ID_FILE_MRU_FILE1 0xE110   /* 57616; the list's entries take the next numbers */
#define ID_FILE_MRU_FILE16 0xE11F
#define AFX_IDS_OPENFILE 0xF000
#define AFX_IDS_SAVEFILE 0xF001
#define AFX_IDS_ALLFILTER 0xF002
#define AFX_IDS_UNTITLED 0xF003
#define AFX_IDS_RECENT_FILE 0xF004
#define AFX_IDP_INVALID_FILENAME 0xF100
#define AFX_IDP_FAILED_TO_OPEN_DOC 0xF101
#define AFX_IDP_FAILED_TO_SAVE_DOC 0xF102
#define AFX_IDP_ASK_TO_SAVE 0xF103
#define AFX_IDP_FAILED_TO_CREATE_DOC 0xF104
#define AFX_IDP_FAILED_INVALID_PATH 0xF121
#define AFX_IDP_FAILED_DISK_FULL 0xF122
#define AFX_IDP_FAILED_ACCESS_READ 0xF123
#define AFX_IDP_FAILED_ACCESS_WRITE 0xF124
#define AFX_IDP_FAILED_IO_ERROR_READ 0xF125
#define AFX_IDP_FAILED_IO_ERROR_WRITE 0xF126

/* Printing: the file commands, the print preview's bar and the framework's texts. */
#define ID_FILE_PRINT_SETUP 0xE106   /* 57606 */
#define ID_FILE_PRINT 0xE107         /* 57607 */
#define ID_FILE_PRINT_DIRECT 0xE108  /* 57608: printing without the Print dialog */
#define ID_FILE_PRINT_PREVIEW 0xE109 /* 57609 */
#define AFX_ID_PREVIEW_CLOSE 0xE300
#define AFX_ID_PREVIEW_NUMPAGE 0xE301  /* one page or two */
#define AFX_ID_PREVIEW_NEXT 0xE302
#define AFX_ID_PREVIEW_PREV 0xE303
#define AFX_ID_PREVIEW_PRINT 0xE304
#define AFX_ID_PREVIEW_ZOOMIN 0xE305
#define AFX_ID_PREVIEW_ZOOMOUT 0xE306
#define AFX_IDW_PREVIEW_BAR 0xE805
#define AFX_IDS_PRINTONPORT 0xF010
#define AFX_IDS_PRINTPAGENUM 0xF011
#define AFX_IDS_PREVIEWPAGEDESC 0xF012
#define AFX_IDS_ONEPAGE 0xF013
#define AFX_IDS_TWOPAGE 0xF014
#define AFX_IDS_PRINTTITLE 0xF015
#define AFX_IDP_FAILED_TO_START_PRINT 0xF105
#define AFX_IDP_PRINT_FAILED 0xF106

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
