// layoutfile.cpp - reading and writing layout files, and the helpers for single keys. Texts
// are stored in quoted form (layoutquote.cpp); whole files go through profileimage.cpp.
#include "wizard/layoutfile.h"
#include "wizard/profileimage.h"
#include "wizard/samplegraphics.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>

namespace {

const char kControlSection[] = "PVLTABS_CONTROL";
const char kVersionKey[] = "PVLTABS";
const char kVersion[] = "V2.1";
const char kVersionOld[] = "V2.0";

const UINT kHelpNotLayout = 2100;   // both messages of a file that is refused
const UINT kHelpSave = 2101;

// One name of the record: key, value of a new layout, member.
struct NameKey {
    const char *key;
    const char *lpszDefault;
    CString WIZARD_LAYOUT::*member;
};

const NameKey kNames[] = {
    {"TabsC", "hwndTab", &WIZARD_LAYOUT::TabsC},
    {"TabsCPP", "m_Tab", &WIZARD_LAYOUT::TabsCPP},
    {"TabsID", "IDC_TAB", &WIZARD_LAYOUT::TabsID},
    {"SheetClass", "CPvlTabsDialog", &WIZARD_LAYOUT::SheetClass},
    {"SheetBaseClass", "CDialog", &WIZARD_LAYOUT::SheetBaseClass},
    {"PageClass", "CPvlTabsPage", &WIZARD_LAYOUT::PageClass},
    {"PageBaseClass", "CDialog", &WIZARD_LAYOUT::PageBaseClass},
};
const char kFaceNameKey[] = "lfFaceName";
const char kDefaultFaceName[] = "MS Sans Serif";

// The seventeen settings, in the order of the file, with the value a file leaves out (BOOL is
// an int, so one member pointer type serves them all).
struct SettingKey {
    const char *key;
    int nDefault;
    int WIZARD_LAYOUT::*member;
};

const SettingKey kSettings[] = {
    {"style", 0, &WIZARD_LAYOUT::style},
    {"nRows", 1, &WIZARD_LAYOUT::nRows},
    {"nRowTabs", 0, &WIZARD_LAYOUT::nRowTabs},
    {"leftMargin", 0, &WIZARD_LAYOUT::leftMargin},
    {"rightMargin", 0, &WIZARD_LAYOUT::rightMargin},
    {"fFixed", 0, &WIZARD_LAYOUT::fFixed},
    {"fClientArea", 1, &WIZARD_LAYOUT::fClientArea},
    {"fMultiline", 0, &WIZARD_LAYOUT::fMultiline},
    {"fDialog", 1, &WIZARD_LAYOUT::fDialog},
    {"fTextOnly", 0, &WIZARD_LAYOUT::fTextOnly},
    {"fScrollable", 0, &WIZARD_LAYOUT::fScrollable},
    {"fHideScrollButtons", 0, &WIZARD_LAYOUT::fHideScrollButtons},
    {"fBoldFont", 0, &WIZARD_LAYOUT::fBoldFont},
    {"fFillComplete", 0, &WIZARD_LAYOUT::fFillComplete},
    // A new document wants tooltips, a file without the key does not.
    {"fToolTips", 0, &WIZARD_LAYOUT::fToolTips},
    {"fDropText", 0, &WIZARD_LAYOUT::fDropText},
    {"fCondScrollButtons", 0, &WIZARD_LAYOUT::fCondScrollButtons},
};

struct ColorKey {
    const char *key;
    COLORREF PVLTABS_COLORS::*member;
};

const ColorKey kColors[] = {
    {"colorBg", &PVLTABS_COLORS::colorBg}, {"colorFg", &PVLTABS_COLORS::colorFg},
    {"color1", &PVLTABS_COLORS::color1},   {"color2", &PVLTABS_COLORS::color2},
    {"color3", &PVLTABS_COLORS::color3},   {"color4", &PVLTABS_COLORS::color4},
};

struct TabColorKey {
    const char *key;
    COLORREF PVLTABS_TAB::*member;
};

const TabColorKey kTabColors[] = {
    {"colorBg", &PVLTABS_TAB::colorBg}, {"colorFg", &PVLTABS_TAB::colorFg},
    {"colorBgSel", &PVLTABS_TAB::colorBgSel}, {"colorFgSel", &PVLTABS_TAB::colorFgSel},
};

// Shows a message naming the file, with the stop icon.
void FileMessage(const char *format, LPCTSTR lpszPath, UINT nIDHelp)
{
    int cch = snprintf(NULL, 0, format, lpszPath);
    std::string text(cch > 0 ? cch : 0, '\0');
    snprintf(&text[0], text.size() + 1, format, lpszPath);
    AfxMessageBox(text.c_str(), MB_OK | MB_ICONSTOP, nIDHelp);
}

void SaveFailed(LPCTSTR lpszPath)
{
    FileMessage("Can't save file %s.", lpszPath, kHelpSave);
    AfxThrowUserException();
}

// Cuts a text to at most cchMax bytes without splitting a double-byte character.
void CutText(LPSTR text, int cchMax)
{
    int i = 0;
    while (text[i]) {
        int n = (IsDBCSLeadByte((BYTE)text[i]) && text[i + 1]) ? 2 : 1;
        if (i + n > cchMax) break;
        i += n;
    }
    text[i] = '\0';
}

long GetLong(const ProfileSection &section, LPCTSTR lpszKey, long nDefault)
{
    char value[TABFILE_CBNUMBER];
    section.GetString(lpszKey, "", value, sizeof(value));
    if (!value[0]) return nDefault;
    return strtol(value, NULL, 10);
}

// Reads a text value: the profile value into cbBuffer bytes, then its text. The default is the
// plain text (what an absent key means), not its quoted form.
void ReadText(const ProfileSection &section, LPCTSTR lpszKey, LPCTSTR lpszDefault, LPSTR text, int cbBuffer)
{
    std::string value(cbBuffer, '\0');
    section.GetString(lpszKey, lpszDefault, &value[0], cbBuffer);
    UnquoteString(value.c_str(), text, cbBuffer);
}

// The default is written as a deletion: the key's absence reads as the default.
void WriteLong(ProfileText &file, LPCTSTR lpszSection, LPCTSTR lpszKey, long nDefault, long nValue)
{
    char value[TABFILE_CBNUMBER];
    snprintf(value, sizeof(value), "%ld", nValue);
    file.Write(lpszSection, lpszKey, nValue == nDefault ? NULL : value);
}

// Texts are compared with their default in quoted form.
void WriteText(ProfileText &file, LPCTSTR lpszSection, LPCTSTR lpszKey, LPCTSTR lpszText,
               LPCTSTR lpszDefault, int cbBuffer)
{
    std::string value(cbBuffer, '\0');
    std::string quotedDefault(cbBuffer, '\0');
    QuoteString(lpszText ? lpszText : "", &value[0], cbBuffer);
    QuoteString(lpszDefault, &quotedDefault[0], cbBuffer);
    bool isDefault = strcmp(value.c_str(), quotedDefault.c_str()) == 0;
    file.Write(lpszSection, lpszKey, isDefault ? NULL : value.c_str());
}

void TabSectionName(int iTab, char (&section)[16])
{
    wsprintfA(section, "Tab%d", iTab);
}

// Adds the tab of a tab section to the control; false when the control refuses it.
bool ReadTab(const ProfileSection &section, HWND hwndTab)
{
    char label[TABFILE_CBLABEL];
    ReadText(section, "Label", "", label, sizeof(label));
    int iTab = PvlTabs_AddTab(hwndTab, label);
    if (iTab < 0) return false;

    char tip[TABFILE_CBTIP];
    ReadText(section, "Tip", "", tip, sizeof(tip));
    if (tip[0]) PvlTabs_SetToolTip(hwndTab, iTab, tip);

    PVLTABS_TAB tab;
    if (!PvlTabs_GetTabInfo(hwndTab, iTab, &tab)) return false;
    for (const TabColorKey &k : kTabColors) tab.*k.member = (COLORREF)GetLong(section, k.key, -1);
    tab.graph.location = (WORD)section.GetInt("location", 0);
    tab.graph.type = (WORD)section.GetInt("type", 0);
    if (tab.graph.type == PVLTABS_GRAPH_ICON) {
        tab.graph.item.hIcon = g_hSampleIcon;
    } else if (tab.graph.type == PVLTABS_GRAPH_BITMAP) {
        CGdiObject &bitmap = section.GetInt("Bitmap", 0) == 1 ? g_bmpSampleSmall : g_bmpSampleLarge;
        tab.graph.item.hBitmap = (HBITMAP)bitmap.GetSafeHandle();
    } else {
        tab.graph.item.hIcon = NULL;
    }
    tab.fEnabled = section.GetInt("fEnabled", 1);
    tab.userData = 0;
    PvlTabs_SetTabInfo(hwndTab, iTab, &tab);
    return true;
}

void ReadControl(const ProfileSection &control, WIZARD_LAYOUT &layout)
{
    for (const SettingKey &k : kSettings) layout.*k.member = control.GetInt(k.key, k.nDefault);
    for (const ColorKey &k : kColors) layout.colors.*k.member = (COLORREF)GetLong(control, k.key, -1);
    layout.fWin16 = control.GetInt("fWin16", 0);
    layout.fDialogResource = control.GetInt("fDialogResource", 1);
    layout.fTabbedDialog = control.GetInt("fTabbedDialog", 1);
    char name[TABFILE_CBNAME];
    for (const NameKey &k : kNames) {
        ReadText(control, k.key, k.lpszDefault, name, sizeof(name));
        CutText(name, TABFILE_MAXNAME);
        layout.*k.member = name;
    }
    ReadText(control, kFaceNameKey, kDefaultFaceName, name, sizeof(name));
    CutText(name, LF_FACESIZE - 1);
    lstrcpynA(layout.logFont.lfFaceName, name, LF_FACESIZE);
    layout.logFont.lfHeight = control.GetInt("lfHeight", DefaultFontHeight());
    layout.logFont.lfWeight = control.GetInt("lfWeight", FW_NORMAL);
}

void WriteTab(ProfileText &file, const PVLTABS_TAB &tab, int i)
{
    char section[16];
    TabSectionName(i, section);
    WriteText(file, section, "Label", tab.lpszLabel, "", TABFILE_CBLABEL);
    WriteText(file, section, "Tip", tab.lpszToolTip, "", TABFILE_CBTIP);
    for (const TabColorKey &k : kTabColors) WriteLong(file, section, k.key, -1, (long)(tab.*k.member));
    WriteLong(file, section, "location", 0, tab.graph.location);
    WriteLong(file, section, "type", 0, tab.graph.type);
    if (tab.graph.type == PVLTABS_GRAPH_BITMAP) {
        BOOL fSmall = tab.graph.item.hBitmap != NULL
                      && tab.graph.item.hBitmap == (HBITMAP)g_bmpSampleSmall.GetSafeHandle();
        WriteLong(file, section, "Bitmap", 0, fSmall);
    }
    WriteLong(file, section, "fEnabled", 1, tab.fEnabled);
    WriteLong(file, section, "userData", 0, (long)tab.userData);
}

void WriteControl(ProfileText &file, const WIZARD_LAYOUT &layout, HWND hwndTab)
{
    file.Write(kControlSection, kVersionKey, kVersion);
    WriteLong(file, kControlSection, "nTabs", 1, PvlTabs_GetTabCount(hwndTab));
    for (const SettingKey &k : kSettings) WriteLong(file, kControlSection, k.key, k.nDefault, layout.*k.member);
    for (const ColorKey &k : kColors)
        WriteLong(file, kControlSection, k.key, -1, (long)(layout.colors.*k.member));
    // Compared with -1, which a BOOL does not hold: always written.
    WriteLong(file, kControlSection, "fWin16", -1, layout.fWin16);
    WriteLong(file, kControlSection, "fDialogResource", 1, layout.fDialogResource);
    WriteLong(file, kControlSection, "fTabbedDialog", 1, layout.fTabbedDialog);
    for (const NameKey &k : kNames)
        WriteText(file, kControlSection, k.key, layout.*k.member, k.lpszDefault, TABFILE_CBNAMEOUT);
    WriteText(file, kControlSection, kFaceNameKey, layout.logFont.lfFaceName, kDefaultFaceName,
              TABFILE_CBNAMEOUT);
    WriteLong(file, kControlSection, "lfHeight", DefaultFontHeight(), layout.logFont.lfHeight);
    WriteLong(file, kControlSection, "lfWeight", FW_NORMAL, layout.logFont.lfWeight);
}

}  // namespace

int TabFileGetInt(LPCTSTR lpszPath, LPCTSTR lpszSection, LPCTSTR lpszKey, int nDefault)
{
    return (int)GetPrivateProfileIntA(lpszSection, lpszKey, nDefault, lpszPath);
}

long TabFileGetLong(LPCTSTR lpszPath, LPCTSTR lpszSection, LPCTSTR lpszKey, long nDefault)
{
    char value[TABFILE_CBNUMBER];
    TabFileGetString(lpszPath, lpszSection, lpszKey, "", value, sizeof(value));
    if (!value[0]) return nDefault;
    return strtol(value, NULL, 10);
}

int TabFileGetString(LPCTSTR lpszPath, LPCTSTR lpszSection, LPCTSTR lpszKey, LPCTSTR lpszDefault,
                     LPTSTR lpszBuffer, int cbBuffer)
{
    if (cbBuffer < 1) return 0;
    lpszBuffer[0] = '\0';
    return (int)GetPrivateProfileStringA(lpszSection, lpszKey, lpszDefault, lpszBuffer, cbBuffer, lpszPath);
}

void TabFileWriteString(LPCTSTR lpszPath, LPCTSTR lpszSection, LPCTSTR lpszKey, LPCTSTR lpszValue,
                        LPCTSTR lpszDefault)
{
    // The default is written as a deletion: the key's absence reads as the default.
    if (lpszDefault && lpszValue && strcmp(lpszValue, lpszDefault) == 0) lpszValue = NULL;
    if (!WritePrivateProfileStringA(lpszSection, lpszKey, lpszValue, lpszPath)) SaveFailed(lpszPath);
}

void TabFileWriteLong(LPCTSTR lpszPath, LPCTSTR lpszSection, LPCTSTR lpszKey, long nDefault, long nValue)
{
    char value[TABFILE_CBNUMBER];
    snprintf(value, sizeof(value), "%ld", nValue);
    LPCSTR lpszValue = nValue == nDefault ? NULL : value;
    if (!WritePrivateProfileStringA(lpszSection, lpszKey, lpszValue, lpszPath)) SaveFailed(lpszPath);
}

void TabFileDiscard(LPCTSTR lpszPath)
{
    WritePrivateProfileStringA(NULL, NULL, NULL, lpszPath);
    DeleteFileA(lpszPath);
}

BOOL ReadTabFile(LPCTSTR lpszPath, WIZARD_LAYOUT &layout, HWND hwndTab, int &cx, int &cy)
{
    ProfileFile file(lpszPath);
    ProfileSection control = file.Section(kControlSection);
    char version[TABFILE_CBVERSION];
    control.GetString(kVersionKey, "", version, sizeof(version));
    if (!version[0]) {
        FileMessage("File %s does not contain tab definitions.", lpszPath, kHelpNotLayout);
        AfxThrowUserException();
    }
    if (strcmp(version, kVersion) != 0 && strcmp(version, kVersionOld) != 0) {
        FileMessage("File %s was created by an incompatible PvlTabs release.", lpszPath, kHelpNotLayout);
        AfxThrowUserException();
    }

    int nTabs = control.GetInt("nTabs", 1);
    ReadControl(control, layout);

    PvlTabs_WindowProc(hwndTab, WM_SETREDRAW, FALSE, 0);
    PvlTabs_DeleteAllTabs(hwndTab);
    // A control holds at most PVLTABS_MAXTABS tabs; whatever count the file claims, reading
    // ends there or at the first tab the control refuses.
    for (int i = 0; i < nTabs && i < PVLTABS_MAXTABS; i++) {
        char section[16];
        TabSectionName(i, section);
        if (!ReadTab(file.Section(section), hwndTab)) break;
    }

    cx = control.GetInt("cxSample", -1);
    cy = control.GetInt("cySample", -1);

    ApplyLayoutControlSettings(hwndTab, layout);
    PvlTabs_WindowProc(hwndTab, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hwndTab, NULL, TRUE);
    return TRUE;
}

BOOL WriteTabFile(LPCTSTR lpszPath, const WIZARD_LAYOUT &layout, HWND hwndTab, int cx, int cy,
                  const SavePatience &patience)
{
    // What the profile cache remembers of an earlier file of this name is dropped, so that no
    // key of it comes back: the file is written past the cache, which holds nothing of it after.
    WritePrivateProfileStringA(NULL, NULL, NULL, lpszPath);
    ProfileText file;
    WriteControl(file, layout, hwndTab);
    for (int i = 0; i < PvlTabs_GetTabCount(hwndTab); i++) {
        PVLTABS_TAB tab;
        if (!PvlTabs_GetTabInfo(hwndTab, i, &tab)) break;
        WriteTab(file, tab, i);
    }
    // Written last, so they stand at the end of the control section.
    WriteLong(file, kControlSection, "cxSample", -1, cx);
    WriteLong(file, kControlSection, "cySample", -1, cy);
    // Nothing has touched the file until here; a save that fails leaves it as it was.
    if (!file.Save(lpszPath, patience)) SaveFailed(lpszPath);
    return TRUE;
}
