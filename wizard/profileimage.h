// profileimage.h - a private-profile file in memory: read at once, or built and written at once.
//
// The profile functions open the file for every key they read (a fraction of a millisecond
// under Wine) and rewrite the whole file for every key they write: a layout of 128 tabs is about
// 1300 keys and 129 sections, seconds to write key by key and close to 100 ms to read even a
// section per call. A layout file is therefore read in one piece and parsed as the profile
// functions parse it, and written in one piece in the form they write. Values read here follow
// the rules of GetPrivateProfileString and GetPrivateProfileInt.
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

// The keys of one section.
class ProfileSection {
public:
    // As GetPrivateProfileString: the value without one pair of enclosing quotes, cut to
    // cbBuffer - 1 bytes, or the default when the key is absent; returns its length.
    int GetString(LPCSTR lpszKey, LPCSTR lpszDefault, LPSTR lpszBuffer, int cbBuffer) const;
    // As GetPrivateProfileInt: an optional sign and the digits at the start of the value
    // (decimal, or after a prefix 0b, 0o or 0x), in 32-bit arithmetic; the default when the
    // key is absent or empty.
    int GetInt(LPCSTR lpszKey, int nDefault) const;

private:
    friend class ProfileFile;
    const std::string *Find(LPCSTR lpszKey) const;

    struct Key {
        std::string name;
        std::string value;
        bool fHasValue;   // a line without "=" names a key without value, read as absent
    };
    std::string m_name;
    std::vector<Key> m_keys;   // in file order
};

// A profile file read at once. Lines end at a line feed or a carriage return and are trimmed
// of blanks; "[name]" starts a section (a section name that comes again adds nothing that can
// be found: the first one answers); "key=value" is a key of the current section (of a nameless
// one before the first section), a line without "=" a key without value (read as absent).
// Names are trimmed of blanks and compare without regard to case, the first match counting. A
// file in a Unicode encoding (it starts with a byte-order mark), and one too big or unreadable
// here, is left to the profile functions, a section per call.
class ProfileFile {
public:
    explicit ProfileFile(LPCSTR lpszPath);
    // The section's keys; no keys when the file or the section does not exist.
    ProfileSection Section(LPCSTR lpszSection) const;

private:
    std::string m_path;
    bool m_fBySystem = false;
    std::vector<ProfileSection> m_sections;
};

// A save's patience with a file that another program holds open for a moment (a viewer, a virus
// scanner or a backup reading it): a step of the save that the hold refuses (opening the file,
// replacing it) is tried again until the file is let go. The patience is the save's, not the
// step's: all the steps of one save together wait a few seconds at most, so a save of several
// steps hands one object to each of them.
class SavePatience {
public:
    SavePatience();   // the save starts now
    // After a step on the file failed with error: when the refusal is one that letting go of
    // the file ends (the file exists and is neither read-only nor a folder) and the save has
    // time left, waits a moment and returns true; otherwise returns false, with error as the
    // last error.
    bool TryAgain(LPCSTR lpszPath, DWORD error) const;

private:
    DWORD m_start;
};

// Whether the file exists with the read-only attribute. A save refuses such a file itself: the
// system may let it be replaced all the same (Wine does for a program run by root).
bool IsReadOnlyFile(LPCSTR lpszPath);

// A profile file built in memory: sections in the order they were first written, keys in the
// order they were first written to their section.
class ProfileText {
public:
    // As WritePrivateProfileString: a NULL value removes the key.
    void Write(LPCSTR lpszSection, LPCSTR lpszKey, LPCSTR lpszValue);
    // Replaces the file by the text, written beside it first, waiting with the save's patience
    // for a file that another program holds; false when the file is read-only, or the text
    // cannot be written or cannot take the file's place, the file then being as it was.
    bool Save(LPCSTR lpszPath, const SavePatience &patience = SavePatience()) const;

private:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> keys;
    };
    std::vector<Section> m_sections;
};

// What writes a saved text into its file: WriteFile, unless a test puts a failing write here.
extern BOOL(WINAPI *g_pfnProfileWriteFile)(HANDLE, LPCVOID, DWORD, LPDWORD, LPOVERLAPPED);
