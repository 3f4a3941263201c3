// layoutfile.h - layout files (".tab", and the style gallery's ".STY" entries): private-profile
// text files holding a WIZARD_LAYOUT in section "PVLTABS_CONTROL" and one section "Tab%d" per
// tab of a tab control, accessed by path. A whole layout is read and written in one piece
// (profileimage.h says why); the TabFile helpers read or write one key through the
// private-profile functions.
#pragma once

#include "wizard/profileimage.h"
#include "wizard/wizardlayout.h"

// Buffer sizes of the values, terminating zero included: what a reader takes and what the
// quoted form of a written text must fit.
#define TABFILE_CBVERSION 20
#define TABFILE_CBNUMBER  80
#define TABFILE_CBNAME    512    // read; a name or face name is written in at most 256
#define TABFILE_CBNAMEOUT 256
#define TABFILE_CBLABEL   80
#define TABFILE_CBTIP     160
#define TABFILE_MAXNAME   255    // characters of a name after unquoting

// Fills the record from the file, rebuilds the tab list of hwndTab from the tab sections and
// applies the control settings to hwndTab (ApplyLayoutControlSettings: without font and
// colours), redraw on. The record keeps what the file says; a caller that needs what the control
// shows once laid out reads it back (ReadLayoutControlSettings, which also tells whether the two
// differ), and the Sample dialog's fit is the caller's too (CSampleTabs::ApplyDocument). cx and
// cy receive the stored sample size in dialog units, -1 when absent. A file that is no layout
// file (no version key, or a version other than "V2.0" and "V2.1") shows a message and throws a
// user exception, with the record and the control untouched. Returns TRUE.
BOOL ReadTabFile(LPCTSTR lpszPath, WIZARD_LAYOUT &layout, HWND hwndTab, int &cx, int &cy);

// Writes the record, the tabs of hwndTab and the sample size (dialog units, -1 for none) as the
// whole content of the file; a value equal to its default is left out. The new content is
// written beside the file first and takes its place only once it is complete, waiting with the
// patience of the save it is part of for a file that another program holds; a write that fails
// (a read-only file among them) leaves an earlier file of that name as it was, shows "Can't save
// file %s." and throws a user exception. Returns TRUE.
BOOL WriteTabFile(LPCTSTR lpszPath, const WIZARD_LAYOUT &layout, HWND hwndTab, int cx, int cy,
                  const SavePatience &patience = SavePatience());

int TabFileGetInt(LPCTSTR lpszPath, LPCTSTR lpszSection, LPCTSTR lpszKey, int nDefault);
// Read as text into 80 bytes and converted as a signed base-10 number; nDefault when empty.
long TabFileGetLong(LPCTSTR lpszPath, LPCTSTR lpszSection, LPCTSTR lpszKey, long nDefault);
// Returns the count of characters copied into the buffer (the value without surrounding blanks
// and with one pair of enclosing quotes removed; cut to cbBuffer - 1).
int TabFileGetString(LPCTSTR lpszPath, LPCTSTR lpszSection, LPCTSTR lpszKey, LPCTSTR lpszDefault,
                     LPTSTR lpszBuffer, int cbBuffer);
// Both remove the key when the value equals the default (strings compare as given: callers pass
// quoted forms). A failed write shows the save message and throws a user exception.
void TabFileWriteString(LPCTSTR lpszPath, LPCTSTR lpszSection, LPCTSTR lpszKey, LPCTSTR lpszValue,
                        LPCTSTR lpszDefault);
void TabFileWriteLong(LPCTSTR lpszPath, LPCTSTR lpszSection, LPCTSTR lpszKey, long nDefault, long nValue);
// Flushes the profile cache for the file and deletes the file.
void TabFileDiscard(LPCTSTR lpszPath);

// The quoted form of a text, cut to fit cbBuffer bytes (see layoutquote.cpp for the rules);
// returns its length.
int QuoteString(LPCTSTR lpszText, LPTSTR lpszBuffer, int cbBuffer);
// The text of a value read from a layout file (or of a quoted default), cut to cbBuffer - 1
// bytes at a character boundary; returns its length.
int UnquoteString(LPCTSTR lpszValue, LPTSTR lpszBuffer, int cbBuffer);
