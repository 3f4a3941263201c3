// gencode.cpp - the code generator test's tool, run under Wine by gencode_test.sh:
//   gencode gen <folder>    generates the C, C++/MFC and C++/OWL texts of every test layout,
//                           writes what each sample control shows (<case>.expected) and splices
//                           the generated blocks into host programs (<case>_c.c, <case>_c.rc,
//                           <case>_mfc.cpp) at the places the generated comments name;
//   gencode run <exe> <report> [any]  runs one built host program on this program's desktop
//                           and waits for it (it writes <report>); with "any" its exit code
//                           does not count;
//   gencode hold            keeps this program's desktop open until its input ends, saying
//                           "desktop ready" once the desktop's own process shows it.
#include "gencase.h"
#include "report.h"
#include "tests/support/startprocess.h"
#include <stdio.h>
#include <string.h>
#include <string>
#include <vector>
#include <map>

const WIZARD_LAYOUT* EdViewLayout() { return NULL; }
HWND EdViewSampleTabs() { return NULL; }

typedef std::map<std::string, std::string> Sections;

static std::vector<std::string> SplitLines(const CString& text) {
    std::vector<std::string> lines;
    std::string s = (LPCSTR)text, line;
    size_t pos = 0;
    while (pos < s.size()) {
        size_t end = s.find("\r\n", pos);
        if (end == std::string::npos)
            end = s.size();
        lines.push_back(s.substr(pos, end - pos));
        pos = end + 2;
    }
    return lines;
}

static std::vector<std::string> SplitNewlines(const std::string& s) {
    std::vector<std::string> lines;
    for (size_t pos = 0, end; pos < s.size(); pos = end + 1) {
        end = s.find('\n', pos);
        if (end == std::string::npos)
            end = s.size();
        lines.push_back(s.substr(pos, end - pos));
    }
    return lines;
}

static bool StartsWith(const std::string& s, const char* prefix) {
    return s.compare(0, strlen(prefix), prefix) == 0;
}

// Cuts a generated text into the pieces a program takes at different places. A piece starts
// at the comment that says where its code goes.
static Sections SplitSections(const CString& text, const char* const (*markers)[2], int nMarkers,
                              unsigned long* pStyle) {
    Sections sections;
    std::vector<std::string> lines = SplitLines(text);
    std::string current = "banner";
    for (size_t i = 0; i < lines.size(); i++) {
        const std::string& line = lines[i];
        for (int m = 0; m < nMarkers; m++) {
            if (StartsWith(line, markers[m][0])) {
                current = markers[m][1];
                break;
            }
        }
        // The registration notes are told apart by their second line.
        if (StartsWith(line, "    /* The following calls to PvlTabs/DLL must be made during") && i + 1 < lines.size())
            current = lines[i + 1].find("initialization") != std::string::npos ? "register" : "unregister";
        if (StartsWith(line, "    The recommended window style value is ")) {
            *pStyle = strtoul(line.c_str() + strlen("    The recommended window style value is "), NULL, 16);
            continue;   // prose, not code
        }
        std::string target = current;
        // The control's handle variable lives at file scope beside the creation code.
        if (current == "create" && StartsWith(line, "    HWND "))
            target = "file";
        sections[target] += line + "\n";
    }
    return sections;
}

static void WriteFile(const std::string& path, const std::string& text) {
    FILE* f = fopen(path.c_str(), "wb");
    if (f == NULL) {
        fprintf(stderr, "cannot write %s\n", path.c_str());
        exit(2);
    }
    fwrite(text.data(), 1, text.size(), f);
    fclose(f);
}

static std::string Replace(std::string s, const std::string& from, const std::string& to) {
    size_t pos = s.find(from);
    if (pos == std::string::npos) {
        fprintf(stderr, "host template lacks %s\n", from.c_str());
        exit(2);
    }
    return s.replace(pos, from.size(), to);
}

/* ---- The C host ---- */

static const char* const C_MARKERS[][2] = {
    { "#if !defined(TEXT)", "top" },
    { "/* The tab control is part of a dialog and is defined", "styles" },
    { "    /* The following resource ID is used", "file" },
    { "/* The tab control is part of a window and is created dynamically", "create" },
    { "/* This sample code shows how to define needed bitmap", "file" },
    { "/* This sample code shows how to define a font handle", "file" },
    { "/* This sample code can be used to create the font", "font" },
    { "/* The following constants define the tab control", "file" },
    { "/*- Initialize Tab Control", "init" },
    { "/* This sample code can be used for cleanup", "cleanup" },
    { "/* This is sample code that responds to the tab switching", "command" },
    { "/* This sample code page callback routine", "callback1" },
    { "/* This second form of the callback routine", "callback2" },
    { "/* Use the following sample code as the framework", "file" },
    { "/* Add the following sample code at the end", "forward" },
};

static const char C_HOST[] =
    "/* A program made of the generated C code: the tab control's parent is a @PARENT@. */\n"
    "#define OEMRESOURCE\n"
    "#include <windows.h>\n"
    "#include <stdlib.h>\n"
    "@top@\n"
    "#include \"report.h\"\n"
    "#include \"hostsays.h\"\n"
    "#ifndef IDC_TAB\n"
    "#define IDC_TAB 101\n"
    "#endif\n"
    "#define IDD_HOST 1000\n"
    "#define IDD_your_dialog_ID 1001\n"
    "#define your_bitmap_ID OBM_CHECK\n"
    "#define your_icon_ID 32512\n"
    "HINSTANCE app_instance, g_hInst, hinst;\n"
    "int x = 8, y = 8, cx = 420, cy = 300;\n"
    "HWND hwnd_your_frame;\n"
    "static const char* report_path;\n"
    "INT_PTR CALLBACK Page_yourDialogProc(HWND hwndDlg, UINT msg, WPARAM wParam, LPARAM lParam);\n"
    "@file@\n"
    "@callback1@\n"
    "#define Page_Callback Page_Callback2\n"
    "@callback2@\n"
    "#undef Page_Callback\n"
    "static void CreateTabControl(HWND hwndParent) {\n"
    "    (void)hwndParent;\n"
    "@create@\n"
    "}\n"
    "static void CreateTabFont(HWND hwndParent) {\n"
    "    (void)hwndParent;\n"
    "@font@\n"
    "}\n"
    "static BOOL InitTabs(HWND hwndParent) {\n"
    "@init@\n"
    "    return TRUE;\n"
    "}\n"
    "static void Cleanup(HWND hwndParent) {\n"
    "@cleanup@\n"
    "}\n"
    "static void Report(HWND hwndParent) {\n"
    "    FILE* f = fopen(report_path, \"w\");\n"
    "    if (f != NULL) {\n"
    "        ReportTabControl(f, GetDlgItem(hwndParent, IDC_TAB), HOST_FONT);\n"
    "        fclose(f);\n"
    "    } else {\n"
    "        HostSays(\"cannot write the report to \\\"%s\\\": %s\", report_path, strerror(errno));\n"
    "    }\n"
    "}\n"
    "@PROC@\n"
    "int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrev, LPSTR lpCmdLine, int nShow) {\n"
    "    MSG msg;\n"
    "    (void)hPrev; (void)nShow;\n"
    "    app_instance = g_hInst = hInstance;\n"
    "    report_path = lpCmdLine;\n"
    "@register@\n"
    "@MAIN@\n"
    "@unregister@\n"
    "    (void)msg;\n"
    "    return 0;\n"
    "}\n";

// A window procedure: the generated WM_COMMAND and WM_CLOSE handling, the generated
// forwarding at the end. With a dialog resource the window is a dialog of the window's class.
static const char C_WINDOW_PROC[] =
    "#ifndef HOST_TABBED_DIALOG\n"
    "INT_PTR CALLBACK Page_yourDialogProc(HWND hwndDlg, UINT msg, WPARAM wParam, LPARAM lParam) {\n"
    "    (void)hwndDlg; (void)msg; (void)wParam; (void)lParam;\n"
    "    return FALSE;\n"
    "}\n"
    "#endif\n"
    "/* The dialog manager sends WM_INITDIALOG only to a dialog that has a dialog procedure. */\n"
    "static INT_PTR CALLBACK HostNoDlgProc(HWND hwndDlg, UINT msg, WPARAM wParam, LPARAM lParam) {\n"
    "    (void)hwndDlg; (void)msg; (void)wParam; (void)lParam;\n"
    "    return FALSE;\n"
    "}\n"
    "static LRESULT CALLBACK HostWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {\n"
    "    HWND hwndParent = hwnd;\n"
    "    switch (msg) {\n"
    "    case HOST_INIT_MESSAGE:\n"
    "        CreateTabControl(hwnd);\n"
    "        CreateTabFont(hwnd);\n"
    "        InitTabs(hwnd);\n"
    "        Report(hwnd);\n"
    "        PostMessage(hwnd, WM_CLOSE, 0, 0);\n"
    "        return 0;\n"
    "    case WM_DESTROY:\n"
    "        Cleanup(hwnd);\n"
    "        PostQuitMessage(0);\n"
    "        return 0;\n"
    "@command@\n"
    "    }\n"
    "@forward@\n"
    "    return HOST_DEFPROC(hwnd, msg, wParam, lParam);\n"
    "}\n";

static const char C_WINDOW_MAIN[] =
    "    {\n"
    "        WNDCLASS wc;\n"
    "        memset(&wc, 0, sizeof wc);\n"
    "        wc.lpfnWndProc = HostWndProc;\n"
    "        wc.cbWndExtra = DLGWINDOWEXTRA;\n"
    "        wc.hInstance = hInstance;\n"
    "        wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);\n"
    "        wc.lpszClassName = \"HostWindow\";\n"
    "        RegisterClass(&wc);\n"
    "    }\n"
    "    hwnd_your_frame = NULL;\n"
    "#ifdef HOST_DIALOG_RESOURCE\n"
    "    if (CreateDialog(hInstance, MAKEINTRESOURCE(IDD_HOST), NULL, HostNoDlgProc) == NULL) {\n"
    "#else\n"
    "    if (CreateWindow(\"HostWindow\", \"Host\", WS_OVERLAPPEDWINDOW, 0, 0, 500, 400, NULL, NULL, hInstance, NULL) == NULL) {\n"
    "#endif\n"
    "        HostSays(\"the host window could not be made: error %lu\", (unsigned long)GetLastError());\n"
    "        return 1;\n"
    "    }\n"
    "    while (GetMessage(&msg, NULL, 0, 0)) {\n"
    "        TranslateMessage(&msg);\n"
    "        DispatchMessage(&msg);\n"
    "    }\n";

// A dialog procedure of a modal tabbed dialog; the generated Cancel handling ends it.
static const char C_DIALOG_PROC[] =
    "static INT_PTR CALLBACK HostDlgProc(HWND hwndDlg, UINT msg, WPARAM wParam, LPARAM lParam) {\n"
    "    HWND hwndParent = hwndDlg;\n"
    "    switch (msg) {\n"
    "    case WM_INITDIALOG: {\n"
    "        BOOL result;\n"
    "        CreateTabControl(hwndDlg);\n"
    "        CreateTabFont(hwndDlg);\n"
    "        result = InitTabs(hwndDlg);\n"
    "        Report(hwndDlg);\n"
    "        PostMessage(hwndDlg, WM_COMMAND, IDCANCEL, 0);\n"
    "        return result;\n"
    "    }\n"
    "    case WM_DESTROY:\n"
    "        Cleanup(hwndDlg);\n"
    "        return FALSE;\n"
    "@command@\n"
    "    }\n"
    "@forward@\n"
    "    return FALSE;\n"
    "}\n";

static const char C_DIALOG_MAIN[] =
    "    hwnd_your_frame = NULL;\n"
    "    if (DialogBox(hInstance, MAKEINTRESOURCE(IDD_HOST), NULL, HostDlgProc) == -1) {\n"
    "        HostSays(\"the host dialog could not be made: error %lu\", (unsigned long)GetLastError());\n"
    "        return 1;\n"
    "    }\n";

static std::string MakeCHost(const GenCase& c, const CString& text, BOOL fDefaultFont, std::string* pRc) {
    unsigned long style = 0;
    Sections s = SplitSections(text, C_MARKERS, (int)(sizeof C_MARKERS / sizeof C_MARKERS[0]), &style);
    std::string host = C_HOST;
    host = Replace(host, "@PARENT@", c.fTabbedDialog ? "modal dialog" : "window");
    host = Replace(host, "@PROC@", c.fTabbedDialog ? C_DIALOG_PROC : C_WINDOW_PROC);
    host = Replace(host, "@MAIN@", c.fTabbedDialog ? C_DIALOG_MAIN : C_WINDOW_MAIN);
    const char* names[] = { "top", "file", "callback1", "callback2", "create", "font", "init", "cleanup",
                            "register", "unregister", "command", "forward" };
    for (size_t i = 0; i < sizeof names / sizeof names[0]; i++)
        host = Replace(host, std::string("@") + names[i] + "@", s[names[i]]);
    std::string defines;
    defines += std::string("#define HOST_FONT ") + (fDefaultFont ? "0" : "1") + "\n";
    if (c.fTabbedDialog)
        defines += "#define HOST_TABBED_DIALOG 1\n";
    if (c.fDialogResource)
        defines += "#define HOST_DIALOG_RESOURCE 1\n#define HOST_INIT_MESSAGE WM_INITDIALOG\n#define HOST_DEFPROC DefDlgProc\n";
    else
        defines += "#define HOST_INIT_MESSAGE WM_CREATE\n#define HOST_DEFPROC DefWindowProc\n";
    host = defines + host;

    char rc[1024];
    char control[256] = "";
    if (c.fDialogResource)
        snprintf(control, sizeof control, "    CONTROL \"\", 101, \"PruvelTabControl32\", 0x%08lx, 4, 4, 240, 160\n", style);
    snprintf(rc, sizeof rc,
             "#include <windows.h>\n"
             "#include \"pvltabs.rc\"\n"
             "1000 DIALOG 0, 0, 260, 190\n"
             "STYLE WS_POPUP | WS_CAPTION | WS_SYSMENU\n"
             "%s"
             "CAPTION \"Host\"\n"
             "FONT 8, \"MS Sans Serif\"\n"
             "BEGIN\n"
             "%s"
             "END\n",
             c.fTabbedDialog ? "" : "CLASS \"HostWindow\"\n", control);
    *pRc = rc;
    return host;
}


/* ---- The MFC host ---- */

static const char* const MFC_MARKERS[][2] = {
    { "#if !defined(_T)", "top" },
    { "    /* The following include file should be included ONCE", "once" },
    { "/* The tab control is part of a dialog and is defined", "styles" },
    { "/* The tab control is part of a window and is created dynamically", "create" },
    { "/* The following definitions should be placed", "members" },
    { "/* The following constants define the tab control", "file" },
    { "/* This sample code can be used to initialize", "init" },
    { "/* This sample code can be used for cleanup", "cleanup" },
    { "/* The tab control parent window also has to respond", "events" },
    // A page class is a pattern to fill in ("Create(...."), not code to compile.
    { "/* Page Implementation", "page" },
};

static const char MFC_HOST[] =
    "// A program made of the generated C++/MFC code: the tab control's parent is a modal dialog.\n"
    "#define OEMRESOURCE\n"
    "#include <afxwin.h>\n"
    "@top@\n"
    "@once@\n"
    "#include \"report.h\"\n"
    "#include \"hostsays.h\"\n"
    "#define IDD_HOST 1000\n"
    "#define your_bitmap_ID 2000\n"
    "#define your_icon_ID 2001\n"
    "int x = 8, y = 8, cx = 420, cy = 300;\n"
    "@file@\n"
    "#ifndef IDC_TAB\n"
    "#define IDC_TAB 101\n"
    "#endif\n"
    "@CLASSHEAD@\n"
    "{\n"
    "public:\n"
    "    CHost() : @BASE@(IDD_HOST) {\n"
    "@ctor@\n"
    "    }\n"
    "@members@\n"
    "    CStatic a_frame_window;\n"
    "protected:\n"
    "    virtual BOOL OnInitDialog();\n"
    "    afx_msg void OnDestroy();\n"
    "@eventsdecl@\n"
    "    DECLARE_MESSAGE_MAP()\n"
    "};\n"
    "BEGIN_MESSAGE_MAP(CHost, @BASE@)\n"
    "    ON_WM_DESTROY()\n"
    "@eventsmap@\n"
    "END_MESSAGE_MAP()\n"
    "BOOL CHost::OnInitDialog() {\n"
    "    @BASE@::OnInitDialog();\n"
    "    {\n"
    "        RECT rcFrame = { 8, 8, 400, 280 };\n"
    "        a_frame_window.Create(_T(\"\"), WS_CHILD, rcFrame, this, 1200);\n"
    "    }\n"
    "@create@\n"
    "@init@\n"
    "    if (__argc < 2) {\n"
    "        HostSays(\"no report named on the command line \\\"%s\\\"\", GetCommandLineA());\n"
    "    } else {\n"
    "        FILE* f = fopen(__argv[1], \"w\");\n"
    "        if (f != NULL) {\n"
    "            ReportTabControl(f, ::GetDlgItem(m_hWnd, IDC_TAB), HOST_FONT);\n"
    "            fclose(f);\n"
    "        } else {\n"
    "            HostSays(\"cannot write the report to \\\"%s\\\": %s\", __argv[1], strerror(errno));\n"
    "        }\n"
    "    }\n"
    "    PostMessage(WM_COMMAND, IDCANCEL, 0);\n"
    "    return TRUE;\n"
    "}\n"
    "void CHost::OnDestroy() {\n"
    "@cleanup@\n"
    "    @BASE@::OnDestroy();\n"
    "}\n"
    "@eventsdefs@\n"
    "class CHostApp : public CWinApp {\n"
    "public:\n"
    "    virtual BOOL InitInstance() {\n"
    "@register@\n"
    "        {\n"
    "            CHost dlg;\n"
    "            m_pMainWnd = &dlg;\n"
    "            if (dlg.DoModal() == -1)\n"
    "                HostSays(\"the host dialog could not be made: error %lu\", (unsigned long)GetLastError());\n"
    "            m_pMainWnd = NULL;\n"
    "        }\n"
    "@unregister@\n"
    "        return FALSE;\n"
    "    }\n"
    "};\n"
    "CHostApp theApp;\n";

static std::string MakeMFCHost(const GenCase& c, const WIZARD_LAYOUT& layout, const CString& text, BOOL fDefaultFont) {
    unsigned long style = 0;
    Sections raw = SplitSections(text, MFC_MARKERS, (int)(sizeof MFC_MARKERS / sizeof MFC_MARKERS[0]), &style);
    Sections s = raw;
    s["members"] = s["ctor"] = s["eventsdecl"] = s["eventsmap"] = s["eventsdefs"] = "";
    std::string classHead = std::string("class CHost : public ") + (LPCSTR)layout.SheetClass;
    for (const std::string& l : SplitNewlines(raw["members"])) {
        if (StartsWith(l, "class "))
            classHead = l;
        else if (StartsWith(l, "#define"))
            s["file"] += l + "\n";
        else if (l.find("LoadBitmap(") != std::string::npos || l.find("LoadIcon(") != std::string::npos)
            s["ctor"] += l + "\n";
        else
            s["members"] += l + "\n";
    }
    for (const std::string& l : SplitNewlines(raw["events"])) {
        if (StartsWith(l, "    afx_msg"))
            s["eventsdecl"] += l + "\n";
        else if (StartsWith(l, "    ON_"))
            s["eventsmap"] += l + "\n";
        else
            s["eventsdefs"] += l + "\n";
    }
    std::string host = MFC_HOST;
    host = Replace(host, "@CLASSHEAD@", classHead);
    const char* base = c.fTabbedDialog ? (LPCSTR)layout.SheetClass : (LPCSTR)layout.SheetBaseClass;
    while (host.find("@BASE@") != std::string::npos)
        host = Replace(host, "@BASE@", base);
    const char* names[] = { "top", "once", "file", "ctor", "members", "eventsdecl", "eventsmap", "create", "init",
                            "cleanup", "eventsdefs", "register", "unregister" };
    for (size_t i = 0; i < sizeof names / sizeof names[0]; i++)
        host = Replace(host, std::string("@") + names[i] + "@", s[names[i]]);
    return std::string("#define HOST_FONT ") + (fDefaultFont ? "0" : "1") + "\n" + host;
}

static int Generate(const char* folder) {
    for (int i = 0; i < g_nGenCases; i++) {
        const GenCase& c = g_genCases[i];
        WIZARD_LAYOUT layout;
        MakeCaseLayout(c, layout);
        HWND hwndSample = CreateCaseSample(c, layout);
        std::string base = std::string(folder) + "/" + c.name;

        CString textC, textMFC, textOWL;
        CCEdView* pC = new CCEdView;
        CMFCEdView* pMFC = new CMFCEdView;
        COWLEdView* pOWL = new COWLEdView;
        if (!pC->GenerateText(layout, hwndSample, textC) || !pMFC->GenerateText(layout, hwndSample, textMFC) ||
            !pOWL->GenerateText(layout, hwndSample, textOWL))
            return 1;
        delete pC;
        delete pMFC;
        delete pOWL;
        WriteFile(base + ".c.txt", (LPCSTR)textC);
        WriteFile(base + ".mfc.txt", (LPCSTR)textMFC);
        WriteFile(base + ".owl.txt", (LPCSTR)textOWL);

        BOOL fDefaultFont = IsDefaultCaseFont(layout);
        FILE* f = fopen((base + ".expected").c_str(), "w");
        ReportTabControl(f, hwndSample, !fDefaultFont);
        fclose(f);

        std::string rc;
        WriteFile(base + "_c.c", MakeCHost(c, textC, fDefaultFont, &rc));
        WriteFile(base + "_c.rc", rc);
        WriteFile(base + "_mfc.cpp", MakeMFCHost(c, layout, textMFC, fDefaultFont));
        // The MFC dialog is of the system's dialog class.
        size_t cls = rc.find("CLASS \"HostWindow\"\n");
        if (cls != std::string::npos)
            rc.erase(cls, strlen("CLASS \"HostWindow\"\n"));
        // The framework loads bitmaps and icons from the program's own resources.
        rc += "2000 BITMAP \"res/pvlscrollh.bmp\"\n2001 ICON \"wizard/res/sample.ico\"\n";
        WriteFile(base + "_mfc.rc", rc);
        DestroyCaseSample(hwndSample);
    }
    return 0;
}

// A host program ends within a second or two; the bound only stops one that hangs, and is far
// above what the slowest start on a busy machine takes.
static const DWORD RUN_BOUND_MS = 180000;

static std::string WindowLine(HWND hwnd) {
    char cls[256] = "", text[4096] = "";
    GetClassName(hwnd, cls, sizeof cls);
    GetWindowText(hwnd, text, sizeof text);
    char line[4600];
    snprintf(line, sizeof line, "class \"%s\" id %d %s text \"%s\"", cls, GetDlgCtrlID(hwnd),
             IsWindowVisible(hwnd) ? "visible" : "hidden", text);
    return line;
}

static BOOL CALLBACK PrintChild(HWND hwnd, LPARAM) {
    fprintf(stderr, "    child %s\n", WindowLine(hwnd).c_str());
    return TRUE;
}

// What a program that did not end shows: its top-level windows and their children (a message
// box's text is its static control's, printed whole).
static BOOL CALLBACK PrintProcessWindow(HWND hwnd, LPARAM lParam) {
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid != (DWORD)lParam)
        return TRUE;
    fprintf(stderr, "  window %s\n", WindowLine(hwnd).c_str());
    EnumChildWindows(hwnd, PrintChild, 0);
    return TRUE;
}

// The program writes to this program's own output: what a host says about a missing report
// shows in the test's output.
static HANDLE InheritableStdHandle(DWORD which) {
    HANDLE h = GetStdHandle(which), dup = NULL;
    if (h == NULL || h == INVALID_HANDLE_VALUE ||
        !DuplicateHandle(GetCurrentProcess(), h, GetCurrentProcess(), &dup, 0, TRUE, DUPLICATE_SAME_ACCESS))
        return NULL;
    return dup;
}

// 0 when the program ended with exit code 0 (or with any code, fAnyCode) and wrote its report,
// 2 when it could not start, 3 when it was still running at the bound, 4 when it ended without
// a report, else its exit code.
static int Run(const char* exe, const char* report, bool fAnyCode) {
    char cmd[2 * MAX_PATH + 8];
    snprintf(cmd, sizeof cmd, "\"%s\" %s", exe, report);
    STARTUPINFO si;
    PROCESS_INFORMATION pi;
    memset(&si, 0, sizeof si);
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = InheritableStdHandle(STD_INPUT_HANDLE);
    si.hStdOutput = InheritableStdHandle(STD_OUTPUT_HANDLE);
    si.hStdError = InheritableStdHandle(STD_ERROR_HANDLE);
    DeleteFile(report);
    const DWORD start = GetTickCount();
    std::string why;
    const bool started = pvltest::StartProcess(cmd, NULL, &si, TRUE, &pi, &why, [&](DWORD error) {
        fprintf(stderr, "cannot start %s: error %lu\n", exe, error);
    });
    if (!started)
        fprintf(stderr, "%s\n", why.c_str());
    for (HANDLE h : { si.hStdInput, si.hStdOutput, si.hStdError }) {
        if (h != NULL)
            CloseHandle(h);
    }
    if (!started)
        return 2;
    DWORD wait = WaitForSingleObject(pi.hProcess, RUN_BOUND_MS);
    DWORD code = 1;
    if (wait != WAIT_OBJECT_0) {
        fprintf(stderr, "%s did not end within %lu s; its windows:\n", exe, RUN_BOUND_MS / 1000);
        EnumWindows(PrintProcessWindow, (LPARAM)pi.dwProcessId);
        TerminateProcess(pi.hProcess, 3);
    } else {
        GetExitCodeProcess(pi.hProcess, &code);
    }
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    if (wait != WAIT_OBJECT_0)
        return 3;
    if (GetFileAttributes(report) == INVALID_FILE_ATTRIBUTES) {
        fprintf(stderr, "%s ended after %lu ms with exit code %lu (0x%08lx) and wrote no report\n", exe,
                GetTickCount() - start, code, code);
        return 4;
    }
    return fAnyCode ? 0 : (int)code;
}

// A desktop comes within seconds even on a busy machine: past this bound it is not coming, and
// the test lets this holder go and starts another.
static const DWORD HOLD_BOUND_MS = 60000;

// Wine closes a desktop a moment after the last program on it ends, and the next program to
// start there starts the desktop's process again; on a busy machine that can take longer than
// the program is willing to wait, and the program is then left unable to make windows. The
// test holds the desktop open from before the first program to after the last.
static int Hold() {
    const DWORD start = GetTickCount();
    DWORD pid = 0;
    for (;;) {
        GetWindowThreadProcessId(GetDesktopWindow(), &pid);
        if (pid != 0 && pid != GetCurrentProcessId()) {
            printf("desktop ready after %lu ms\n", GetTickCount() - start);
            break;
        }
        if (GetTickCount() - start > HOLD_BOUND_MS) {
            printf("the desktop's process did not show the desktop within %lu s\n", HOLD_BOUND_MS / 1000);
            break;
        }
        Sleep(50);
    }
    fflush(stdout);
    char buf[256];
    DWORD got;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), buf, sizeof buf, &got, NULL) && got != 0) {
    }
    return 0;
}

static int WriteVerdict(const std::string& path, int verdict) {
    WriteFile(path, std::to_string(verdict) + "\n");
    return verdict;
}

int main(int argc, char** argv) {
    if (argc >= 2 && strcmp(argv[1], "hold") == 0)
        return Hold();
    // The verdicts of gen and run are also written to a file (<folder>\gen.end, <report>.end),
    // read by the script: Wine kills a process that has told its server it ended and is still
    // there a moment later, which a busy machine can make of a process ending well, so the exit
    // code seen outside can be a kill.
    if (argc >= 3 && strcmp(argv[1], "gen") == 0)
        return WriteVerdict(std::string(argv[2]) + "\\gen.end", Generate(argv[2]));
    if (argc >= 4 && strcmp(argv[1], "run") == 0)
        return WriteVerdict(std::string(argv[3]) + ".end", Run(argv[2], argv[3], argc >= 5 && strcmp(argv[4], "any") == 0));
    fprintf(stderr, "usage: gencode gen <folder> | gencode run <exe> <report> [any] | gencode hold\n");
    return 2;
}
