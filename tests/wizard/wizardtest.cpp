// The wizard tests' shared pieces: message-box answering, scratch folders, raw profile files
// and the tab-control fixture.
#include "tests/wizard/wizardtest.h"

#include <fstream>
#include <sstream>

namespace wizardtest {

namespace {

// The answerer now alive, which the hook reads because a CBT hook procedure gets no object
// pointer. Each constructor takes it over, and a destructor clears it only while it still points
// at that object.
MessageBoxAnswerer *g_answerer = nullptr;

struct BoxContents {
    std::string text;
    bool stopIcon = false;
};

// The message is the static control 0xFFFF; the icon another static control.
BOOL CALLBACK ReadBoxIcon(HWND hwnd, LPARAM lParam) {
    auto *box = reinterpret_cast<BoxContents *>(lParam);
    if (pvltest::ClassName(hwnd) == "Static" && (GetWindowLongA(hwnd, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
        HICON icon = reinterpret_cast<HICON>(SendMessageA(hwnd, STM_GETICON, 0, 0));
        // The box counts as showing the stop icon only when its icon control holds the shared hand
        // icon that LoadIcon gives for IDI_HAND; a null icon never counts.
        box->stopIcon = icon && icon == LoadIcon(nullptr, IDI_HAND);
    }
    // TRUE keeps the enumeration going over every child; a later icon control overwrites what an
    // earlier one set.
    return TRUE;
}

}  // namespace

MessageBoxAnswerer::MessageBoxAnswerer() {
    g_answerer = this;
    // Starting from an empty list means the prompts checked later are only those of this
    // answerer's lifetime.
    Prompts().clear();
    // Hooked on the current thread only, so boxes opened by other threads are neither read nor
    // closed.
    hook_ = SetWindowsHookExA(WH_CBT, CbtProc, nullptr, GetCurrentThreadId());
}

MessageBoxAnswerer::~MessageBoxAnswerer() {
    if (hook_) UnhookWindowsHookEx(hook_);
    if (g_answerer == this) g_answerer = nullptr;
}

LRESULT CALLBACK MessageBoxAnswerer::CbtProc(int nCode, WPARAM wParam, LPARAM lParam) {
    if (nCode == HCBT_ACTIVATE && g_answerer) {
        HWND hwnd = reinterpret_cast<HWND>(wParam);
        // Only dialog-class windows that have static 0xFFFF, where a message box keeps its text,
        // are read and answered; other dialogs pass through untouched.
        if (pvltest::ClassName(hwnd) == "#32770" && GetDlgItem(hwnd, 0xFFFF)) {
            BoxContents box;
            box.text = pvltest::WindowText(GetDlgItem(hwnd, 0xFFFF));
            EnumChildWindows(hwnd, ReadBoxIcon, reinterpret_cast<LPARAM>(&box));
            g_answerer->boxes.push_back({box.text, box.stopIcon});
            // Posted rather than sent, so the box closes with IDOK from its own modal loop once
            // the activation is over.
            PostMessageA(hwnd, WM_COMMAND, IDOK, 0);
        }
    }
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

std::string FileBytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool FileExists(const std::string &path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void WriteFileBytes(const std::string &path, const std::string &bytes) {
    // Null section, key and value flush the profile cache for this file, so later profile reads
    // see the bytes written below.
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

static std::string Trim(const std::string &s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

std::vector<RawSection> ReadRawFile(const std::string &path) {
    std::vector<RawSection> file;
    std::istringstream in(FileBytes(path));
    std::string line;
    while (std::getline(in, line)) {
        // getline splits only at '\n': a CRLF line loses its '\r' here, but lines ended by a lone
        // '\r' stay joined as one line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        line = Trim(line);
        if (line.empty()) continue;
        if (line.front() == '[') {
            size_t end = line.find(']');
            // The name is the text between '[' and the first ']', untrimmed: "[ B ]" gives " B ",
            // and "[D" with no ']' gives "D".
            file.push_back({line.substr(1, end == std::string::npos ? std::string::npos : end - 1), {}});
            continue;
        }
        // Key lines before any header go into a section named "" made for them.
        if (file.empty()) file.push_back({"", {}});
        size_t eq = line.find('=');
        // A line without '=' is a key with an empty value ("k7" gives k7 and ""); ";k8=comment" is
        // kept as the key ";k8".
        if (eq == std::string::npos) file.back().keys.push_back({line, ""});
        else file.back().keys.push_back({Trim(line.substr(0, eq)), Trim(line.substr(eq + 1))});
    }
    return file;
}

const RawSection *FindSection(const std::vector<RawSection> &file, const std::string &name) {
    for (const RawSection &s : file)
        if (lstrcmpiA(s.name.c_str(), name.c_str()) == 0) return &s;
    return nullptr;
}

std::ostream &operator<<(std::ostream &os, const RawKey &k) { return os << k.key << "=" << k.value; }

void SetSampleGraphics() {
    // Each graphic is made only when absent, so repeated SetUp calls keep the first ones.
    if (!g_bmpSampleSmall.GetSafeHandle()) g_bmpSampleSmall.Attach(CreateBitmap(10, 10, 1, 32, nullptr));
    if (!g_bmpSampleLarge.GetSafeHandle()) g_bmpSampleLarge.Attach(CreateBitmap(32, 32, 1, 32, nullptr));
    if (!g_hSampleIcon) g_hSampleIcon = LoadIcon(nullptr, IDI_APPLICATION);
}

void LayoutTest::SetUp() {
    ASSERT_TRUE(PvlTabs_RegisterClasses(GetModuleHandleA(nullptr), nullptr, FALSE));
    SetSampleGraphics();
    // Hidden: destroying a visible top-level window costs time under wine.
    parent = std::make_unique<pvltest::NotifyParent>(500, 400, WS_OVERLAPPEDWINDOW);
    // Both controls take the same place; tabs is saved from and tabs2 read into.
    tabs = CreateWindowExA(0, "PruvelTabControl32", "", WS_CHILD | WS_VISIBLE, 10, 10, 400, 300,
                           parent->hwnd(), reinterpret_cast<HMENU>(1), GetModuleHandleA(nullptr), nullptr);
    tabs2 = CreateWindowExA(0, "PruvelTabControl32", "", WS_CHILD | WS_VISIBLE, 10, 10, 400, 300,
                            parent->hwnd(), reinterpret_cast<HMENU>(2), GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(tabs, nullptr);
    ASSERT_NE(tabs2, nullptr);
}

void LayoutTest::TearDown() {
    if (IsWindow(tabs)) DestroyWindow(tabs);
    if (IsWindow(tabs2)) DestroyWindow(tabs2);
    parent.reset();
}

bool LayoutTest::Save(const std::string &path, const WIZARD_LAYOUT &layout, int cx, int cy) {
    try {
        // A false return only records a failure and still yields true; false comes only from a
        // thrown CUserException, which MFC throws by pointer and Delete frees.
        EXPECT_TRUE(WriteTabFile(path.c_str(), layout, tabs, cx, cy));
        return true;
    } catch (CUserException *e) {
        e->Delete();
        return false;
    }
}

bool LayoutTest::Open(const std::string &path, WIZARD_LAYOUT &layout, HWND hwnd, int *pcx, int *pcy) {
    // Both start at -2, so a reader that sets neither leaves -2 in the outputs; they are written
    // only when no exception came.
    int cx = -2, cy = -2;
    try {
        EXPECT_TRUE(ReadTabFile(path.c_str(), layout, hwnd, cx, cy));
    } catch (CUserException *e) {
        e->Delete();
        return false;
    }
    if (pcx) *pcx = cx;
    if (pcy) *pcy = cy;
    return true;
}

void LayoutTest::ResetTabs(HWND hwnd, int n) {
    PvlTabs_DeleteAllTabs(hwnd);
    for (int i = 0; i < n; i++) {
        char label[16];
        wsprintfA(label, "Tab %d", i);
        PvlTabs_AddTab(hwnd, label);
    }
}

std::string LayoutTest::Label(HWND hwnd, int i) {
    // One more than the reported length leaves room for the terminator; the resize then cuts at
    // the first null.
    std::string s(PvlTabs_GetTabLabelLen(hwnd, i) + 1, '\0');
    PvlTabs_GetTabLabel(hwnd, i, &s[0]);
    s.resize(strlen(s.c_str()));
    return s;
}

std::string LayoutTest::Tip(HWND hwnd, int i) {
    PVLTABS_TAB tab = TabInfo(hwnd, i);
    return tab.lpszToolTip ? tab.lpszToolTip : "(none)";
}

PVLTABS_TAB LayoutTest::TabInfo(HWND hwnd, int i) {
    PVLTABS_TAB tab = {};
    EXPECT_TRUE(PvlTabs_GetTabInfo(hwnd, i, &tab)) << "tab " << i;
    return tab;
}

}  // namespace wizardtest
