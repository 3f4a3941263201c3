// Unsafe input and resource use: bounded text copies, NULL pointers in lParam, the window
// long after destruction, and no GDI objects or memory left behind by trees that come and go.
#include "tree_fixture.h"
#include "tree/pvltree_internal.h"
#include <cstring>
#include <string>

using namespace treetest;

class Mends : public TreeTest {};

TEST_F(Mends, TextCopiesWithoutABufferSizeStopAtTheDocumentedMaximum) {
    const std::string longText(5000, 'q');
    Add(longText.c_str());
    Send(PVLTREEM_SETROWHEADERTEXT, 0, reinterpret_cast<LPARAM>(longText.c_str()));
    for (UINT msg : {PVLTREEM_GETTEXT, PVLTREEM_GETROWHEADERTEXT}) {
        SCOPED_TRACE(msg);
        std::string buf(PVLTREE_MAXTEXT + 64, '#');
        EXPECT_EQ(Send(msg, 0, reinterpret_cast<LPARAM>(&buf[0])), PVLTREE_MAXTEXT - 1);
        EXPECT_EQ(buf[PVLTREE_MAXTEXT - 1], '\0');
        EXPECT_EQ(buf.substr(PVLTREE_MAXTEXT), std::string(64, '#'));
    }
    EXPECT_EQ(Send(PVLTREEM_GETTEXTLEN, 0), 5000);   // the length still tells the whole text
}

TEST_F(Mends, NullPointersInLParamAreRefusedOrIgnored) {
    AddLevels({0, 1});
    struct Case { UINT msg; WPARAM wParam; LRESULT expect; };
    const Case cases[] = {
        {PVLTREEM_GETTEXT, 0, -1},
        {PVLTREEM_GETROWHEADERTEXT, 0, -1},
        {PVLTREEM_GETCOLUMNTITLE, 10, -1},
        {PVLTREEM_GETROWTITLE, 10, -1},
        {PVLTREEM_ITEMFROMPOINT, 0, -1},
        {PVLTREEM_INSERTPOSFROMPOINT, 0, -1},
        {PVLTREEM_GETITEMRECT, 0, 0},
        {PVLTREEM_GETHEADERRECT, static_cast<WPARAM>(-1), 0},
        {PVLTREEM_GETROWHEADERRECT, static_cast<WPARAM>(-1), 0},
        {PVLTREEM_GETROWTITLERECT, 0, 0},
        {PVLTREEM_SETCELL, 0, FALSE},
        {PVLTREEM_GETCELL, 0, FALSE},
        {PVLTREEM_SETROWHEADERCELL, 0, FALSE},
        {PVLTREEM_GETROWHEADERCELL, 0, FALSE},
        {PVLTREEM_SETCOLUMNS, 2, FALSE},
        {PVLTREEM_SETCOLUMNSEX, 2, FALSE},
        {PVLTREEM_GETCOLUMNS, 0, 1},
        {PVLTREEM_GETCOLUMNSEX, 0, 1},
        {PVLTREEM_FINDSTRING, 0, -1},
        {PVLTREEM_FINDSTRINGEXACT, 0, -1},
        {PVLTREEM_SETDELETECALLBACK, 0, TRUE},
        {PVLTREEM_SETPAINTCALLBACK, 0, TRUE},
        {PVLTREEM_SETLEFTPICTURES, 0, TRUE},
        {PVLTREEM_SETPICTURES, 0, TRUE},
        {PVLTREEM_SETCOLUMNTITLE, 0, TRUE},
        {PVLTREEM_SETROWTITLE, 0, TRUE},
        {PVLTREEM_SETTEXT, 0, TRUE},
        {PVLTREEM_SETROWHEADERTEXT, 0, TRUE},
        {PVLTREEM_ADDITEM, 0, 2},
        {PVLTREEM_INSERTITEM, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.msg);
        EXPECT_EQ(Send(c.msg, c.wParam, 0), c.expect);
    }
    int column = 0;
    EXPECT_EQ(Send(PVLTREEM_GETCELLRECT, 0, 0), Send(PVLTREEM_GETCELLRECT, 0, reinterpret_cast<LPARAM>(&column)));
}

namespace {

WNDPROC g_treeProc = nullptr;
LONG_PTR g_longAfterNcDestroy = 0;

LRESULT CALLBACK WatchNcDestroy(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    LRESULT result = CallWindowProcA(g_treeProc, hwnd, msg, wParam, lParam);
    if (msg == WM_NCDESTROY) g_longAfterNcDestroy = GetWindowLongPtrA(hwnd, 0);
    return result;
}

}  // namespace

TEST_F(Mends, AfterNcDestroyWindowLongZeroMarksNoInstance) {
    g_treeProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(tree_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WatchNcDestroy)));
    Add("x");
    DestroyWindow(tree_);
    EXPECT_EQ(g_longAfterNcDestroy, PVLTREE_NOINSTANCE);
}

TEST_F(Mends, TreesThatComeAndGoLeaveNoMemoryBehind) {
    auto fill = [this] {
        Create();
        std::vector<PVLTREE_COLUMNEX> cols(3);
        for (auto &c : cols) {
            c.width = 40;
            c.title = const_cast<char *>("title");
        }
        Send(PVLTREEM_SETCOLUMNSEX, cols.size(), reinterpret_cast<LPARAM>(cols.data()));
        Send(PVLTREEM_SETROWTITLE, 0, reinterpret_cast<LPARAM>("corner"));
        PVLTREE_COLUMN *shortCols = nullptr;
        Send(PVLTREEM_GETCOLUMNS, 0, reinterpret_cast<LPARAM>(&shortCols));
        for (int i = 0; i < 2000; i++) {
            Add("some item text", i % 3);
            Send(PVLTREEM_SETROWHEADERTEXT, i, reinterpret_cast<LPARAM>("row"));
            PVLTREE_CELL cell = {PVLTREE_CELLVERSION, i, 1, RGB(1, 2, 3)};
            Send(PVLTREEM_SETCELL, 0, reinterpret_cast<LPARAM>(&cell));
            PVLTREE_ROWHEADERCELL rh = {PVLTREE_CELLVERSION, i};
            Send(PVLTREEM_SETROWHEADERCELL, 0, reinterpret_cast<LPARAM>(&rh));
        }
        Send(PVLTREEM_SORTCHILDREN, static_cast<WPARAM>(-1), 0);
        Send(PVLTREEM_MOVEITEM, 0, 1500);
        Send(PVLTREEM_COPYITEM, 3, 0);
        Send(PVLTREEM_DELETEITEM, 10);
        DestroyWindow(tree_);
    };
    // Bytes in use on every heap of the process (the C runtime's included).
    auto heapBytes = [] {
        HANDLE heaps[64];
        const DWORD n = GetProcessHeaps(64, heaps);
        long long busy = 0;
        for (DWORD i = 0; i < n && i < 64; i++) {
            PROCESS_HEAP_ENTRY entry = {};
            HeapLock(heaps[i]);
            while (HeapWalk(heaps[i], &entry)) {
                if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) busy += entry.cbData;
            }
            HeapUnlock(heaps[i]);
        }
        return busy;
    };
    fill();
    fill();
    const long long before = heapBytes();
    for (int round = 0; round < 10; round++) fill();
    // One round allocates about a megabyte (texts, cells and records of 2000 items).
    EXPECT_LT(heapBytes() - before, 64 * 1024);
}
