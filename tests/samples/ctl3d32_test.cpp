// Tests of our CTL3D32.DLL: a program imports its functions by ordinal through the import
// library, the DLL exports those ordinals and no names, and every call, repeated or out of
// order, succeeds and changes nothing a dialog shows.
#include <gtest/gtest.h>
#include <windows.h>
#include <string.h>
#include <map>
#include "platform/ctl3d/ctl3d32.h"

namespace {

// What this program's own import table asks of CTL3D32.DLL: ordinal -> the address the loader
// bound it to (an import by name counts as ordinal -1).
std::map<int, FARPROC> ImportedOrdinals() {
    std::map<int, FARPROC> ordinals;
    auto *base = reinterpret_cast<BYTE *>(GetModuleHandleA(nullptr));
    auto *dos = reinterpret_cast<IMAGE_DOS_HEADER *>(base);
    auto *nt = reinterpret_cast<IMAGE_NT_HEADERS *>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY &dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    auto *desc = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR *>(base + dir.VirtualAddress);
    for (; desc->Name; desc++) {
        if (_stricmp(reinterpret_cast<char *>(base + desc->Name), CTL3D_DLLNAME) != 0) continue;
        auto *thunk = reinterpret_cast<IMAGE_THUNK_DATA *>(base + desc->OriginalFirstThunk);
        auto *bound = reinterpret_cast<IMAGE_THUNK_DATA *>(base + desc->FirstThunk);
        for (; thunk->u1.Ordinal; thunk++, bound++) {
            int ordinal = IMAGE_SNAP_BY_ORDINAL(thunk->u1.Ordinal) ? (int)IMAGE_ORDINAL(thunk->u1.Ordinal) : -1;
            ordinals[ordinal] = reinterpret_cast<FARPROC>(bound->u1.Function);
        }
    }
    return ordinals;
}

// Taking the addresses makes the linker pull all four imports into this program.
const void *const kImports[] = {reinterpret_cast<void *>(Ctl3dSubclassDlg), reinterpret_cast<void *>(Ctl3dRegister),
                                reinterpret_cast<void *>(Ctl3dUnregister), reinterpret_cast<void *>(Ctl3dAutoSubclass)};

TEST(Ctl3d32, ImportLibraryImportsByOrdinalOnly) {
    for (const void *p : kImports) ASSERT_NE(p, nullptr);
    std::map<int, FARPROC> imports = ImportedOrdinals();
    ASSERT_EQ(imports.size(), 4u);
    for (int ordinal : {CTL3D_ORDINAL_SUBCLASSDLG, CTL3D_ORDINAL_REGISTER, CTL3D_ORDINAL_UNREGISTER,
                        CTL3D_ORDINAL_AUTOSUBCLASS})
        EXPECT_EQ(imports.count(ordinal), 1u) << ordinal;
}

// The DLL in the program's folder is ours (the tests ask wine to prefer it to its own): its
// ordinals are the ones the program was bound to, and it exports no names.
TEST(Ctl3d32, ExportsTheOrdinalsAndNoNames) {
    HMODULE hLib = GetModuleHandleA(CTL3D_DLLNAME);   // loaded with the program
    ASSERT_NE(hLib, nullptr);
    std::map<int, FARPROC> imports = ImportedOrdinals();
    const struct { int ordinal; const char *name; } rows[] = {
        {CTL3D_ORDINAL_SUBCLASSDLG, "Ctl3dSubclassDlg"},
        {CTL3D_ORDINAL_REGISTER, "Ctl3dRegister"},
        {CTL3D_ORDINAL_UNREGISTER, "Ctl3dUnregister"},
        {CTL3D_ORDINAL_AUTOSUBCLASS, "Ctl3dAutoSubclass"},
    };
    for (const auto &row : rows) {
        FARPROC byOrdinal = GetProcAddress(hLib, MAKEINTRESOURCEA(row.ordinal));
        EXPECT_NE(byOrdinal, nullptr) << row.ordinal;
        EXPECT_EQ(byOrdinal, imports[row.ordinal]) << row.ordinal;
        EXPECT_EQ(GetProcAddress(hLib, row.name), nullptr) << row.name;
    }
    for (int ordinal : {1, 3, 11, 14, 15, 17})
        EXPECT_EQ(GetProcAddress(hLib, MAKEINTRESOURCEA(ordinal)), nullptr) << ordinal;
}

TEST(Ctl3d32, RepeatedAndUnbalancedCallsSucceed) {
    HINSTANCE hInst = GetModuleHandleA(nullptr);
    // Unregistering what was never registered, registering twice, subclassing before and after.
    EXPECT_TRUE(Ctl3dUnregister(hInst));
    for (int i = 0; i < 3; i++) {
        EXPECT_TRUE(Ctl3dRegister(hInst)) << i;
        EXPECT_TRUE(Ctl3dAutoSubclass(hInst)) << i;
    }
    EXPECT_TRUE(Ctl3dRegister(nullptr));
    EXPECT_TRUE(Ctl3dSubclassDlg(nullptr, 0xFFFF));
    for (int i = 0; i < 4; i++) EXPECT_TRUE(Ctl3dUnregister(hInst)) << i;
}

TEST(Ctl3d32, DialogsKeepTheirLookAndBehaviour) {
    HINSTANCE hInst = GetModuleHandleA(nullptr);
    ASSERT_TRUE(Ctl3dRegister(hInst));
    ASSERT_TRUE(Ctl3dAutoSubclass(hInst));
    HWND hwnd = CreateWindowExA(0, "Button", "&Check", WS_POPUP | WS_VISIBLE | BS_AUTOCHECKBOX,
                                10, 10, 120, 30, nullptr, nullptr, hInst, nullptr);
    ASSERT_NE(hwnd, nullptr);
    WNDPROC before = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hwnd, GWLP_WNDPROC));
    EXPECT_TRUE(Ctl3dSubclassDlg(hwnd, 0xFFFF));
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hwnd, GWLP_WNDPROC)), before);
    SendMessageA(hwnd, BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessageA(hwnd, BM_GETCHECK, 0, 0), BST_CHECKED);
    DestroyWindow(hwnd);
    EXPECT_TRUE(Ctl3dUnregister(hInst));
}

TEST(Ctl3d32, LoadsAndUnloadsByNameAgainAndAgain) {
    for (int i = 0; i < 3; i++) {
        HMODULE hLib = LoadLibraryA(CTL3D_DLLNAME);
        ASSERT_NE(hLib, nullptr) << i;
        typedef BOOL(WINAPI * INSTANCEPROC)(HINSTANCE);
        auto reg = reinterpret_cast<INSTANCEPROC>(
            reinterpret_cast<void *>(GetProcAddress(hLib, MAKEINTRESOURCEA(CTL3D_ORDINAL_REGISTER))));
        ASSERT_NE(reg, nullptr);
        EXPECT_TRUE(reg(GetModuleHandleA(nullptr)));
        EXPECT_TRUE(FreeLibrary(hLib));
    }
}

}  // namespace
