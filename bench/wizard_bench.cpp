// pvlwizard's layout files against the 100-millisecond mark: the real program (its application
// object, frame, Sample dialog and document) opens and saves a layout of 128 tabs with labels of
// 39 characters and tooltips of 79, and applies the layout to the sample control. Each work is
// timed as the median of several rounds and printed in milliseconds.
// A program run by hand, not a test: timings depend on the machine and what else runs on it.
//   wizard_bench
#include "bench/benchtime.h"

#include <afxwin.h>
#include <cstdio>
#include <string>
#include <vector>

#include "wizard/sampletabs.h"
#include "wizard/wizardapp.h"
#include "wizard/wizarddoc.h"

namespace {

constexpr int kTabs = 128;
constexpr int kRounds = 9;
constexpr double kLimit = 100.0;
// Long texts, as a real layout may have them: a label of 39 characters, a tooltip of 79.
constexpr size_t kLabelLength = 39;
constexpr size_t kTipLength = 79;

std::string Padded(std::string text, size_t length) {
    while (text.size() < length) text += text.size() % 2 ? '.' : ' ';
    text.resize(length);
    return text;
}

void Report(const char* work, const std::vector<double>& times) {
    const double median = bench::Median(times);
    std::printf("%-34s %8.2f ms  %s\n", work, median, median < kLimit ? "(under 100 ms)" : "(OVER 100 ms)");
}

}  // namespace

int main() {
    AfxWinInit(::GetModuleHandle(NULL), NULL, (LPTSTR) "", SW_SHOW);
    if (!theApp.InitInstance() || g_pWizardDoc == NULL || theApp.m_pSampleTabs == NULL) {
        std::printf("pvlwizard did not start\n");
        return 1;
    }
    CSampleTabs* pTabs = theApp.m_pSampleTabs;
    PvlTabs_DeleteAllTabs(pTabs->m_hWnd);
    for (int i = 0; i < kTabs; i++) {
        std::string label = Padded("Tab &number " + std::to_string(i + 1) + ", a long label", kLabelLength);
        std::string tip = Padded("The \"tooltip\" of tab " + std::to_string(i + 1) + ", which goes on", kTipLength);
        int index = pTabs->AddTab(label.c_str());
        pTabs->SetToolTip(index, tip.c_str());
    }
    g_pWizardDoc->m_layout.nRows = 16;

    char dir[MAX_PATH];
    ::GetTempPathA(sizeof dir, dir);
    std::string path = std::string(dir) + "wizard_bench.tab";

    std::vector<double> save, open, apply;
    for (int round = 0; round < kRounds; round++) {
        save.push_back(bench::Time([&] { g_pWizardDoc->OnSaveDocument(path.c_str()); }));
        open.push_back(bench::Time([&] { g_pWizardDoc->OnOpenDocument(path.c_str()); }));
        apply.push_back(bench::Time([&] {
            pTabs->ApplyDocument();
            ::UpdateWindow(pTabs->m_hWnd);
        }));
    }
    std::printf("pvlwizard, a layout of %d tabs (%d in the sample after opening)\n", kTabs,
                (int)PvlTabs_GetTabCount(pTabs->m_hWnd));
    Report("save (OnSaveDocument)", save);
    Report("open (OnOpenDocument)", open);
    Report("apply to the sample and paint", apply);

    ::DeleteFileA(path.c_str());
    if (AfxGetMainWnd() != NULL) AfxGetMainWnd()->DestroyWindow();
    theApp.ExitInstance();
    return 0;
}
