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

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
