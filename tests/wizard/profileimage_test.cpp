// A layout file read in one piece must give what the profile functions give key by key:
// the same values, defaults and numbers for files with odd lines, names and encodings.
#include "tests/wizard/wizardtest.h"
#include "wizard/profileimage.h"

namespace {

using wizardtest::WriteFileBytes;

class ProfileFileTest : public ::testing::Test {
protected:
    // Every section and key asked of the file here answers as the profile functions answer.
    void ExpectSameAsSystem(const std::string &bytes) {
        WriteFileBytes(path, bytes);
        ProfileFile file(path.c_str());
        const char *const kSections[] = {"A", "a", " A ", "B", " B ", "C", "D", "E", "E]", "[D", "Missing", ""};
        const char *const kKeys[] = {"k1", "K1", "k2", "K3", "k4", "k5", "k6", "k7", "k8", ";k8", "k9",
                                     "key before", "[D", "n1", "n2", "n3", "n4", "n5", "n6"};
        for (const char *sectionName : kSections) {
            ProfileSection section = file.Section(sectionName);
            for (const char *key : kKeys) {
                char mine[64], system[64];
                int n = section.GetString(key, "dflt", mine, sizeof(mine));
                int m = GetPrivateProfileStringA(sectionName, key, "dflt", system, sizeof(system), path.c_str());
                EXPECT_STREQ(mine, system) << "[" << sectionName << "] " << key;
                EXPECT_EQ(n, m) << "[" << sectionName << "] " << key;
                EXPECT_EQ(section.GetInt(key, -9),
                          static_cast<int>(GetPrivateProfileIntA(sectionName, key, -9, path.c_str())))
                    << "[" << sectionName << "] " << key;
            }
        }
    }

    wizardtest::ScratchFolder folder;
    std::string path = folder.file("profile.ini");
};

TEST_F(ProfileFileTest, OddLinesAndNames) {
    ExpectSameAsSystem("key before=section\r\n[A]\r\nk1=v1\r\n  k2  =  v 2  \r\nK3=\"q\"\r\nk4='s'\r\n"
                       "k5=\"\r\nk6=\r\nk7\r\nk7=late\r\n;k8=comment\r\n[a]\r\nk1=second\r\nk9=only here\r\n"
                       "[ B ]\r\nk1=spaced\r\n[C] tail\r\nk1=c\r\n[D\r\nk1=d\r\n[E]]\r\nk1=e\r\n\x1a\r\n");
    ExpectSameAsSystem("\t[A]  \r\n\tk1 =\t\"a\"\"b\" \r\nk2=x=y\r\n=novalue\r\n[B]\r\n");
}

// A value longer than the buffer is cut to its size less one.
TEST_F(ProfileFileTest, CutValues) {
    WriteFileBytes(path, "[A]\r\nk1=abcdef\r\nk2=\"quoted text\"\r\n");
    ProfileSection section = ProfileFile(path.c_str()).Section("A");
    for (const char *key : {"k1", "k2"}) {
        char mine[8], system[8];
        EXPECT_EQ(section.GetString(key, "", mine, 4), GetPrivateProfileStringA("A", key, "", system, 4, path.c_str()));
        EXPECT_STREQ(mine, system) << key;
    }
}

TEST_F(ProfileFileTest, Numbers) {
    ExpectSameAsSystem("[A]\r\nn1=12abc\r\nn2=  -0x1F\r\nn3=\"7\"\r\nn4=99999999999\r\nn5=0b102\r\nn6=+\r\n"
                       "k1=-\r\nk2=0o78\r\nk4=' 5'\r\n");
}

TEST_F(ProfileFileTest, LineEndsAndOddBytes) {
    ExpectSameAsSystem("[A]\rk1=v\rk2=w\r\n[B]\nk1=x\n");
    const char withZero[] = "[A]\r\nk1=a\0b\r\nk2=\xE9\xFF\x81\r\n";
    ExpectSameAsSystem(std::string(withZero, sizeof(withZero) - 1));
    ExpectSameAsSystem("");
    ExpectSameAsSystem("[A");
}

// A file in UTF-16 or UTF-8 with a byte-order mark is read by the profile functions.
TEST_F(ProfileFileTest, UnicodeFiles) {
    ExpectSameAsSystem("\xEF\xBB\xBF[A]\r\nk1=utf8\r\n");
    std::string utf16("\xFF\xFE", 2);
    for (char c : std::string("[A]\r\nk1=utf16\r\nn1=42\r\n")) utf16 += std::string{c, '\0'};
    ExpectSameAsSystem(utf16);
}

TEST_F(ProfileFileTest, MissingFile) {
    ProfileFile file(folder.file("none.ini").c_str());
    char value[16];
    EXPECT_EQ(file.Section("A").GetString("k1", "dflt", value, sizeof(value)), 4);
    EXPECT_STREQ(value, "dflt");
    EXPECT_FALSE(wizardtest::FileExists(folder.file("none.ini")));
}

}  // namespace
