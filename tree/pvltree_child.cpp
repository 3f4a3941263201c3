// In-place child windows: the requests to the parent to accept or cancel the child a tree
// holds, and the two thread hooks that turn a press outside the tree, TAB, ALT and Esc into
// those requests. The tree never creates a child window itself: the application does, over
// the rectangle PVLTREEM_GETCELLRECT gives, and destroys it when the tree asks.
#include "tree/pvltree_internal.h"

namespace {

HWND ChildOf(HWND tree) { return GetWindow(tree, GW_CHILD); }

// The requests go only from a tree with the notify style, a parent and a child window.
bool CanRequest(HWND tree, HWND *parent, HWND *child) {
    if (!(GetWindowLongA(tree, GWL_STYLE) & PVLTREES_NOTIFY)) return false;
    *parent = GetParent(tree);
    *child = ChildOf(tree);
    return *parent && *child;
}

void SendRequest(HWND tree, HWND parent, int code) {
    SendMessageA(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(tree), code), reinterpret_cast<LPARAM>(tree));
}

bool IsTree(HWND hwnd) { return hwnd && GetPropA(hwnd, PVLTREE_PROP_TREE) != nullptr; }

bool IsButtonPress(WPARAM msg) {
    switch (msg) {
    case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN: case WM_NCRBUTTONDOWN: case WM_NCMBUTTONDOWN:
        return true;
    default:
        return false;
    }
}

// The tree whose in-place child holds the focus while a press goes to w; NULL when the press
// is on the child itself, inside the tree's child, or in a drop-down list of the child (a
// child of the desktop).
HWND EditingTreeOutside(HWND w) {
    HWND focus = GetFocus();
    if (!focus || focus == w) return nullptr;
    if ((GetWindowLongA(w, GWL_STYLE) & WS_CHILD) && GetParent(w) == GetDesktopWindow()) return nullptr;
    HWND tree = nullptr;
    for (HWND h = GetParent(focus); h; h = GetParent(h)) {
        if (IsTree(h)) {
            tree = h;
            break;
        }
        if (h == w) return nullptr;
    }
    if (!tree || IsChild(tree, w)) return nullptr;
    return tree;
}

// TAB, ALT and Esc typed in an in-place child (the focus window one or two levels below the
// tree): TRUE when the key is swallowed.
LRESULT KeyStep(bool accept, bool tabOkCheck) {
    HWND focus = GetFocus();
    if (!focus) return 0;
    HWND tree = GetParent(focus);
    if (!IsTree(tree)) tree = tree ? GetParent(tree) : nullptr;
    if (!IsTree(tree)) return 0;
    if (tabOkCheck && GetPropA(tree, PVLTREE_PROP_TABOK)) return 0;
    if (accept) {
        PvlTree_AcceptChild(tree);
    } else {
        PvlTree_CancelChild(tree);
    }
    return 1;
}

}  // namespace

extern "C" {

// Almost every change of a tree comes here. Looking for the first child window costs a
// round trip to the window server on some systems, which long runs of changes would pay each
// time: the tree looks only after a child has made itself known (it is created, or it sends
// the messages every edit or list sends its parent), and stops looking once none is found.
void PvlTree_CloseChild(PVLTREE_INSTANCE *ctl) {
    // The parent's answer often changes the tree again, which would ask again. A resize by the
    // tree's own scroll bars comes in the middle of a change that asked already.
    if (ctl->closingChild || ctl->inBarUpdate || !ctl->childHint || !PvlTree_CanDraw(ctl)) return;
    if (!ChildOf(ctl->hwnd)) {
        ctl->childHint = FALSE;
        return;
    }
    ctl->closingChild = TRUE;
    PvlTree_CancelChild(ctl->hwnd);
    ctl->closingChild = FALSE;
}

int PvlTree_CloseChildKeeping(PVLTREE_INSTANCE *ctl, int item) {
    const PVLTREE_ITEM *rec = PvlTree_ValidItem(ctl, item) ? ctl->items[item] : nullptr;
    PvlTree_CloseChild(ctl);
    if (!rec) return item;
    return ctl->destroyed ? -1 : PvlTree_Refind(ctl, item, rec);
}

void PvlTree_NoteChild(PVLTREE_INSTANCE *ctl) { ctl->childHint = TRUE; }

void PvlTree_CancelChild(HWND hwndTree) {
    HWND parent, child;
    if (CanRequest(hwndTree, &parent, &child)) SendRequest(hwndTree, parent, PVLTREEN_CANCELCHILD);
}

BOOL PvlTree_AcceptChild(HWND hwndTree) {
    HWND parent, child;
    if (!CanRequest(hwndTree, &parent, &child)) return TRUE;
    SendRequest(hwndTree, parent, PVLTREEN_ACCEPTCHILD);
    // The parent refuses by keeping the child (its value may be invalid).
    return !IsWindow(child) || !GetParent(child);
}

LRESULT CALLBACK PvlTree_MouseHookProc(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && IsButtonPress(wParam) && lParam) {
        const auto *mh = reinterpret_cast<const MOUSEHOOKSTRUCT *>(lParam);
        HWND tree = EditingTreeOutside(mh->hwnd);
        if (tree && !PvlTree_AcceptChild(tree)) return 1;
    }
    return CallNextHookEx(g_pvlTreeMouseHook, code, wParam, lParam);
}

LRESULT CALLBACK PvlTree_KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam) {
    const LRESULT next = CallNextHookEx(g_pvlTreeKeyboardHook, code, wParam, lParam);
    if (code < 0) return next;
    const DWORD flags = static_cast<DWORD>(lParam);
    if (HIWORD(flags) & KF_MENUMODE) return next;
    if (next != 0 || code != HC_ACTION || (HIWORD(flags) & KF_UP)) return next;
    switch (wParam) {
    case VK_TAB: case VK_MENU: return KeyStep(true, true);
    case VK_ESCAPE: return KeyStep(false, false);
    default: return next;
    }
}

LRESULT PvlTree_OnGetTabEndsChild(PVLTREE_INSTANCE *ctl, UINT, WPARAM, LPARAM) {
    return GetPropA(ctl->hwnd, PVLTREE_PROP_TABOK) == nullptr;
}

LRESULT PvlTree_OnSetTabEndsChild(PVLTREE_INSTANCE *ctl, UINT, WPARAM wParam, LPARAM) {
    if (GetPropA(ctl->hwnd, PVLTREE_PROP_TABOK)) RemovePropA(ctl->hwnd, PVLTREE_PROP_TABOK);
    if (!wParam) SetPropA(ctl->hwnd, PVLTREE_PROP_TABOK, reinterpret_cast<HANDLE>(1));
    return 0;
}

}  // extern "C"
