// profileimage.cpp - private-profile files read at once and written at once.
#include "wizard/profileimage.h"

#include <string.h>

namespace {

// GetPrivateProfileSection reports a full buffer as its size less two.
const DWORD kFirstSectionBuffer = 16 * 1024;
const DWORD kMaxSectionBuffer = 16 * 1024 * 1024;
// A bigger file is left to the profile functions.
const DWORD kMaxFileSize = 64 * 1024 * 1024;

// The profile functions read a number from the first 29 characters of its value.
const int kNumberBuffer = 30;

// The blanks the profile functions trim, Ctrl+Z (an old end-of-file mark) among them.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == 0x1A;
}

std::string Trim(const char *begin, const char *end)
{
    while (begin < end && IsBlank(*begin)) begin++;
    while (end > begin && IsBlank(end[-1])) end--;
    return std::string(begin, end);
}

bool StartsWithByteOrderMark(const std::string &bytes)
{
    return bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 || bytes.compare(0, 2, "\xFF\xFE") == 0 ||
           bytes.compare(0, 2, "\xFE\xFF") == 0;
}

// Reads the whole file; false when it cannot be read or is too big.
bool ReadBytes(LPCSTR lpszPath, std::string &bytes)
{
    HANDLE file = CreateFileA(lpszPath, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD high = 0;
    DWORD size = GetFileSize(file, &high);
    bool ok = size != INVALID_FILE_SIZE && high == 0 && size <= kMaxFileSize;
    if (ok) {
        bytes.assign(size, '\0');
        DWORD read = 0;
        ok = size == 0 || (ReadFile(file, &bytes[0], size, &read, NULL) && read == size);
    }
    CloseHandle(file);
    return ok;
}

}  // namespace

ProfileFile::ProfileFile(LPCSTR lpszPath) : m_path(lpszPath)
{
    // The profile functions write every key to the file at once: the file is up to date.
    if (GetFileAttributesA(lpszPath) == INVALID_FILE_ATTRIBUTES) return;   // no file: no sections
    std::string bytes;
    if (!ReadBytes(lpszPath, bytes) || StartsWithByteOrderMark(bytes)) {
        m_fBySystem = true;
        return;
    }
    ProfileSection *section = NULL;
    const char *end = bytes.data() + bytes.size();
    for (const char *line = bytes.data(); line < end;) {
        const char *lineEnd = line;
        while (lineEnd < end && *lineEnd != '\n' && *lineEnd != '\r') lineEnd++;
        const char *next = lineEnd < end ? lineEnd + 1 : end;
        while (line < lineEnd && IsBlank(*line)) line++;
        while (lineEnd > line && IsBlank(lineEnd[-1])) lineEnd--;
        const char *close = lineEnd - 1;
        if (line < lineEnd && *line == '[')
            while (close > line && *close != ']') close--;
        if (line == lineEnd) {
            // an empty line
        } else if (*line == '[' && close > line) {   // the name stands between "[" and the last "]"
            m_sections.emplace_back();
            section = &m_sections.back();
            section->m_name = Trim(line + 1, close);
        } else {
            if (!section) {   // keys before the first section have a nameless one
                m_sections.emplace_back();
                section = &m_sections.back();
            }
            const char *eq = static_cast<const char *>(memchr(line, '=', lineEnd - line));
            if (eq) section->m_keys.push_back({Trim(line, eq), Trim(eq + 1, lineEnd), true});
            else section->m_keys.push_back({Trim(line, lineEnd), "", false});
        }
        line = next;
    }
}

ProfileSection ProfileFile::Section(LPCSTR lpszSection) const
{
    ProfileSection found;
    std::string name = Trim(lpszSection, lpszSection + strlen(lpszSection));
    if (m_fBySystem) {
        std::string buffer;
        DWORD cb = kFirstSectionBuffer;
        DWORD cch;
        for (;;) {
            buffer.assign(cb, '\0');
            cch = GetPrivateProfileSectionA(name.c_str(), &buffer[0], cb, m_path.c_str());
            if (cch + 2 < cb || cb >= kMaxSectionBuffer) break;
            cb *= 2;
        }
        // "key=value" entries, each ending with a zero.
        for (const char *p = buffer.c_str(); p < buffer.c_str() + cch && *p; p += strlen(p) + 1) {
            const char *eq = strchr(p, '=');
            if (eq) found.m_keys.push_back({Trim(p, eq), Trim(eq + 1, eq + strlen(eq)), true});
            else found.m_keys.push_back({Trim(p, p + strlen(p)), "", false});
        }
        return found;
    }
    for (const ProfileSection &s : m_sections)
        if (lstrcmpiA(s.m_name.c_str(), name.c_str()) == 0) return s;
    return found;
}

const std::string *ProfileSection::Find(LPCSTR lpszKey) const
{
    for (const Key &key : m_keys)
        if (lstrcmpiA(key.name.c_str(), lpszKey) == 0) return key.fHasValue ? &key.value : NULL;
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

BOOL(WINAPI *g_pfnProfileWriteFile)(HANDLE, LPCVOID, DWORD, LPDWORD, LPOVERLAPPED) = WriteFile;

namespace {

// How long a save waits, in all, for a file that another program has open to be let go.
const DWORD kHoldWait = 3000;
const DWORD kHoldRetry = 20;

// Moves the written text over the file. A file that another program has open cannot be
// replaced (under Wine not even when that program shares it for deleting): the move waits for
// it with the save's patience.
bool MoveOverFile(LPCSTR lpszTemp, LPCSTR lpszPath, const SavePatience &patience)
{
    while (!MoveFileExA(lpszTemp, lpszPath, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        if (!patience.TryAgain(lpszPath, GetLastError())) return false;
    return true;
}

}  // namespace

SavePatience::SavePatience() : m_start(GetTickCount()) {}

bool SavePatience::TryAgain(LPCSTR lpszPath, DWORD error) const
{
    const DWORD attributes = GetFileAttributesA(lpszPath);
    const bool held = (error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED ||
                       error == ERROR_LOCK_VIOLATION) &&
                      attributes != INVALID_FILE_ATTRIBUTES &&
                      !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY));
    if (!held || GetTickCount() - m_start >= kHoldWait) {
        SetLastError(error);
        return false;
    }
    Sleep(kHoldRetry);
    return true;
}

bool IsReadOnlyFile(LPCSTR lpszPath)
{
    const DWORD attributes = GetFileAttributesA(lpszPath);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) &&
           !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool ProfileText::Save(LPCSTR lpszPath, const SavePatience &patience) const
{
    if (IsReadOnlyFile(lpszPath)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    std::string text;
    for (const Section &s : m_sections) {
        if (s.keys.empty()) continue;   // nothing was ever written to it
        text += "[" + s.name + "]\r\n";
        for (const auto &key : s.keys) text += key.first + "=" + key.second + "\r\n";
    }
    // The text goes into a file of its own in the same folder, which then takes the old file's
    // place in one step: a save that fails part way (a full disk, an I/O error) costs the
    // earlier file nothing. The same folder keeps the move on one volume.
    std::string folder(lpszPath);
    size_t slash = folder.find_last_of("\\/");
    folder = slash == std::string::npos ? "." : folder.substr(0, slash + 1);
    char temp[MAX_PATH];
    if (!GetTempFileNameA(folder.c_str(), "pvl", 0, temp)) return false;
    HANDLE file = CreateFileA(temp, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    bool ok = file != INVALID_HANDLE_VALUE;
    if (ok) {
        DWORD written = 0;
        ok = g_pfnProfileWriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, NULL) &&
             written == text.size();
        ok = CloseHandle(file) && ok;
    }
    ok = ok && MoveOverFile(temp, lpszPath, patience);
    if (!ok) DeleteFileA(temp);
    return ok;
}
