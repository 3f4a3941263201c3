// profileimage.h - a private-profile file a section at a time in memory.
//
// The profile functions open the file for every key they read and rewrite the whole file for
// every key they write: a layout of 128 tabs is about 1300 keys, seconds under Wine. A layout
// file is therefore read one section per call (GetPrivateProfileSection, which leaves the
// parsing of the file to the system) and written in one piece, in the form the profile functions
// write. Values read here follow the rules of GetPrivateProfileString and GetPrivateProfileInt.
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

// The keys of one section, read at once.
class ProfileSection {
public:
    ProfileSection(LPCSTR lpszPath, LPCSTR lpszSection);

    bool IsEmpty() const { return m_keys.empty(); }
    // As GetPrivateProfileString: the value without one pair of enclosing quotes, cut to
    // cbBuffer - 1 bytes, or the default when the key is absent; returns its length.
    int GetString(LPCSTR lpszKey, LPCSTR lpszDefault, LPSTR lpszBuffer, int cbBuffer) const;
    // As GetPrivateProfileInt: an optional sign and the digits at the start of the value
    // (decimal, or after a prefix 0b, 0o or 0x), in 32-bit arithmetic; the default when the
    // key is absent or empty.
    int GetInt(LPCSTR lpszKey, int nDefault) const;

private:
    const std::string *Find(LPCSTR lpszKey) const;

    std::vector<std::pair<std::string, std::string>> m_keys;   // in file order
};

// A profile file built in memory: sections in the order they were first written, keys in the
// order they were first written to their section.
class ProfileText {
public:
    // As WritePrivateProfileString: a NULL value removes the key.
    void Write(LPCSTR lpszSection, LPCSTR lpszKey, LPCSTR lpszValue);
    // Writes the text over the file; false when the file cannot be created or written.
    bool Save(LPCSTR lpszPath) const;

private:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> keys;
    };
    std::vector<Section> m_sections;
};
