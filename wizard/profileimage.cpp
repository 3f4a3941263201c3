// profileimage.cpp - private-profile sections read at once and profile files written at once.
#include "wizard/profileimage.h"

#include <string.h>

namespace {

// GetPrivateProfileSection reports a full buffer as its size less two.
const DWORD kFirstSectionBuffer = 16 * 1024;
const DWORD kMaxSectionBuffer = 16 * 1024 * 1024;

// The profile functions read a number from the first 29 characters of its value.
const int kNumberBuffer = 30;

std::string Trim(const char *begin, const char *end)
{
    while (begin < end && (*begin == ' ' || *begin == '\t')) begin++;
    while (end > begin && (end[-1] == ' ' || end[-1] == '\t')) end--;
    return std::string(begin, end);
}

}  // namespace

ProfileSection::ProfileSection(LPCSTR lpszPath, LPCSTR lpszSection)
{
    std::string buffer;
    DWORD cb = kFirstSectionBuffer;
    DWORD cch;
    for (;;) {
        buffer.assign(cb, '\0');
        cch = GetPrivateProfileSectionA(lpszSection, &buffer[0], cb, lpszPath);
        if (cch + 2 < cb || cb >= kMaxSectionBuffer) break;
        cb *= 2;
    }
    // "key=value" entries, each ending with a zero; a line without "=" names no value.
    for (const char *p = buffer.c_str(); p < buffer.c_str() + cch && *p; p += strlen(p) + 1) {
        const char *eq = strchr(p, '=');
        if (!eq) continue;
        m_keys.emplace_back(Trim(p, eq), Trim(eq + 1, eq + strlen(eq)));
    }
}

const std::string *ProfileSection::Find(LPCSTR lpszKey) const
{
    for (const auto &key : m_keys)
        if (lstrcmpiA(key.first.c_str(), lpszKey) == 0) return &key.second;
    return NULL;
}

int ProfileSection::GetString(LPCSTR lpszKey, LPCSTR lpszDefault, LPSTR lpszBuffer, int cbBuffer) const
{
    if (cbBuffer < 1) return 0;
    const std::string *value = Find(lpszKey);
    const char *text = value ? value->c_str() : (lpszDefault ? lpszDefault : "");
    size_t len = strlen(text);
    if (value && len >= 2 && (text[0] == '"' || text[0] == '\'') && text[len - 1] == text[0]) {
        text++;
        len -= 2;
    }
    if (len > static_cast<size_t>(cbBuffer - 1)) len = cbBuffer - 1;
    memcpy(lpszBuffer, text, len);
    lpszBuffer[len] = '\0';
    return static_cast<int>(len);
}

int ProfileSection::GetInt(LPCSTR lpszKey, int nDefault) const
{
    char value[kNumberBuffer];
    if (GetString(lpszKey, "", value, sizeof(value)) == 0) return nDefault;
    const char *p = value;
    while (*p && static_cast<unsigned char>(*p) <= ' ') p++;
    bool negative = false;
    if (*p == '-' || *p == '+') negative = *p++ == '-';
    // The system's conversion takes the prefixes 0b, 0o and 0x, and wraps around.
    unsigned int base = 10;
    if (p[0] == '0' && (p[1] == 'b' || p[1] == 'o' || p[1] == 'x')) {
        base = p[1] == 'b' ? 2 : p[1] == 'o' ? 8 : 16;
        p += 2;
    }
    unsigned int result = 0;
    for (;; p++) {
        unsigned int digit;
        if (*p >= '0' && *p <= '9') digit = *p - '0';
        else if (*p >= 'a' && *p <= 'f') digit = *p - 'a' + 10;
        else if (*p >= 'A' && *p <= 'F') digit = *p - 'A' + 10;
        else break;
        if (digit >= base) break;
        result = result * base + digit;
    }
    return static_cast<int>(negative ? 0u - result : result);
}

void ProfileText::Write(LPCSTR lpszSection, LPCSTR lpszKey, LPCSTR lpszValue)
{
    Section *section = NULL;
    for (Section &s : m_sections)
        if (lstrcmpiA(s.name.c_str(), lpszSection) == 0) section = &s;
    if (!section) {
        if (!lpszValue) return;
        m_sections.push_back({lpszSection, {}});
        section = &m_sections.back();
    }
    for (auto key = section->keys.begin(); key != section->keys.end(); ++key) {
        if (lstrcmpiA(key->first.c_str(), lpszKey) != 0) continue;
        if (lpszValue) key->second = lpszValue;
        else section->keys.erase(key);
        return;
    }
    if (lpszValue) section->keys.emplace_back(lpszKey, lpszValue);
}

bool ProfileText::Save(LPCSTR lpszPath) const
{
    std::string text;
    for (const Section &s : m_sections) {
        if (s.keys.empty()) continue;   // nothing was ever written to it
        text += "[" + s.name + "]\r\n";
        for (const auto &key : s.keys) text += key.first + "=" + key.second + "\r\n";
    }
    HANDLE file = CreateFileA(lpszPath, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    BOOL ok = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, NULL);
    ok = CloseHandle(file) && ok;
    return ok && written == text.size();
}
