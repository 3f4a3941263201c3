// Window placements in the wizard's profile: ten numbers or nothing, a record left alone on
// anything else, and values of any size written whole.
#include <gtest/gtest.h>
#include <afxwin.h>
#include <limits.h>
#include <string.h>
#include "tests/support/pvltest.h"
#include "wizard/windowplacement.h"

namespace {

// A global application object, so that AfxGetApp returns it and the profile calls below have a
// profile to read and write.
struct CPlacementApp : CWinApp {
    BOOL InitInstance() override { return TRUE; }
};
CPlacementApp theApp;

// Every byte is set to 0x5A, so a memcmp against a second poisoned copy shows any field a call has
// written.
WINDOWPLACEMENT Poisoned() {
    WINDOWPLACEMENT wp;
    memset(&wp, 0x5A, sizeof wp);
    return wp;
}

TEST(WindowPlacement, TenNumbersFillTheWholeRecord) {
    WINDOWPLACEMENT wp = Poisoned();
    ASSERT_TRUE(ParseWindowPlacement("2,3,-1,-2,-8,-9,10,20,630,470", &wp));
    // The parser sets length even though the text does not carry it: 44 bytes is three UINTs (12),
    // two POINTs (16) and one RECT (16).
    EXPECT_EQ(wp.length, 44u);
    EXPECT_EQ(wp.flags, 2u);
    EXPECT_EQ(wp.showCmd, 3u);
    EXPECT_EQ(wp.ptMinPosition.x, -1);
    EXPECT_EQ(wp.ptMinPosition.y, -2);
    EXPECT_EQ(wp.ptMaxPosition.x, -8);
    EXPECT_EQ(wp.ptMaxPosition.y, -9);
    EXPECT_EQ(wp.rcNormalPosition.left, 10);
    EXPECT_EQ(wp.rcNormalPosition.top, 20);
    EXPECT_EQ(wp.rcNormalPosition.right, 630);
    EXPECT_EQ(wp.rcNormalPosition.bottom, 470);
}

TEST(WindowPlacement, AnythingButTenNumbersLeavesTheRecordAlone) {
    const char* const values[] = {
        "",
        "0,1,-1,-1,-1,-1,10,20,630",        // nine numbers
        "0,1,-1,-1,-1,-1,10,20,630,",       // nine and a comma
        "0,1,-1,-1,-1,-1,10,20,x,470",
        "garbage",
        "0;1;-1;-1;-1;-1;10;20;630;470",
    };
    for (const char* value : values) {
        WINDOWPLACEMENT wp = Poisoned(), before = Poisoned();
        // On a refused text the record must stay byte for byte as it was, checked against its
        // untouched twin.
        EXPECT_FALSE(ParseWindowPlacement(value, &wp)) << value;
        EXPECT_EQ(memcmp(&wp, &before, sizeof wp), 0) << value;
    }
    WINDOWPLACEMENT wp = Poisoned();
    EXPECT_FALSE(ParseWindowPlacement(NULL, &wp));
}

TEST(WindowPlacement, ExtremeValuesAreWrittenWholeAndReadBack) {
    WINDOWPLACEMENT wp = {};
    wp.length = sizeof wp;
    wp.flags = UINT_MAX;
    wp.showCmd = UINT_MAX;
    wp.ptMinPosition = {INT_MIN, INT_MIN};
    wp.ptMaxPosition = {INT_MIN, INT_MAX};
    wp.rcNormalPosition = {INT_MIN, INT_MIN, INT_MIN, INT_MIN};
    char text[256];
    // The buffer is filled with 'x' beforehand, so EXPECT_STREQ passing shows that the formatter
    // ends the text with its own terminator.
    memset(text, 'x', sizeof text);
    FormatWindowPlacement(&wp, text, sizeof text);
    // UINT_MAX is printed unsigned and INT_MIN in full, eleven characters at most per field.
    EXPECT_STREQ(text, "4294967295,4294967295,-2147483648,-2147483648,-2147483648,2147483647,"
                       "-2147483648,-2147483648,-2147483648,-2147483648");

    WriteWindowPlacement(&wp, "Settings", "Extreme");
    WINDOWPLACEMENT back = Poisoned();
    ASSERT_TRUE(ReadWindowPlacement(&back, "Settings", "Extreme"));
    EXPECT_EQ(memcmp(&back, &wp, sizeof wp), 0);
}

TEST(WindowPlacement, ProfileRoundTripAndAbsentKey) {
    ::WritePrivateProfileStringA("Settings", NULL, NULL, AfxGetApp()->m_pszProfileName);
    WINDOWPLACEMENT wp = Poisoned(), before = Poisoned();
    EXPECT_FALSE(ReadWindowPlacement(&wp, "Settings", "WindowPos"));
    EXPECT_EQ(memcmp(&wp, &before, sizeof wp), 0);

    AfxGetApp()->WriteProfileString("Settings", "WindowPos", "0,1,-1,-1,-1,-1,10,20,630");
    EXPECT_FALSE(ReadWindowPlacement(&wp, "Settings", "WindowPos"));

    // SW_SHOWMAXIMIZED is 3, which is why the stored text below reads "0,3,...", in the order
    // flags, showCmd, min point, max point, rectangle.
    WINDOWPLACEMENT saved = {sizeof saved, 0, SW_SHOWMAXIMIZED, {-1, -1}, {-4, -4}, {22, 33, 444, 355}};
    WriteWindowPlacement(&saved, "Settings", "WindowPos");
    EXPECT_EQ(AfxGetApp()->GetProfileString("Settings", "WindowPos"), CString("0,3,-1,-1,-4,-4,22,33,444,355"));
    ASSERT_TRUE(ReadWindowPlacement(&wp, "Settings", "WindowPos"));
    EXPECT_EQ(memcmp(&wp, &saved, sizeof wp), 0);
}

}  // namespace

int main(int argc, char** argv) {
    if (!pvltest::DesktopUsable()) return pvltest::kNoDesktopExit;
    // MFC is initialised for theApp before any test calls AfxGetApp or its profile methods.
    AfxWinInit(::GetModuleHandle(NULL), NULL, (LPTSTR) "", SW_SHOW);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
