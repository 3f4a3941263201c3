// The framework's font dialog on the system's common font dialog: it starts from the given
// font, works on its own copy and gives the choice back only after OK.
#include <gtest/gtest.h>
#include <afxwin.h>

#include "pagestest.h"

using namespace pagestest;

namespace {

// Selects `text` in a combo box of the dialog as a user would: first the selection, then a
// CBN_SELCHANGE to the dialog so it reacts to it, for example by refilling the size list after a
// new face. A text that is not in the list changes nothing.
void Pick(HWND dialog, int control, const char* text) {
    HWND combo = GetDlgItem(dialog, control);
    int i = (int)SendMessageA(combo, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)text);
    if (i < 0) return;
    SendMessageA(combo, CB_SETCURSEL, i, 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(control, CBN_SELCHANGE), (LPARAM)combo);
}

// A TrueType face of the screen: the dialog lists it, so it can start from it.
int CALLBACK TakeTrueType(const LOGFONTA* lf, const TEXTMETRICA*, DWORD type, LPARAM lParam) {
    // Returning 1 skips faces that are not TrueType and vertical '@' faces and keeps the
    // enumeration going; returning 0 stops it, so `face` ends up holding the first suitable face
    // enumerated.
    if (!(type & TRUETYPE_FONTTYPE) || lf->lfFaceName[0] == '@') return 1;
    lstrcpyA((char*)lParam, lf->lfFaceName);
    return 0;
}

const char* StartFace() {
    // Cached across calls, so both tests start from the same face. While no face has been found,
    // the string stays empty and every call enumerates again.
    static char face[LF_FACESIZE] = "";
    if (face[0] == 0) {
        HDC hdc = GetDC(nullptr);
        EnumFontFamiliesA(hdc, nullptr, TakeTrueType, (LPARAM)face);
        ReleaseDC(nullptr, hdc);
    }
    return face;
}

// The first scalable face of the list other than the starting one.
std::string OtherFace(HWND dialog) {
    HWND faces = GetDlgItem(dialog, 0x470);
    for (int i = 0, n = (int)SendMessageA(faces, CB_GETCOUNT, 0, 0); i < n; i++) {
        char text[LF_FACESIZE] = "";
        SendMessageA(faces, CB_GETLBTEXT, i, (LPARAM)text);
        // Skips the starting face, so that choosing the result is a real change, and skips
        // vertical '@' faces.
        if (lstrcmpA(text, StartFace()) == 0 || text[0] == '@') continue;
        Pick(dialog, 0x470, text);
        // A face counts only when its size list offers "14", the size that the test then picks.
        if (SendMessageA(GetDlgItem(dialog, 0x472), CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)"14") >= 0) return text;
    }
    return "";
}

LOGFONT Start() {
    LOGFONT lf = {};
    lstrcpyA(lf.lfFaceName, StartFace());
    // A negative lfHeight is a character height; 11 pixels on a 96-dpi screen is 8.25 points.
    lf.lfHeight = -11;
    lf.lfWeight = FW_NORMAL;
    return lf;
}

TEST(FontDialog, StartsFromTheGivenFontAndKeepsTheCallersCopy) {
    LOGFONT lf = Start();
    CFontDialog dlg(&lf, CF_SCREENFONTS | CF_LIMITSIZE);
    EXPECT_TRUE(dlg.m_cf.Flags & CF_INITTOLOGFONTSTRUCT);
    // The dialog points the common dialog at its own m_lf and not at the caller's `lf`, so the
    // dialog never writes into `lf`.
    EXPECT_EQ(dlg.m_cf.lpLogFont, &dlg.m_lf);
    EXPECT_EQ(memcmp(&dlg.m_lf, &lf, sizeof lf), 0);
    dlg.m_cf.nSizeMin = 4;
    dlg.m_cf.nSizeMax = 36;

    HWND owner = nullptr;
    std::string face;
    std::string faceShown;
    {
        DialogAnswer answer([&](HWND dialog) {
            owner = GetWindow(dialog, GW_OWNER);
            faceShown = pvltest::WindowText(GetDlgItem(dialog, 0x470));
            face = OtherFace(dialog);
            Pick(dialog, 0x470, face.c_str());
            Pick(dialog, 0x472, "14");
            // Posted rather than sent, so Cancel is handled by the dialog's own loop after this
            // callback has returned.
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, (LPARAM)GetDlgItem(dialog, IDCANCEL));
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_TRUE(answer.answered());
    }
    EXPECT_EQ(owner, AfxGetMainWnd()->m_hWnd);   // no parent: the main window owns it
    ASSERT_NE(StartFace()[0], 0);
    EXPECT_EQ(faceShown, StartFace());
    const LOGFONT start = Start();
    // After Cancel, m_lf still equals the starting font, even though another face and size were
    // picked.
    EXPECT_EQ(memcmp(&dlg.m_lf, &start, sizeof start), 0) << "Cancel keeps the dialog's font";
    EXPECT_EQ(dlg.m_cf.lpLogFont, &dlg.m_lf);

    {
        DialogAnswer answer([&](HWND dialog) {
            Pick(dialog, 0x470, face.c_str());
            Pick(dialog, 0x472, "14");
            PostMessageA(dialog, WM_COMMAND, IDOK, (LPARAM)GetDlgItem(dialog, IDOK));
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
    }
    LOGFONT chosen = {};
    dlg.GetCurrentFont(&chosen);
    ASSERT_FALSE(face.empty());
    EXPECT_STREQ(chosen.lfFaceName, face.c_str());
    // iPointSize counts tenths of a point, so 14 points reads as 140.
    EXPECT_EQ(dlg.m_cf.iPointSize, 140);
    EXPECT_EQ(memcmp(&lf, &start, sizeof start), 0) << "the caller's LOGFONT is never written";
}

}  // namespace
