// Shared pieces of the wizard tests: a thread hook that answers message boxes and records what
// they said, a scratch folder, a raw reader of profile files (sections and key lines as they
// stand in the file) and a fixture with a live tab control and the sample graphics.
#pragma once

#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/pvltest.h"
#include "wizard/layoutfile.h"
#include "wizard/samplegraphics.h"

namespace wizardtest {

struct ShownBox {
    std::string text;
    bool stopIcon = false;
};

// What the program asked AfxMessageBox for: text, box type and help context, in order.
struct Prompt {
    std::string text;
    UINT nType;
    UINT nIDHelp;
};
std::vector<Prompt> &Prompts();

// While it lives, every message box the thread opens is read (its message text and whether it
// shows the stop icon) and closed with OK, so that the code under test goes on at once. It
// clears the noted prompts when it starts.
class MessageBoxAnswerer {
public:
    MessageBoxAnswerer();
    ~MessageBoxAnswerer();
    MessageBoxAnswerer(const MessageBoxAnswerer &) = delete;
    MessageBoxAnswerer &operator=(const MessageBoxAnswerer &) = delete;

    std::vector<ShownBox> boxes;
    void Clear() {
        boxes.clear();
        Prompts().clear();
    }

private:
    static LRESULT CALLBACK CbtProc(int nCode, WPARAM wParam, LPARAM lParam);
    HHOOK hook_ = nullptr;
};

// A fresh folder under the temporary folder, removed with what it holds at the end.
using ScratchFolder = pvltest::ScratchFolder;

// One "key=value" line of a profile file, as it stands.
struct RawKey {
    std::string key;
    std::string value;
    bool operator==(const RawKey &o) const { return key == o.key && value == o.value; }
};
struct RawSection {
    std::string name;
    std::vector<RawKey> keys;
};
std::vector<RawSection> ReadRawFile(const std::string &path);
const RawSection *FindSection(const std::vector<RawSection> &file, const std::string &name);
std::string FileBytes(const std::string &path);
bool FileExists(const std::string &path);
// Replaces the file's content with these bytes and flushes the profile cache for it.
void WriteFileBytes(const std::string &path, const std::string &bytes);

std::ostream &operator<<(std::ostream &os, const RawKey &k);

// Sets the sample graphics once for the program: a 10 x 10 and a 32 x 32 bitmap and a system icon.
void SetSampleGraphics();

class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Saves through the writer, which replaces any file of that name. Returns false when the
    // writer threw a user exception.
    bool Save(const std::string &path, const WIZARD_LAYOUT &layout, int cx = -1, int cy = -1);
    // Reads into the given record and control; false when the reader threw a user exception.
    bool Open(const std::string &path, WIZARD_LAYOUT &layout, HWND hwnd, int *pcx = nullptr, int *pcy = nullptr);
    bool Open(const std::string &path, WIZARD_LAYOUT &layout) { return Open(path, layout, tabs2); }

    void ResetTabs(HWND hwnd, int n);   // n tabs "Tab 0" ...
    std::string Label(HWND hwnd, int i);
    std::string Tip(HWND hwnd, int i);   // "(none)" for a tab without tooltip
    PVLTABS_TAB TabInfo(HWND hwnd, int i);

    std::unique_ptr<pvltest::NotifyParent> parent;
    HWND tabs = nullptr;    // what is saved
    HWND tabs2 = nullptr;   // what is read into
    ScratchFolder folder;
    MessageBoxAnswerer answerer;
};

}  // namespace wizardtest
