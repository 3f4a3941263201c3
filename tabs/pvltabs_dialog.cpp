// Keyboard navigation of tabbed dialogs and windows. The dialog manager does not know that a
// page belongs to a tab control, so Tab and Shift+Tab into, inside and out of pages, Ctrl+Tab,
// mnemonics of tabs and of controls in pages, Return, Escape, WM_CLOSE in a page and the default
// push button that follows the focus are done here. Two entries run the same processing: the
// thread's message-filter hook (modal dialog and menu loops) and the two handle functions that
// dialog and window procedures call for the messages they leave alone. The handle functions also
// give a registered top-level window its focused control back when it is restored or activated,
// and take the focus from it while it is minimized, when no key reaches the windows inside.
#include "tabs/pvltabs_internal.h"

#define TEXT_MAX 256   // control texts are read with at most 255 characters

#ifndef MSGF_MAINLOOP
#define MSGF_MAINLOOP 8   // the code class-library message loops pass to CallMsgFilter
#endif

namespace {

enum Direction { Forward, Backward };

BOOL KeyHeld(int vk) {
    return GetKeyState(vk) < 0;
}

LONG Style(HWND hwnd) {
    return GetWindowLongA(hwnd, GWL_STYLE);
}

BOOL IsChildWindow(HWND hwnd) {
    return (Style(hwnd) & WS_CHILD) != 0;
}

UINT DlgCode(HWND hwnd, WPARAM wParam, const MSG *pmsg) {
    return hwnd ? (UINT)SendMessageA(hwnd, WM_GETDLGCODE, wParam, (LPARAM)pmsg) : 0;
}

// DLGC_WANTMESSAGE and DLGC_WANTALLKEYS are one bit. A control asks for the message itself when
// it sets the bit for that message only; one that sets it whatever it is asked, a multi-line
// edit, wants all the keys a dialog would take from it, and an Alt+letter is none of them.
BOOL WantsThisMessage(HWND hwnd, const MSG *pmsg) {
    return (DlgCode(hwnd, pmsg->wParam, pmsg) & DLGC_WANTMESSAGE) && !(DlgCode(hwnd, 0, NULL) & DLGC_WANTALLKEYS);
}

BOOL IsPushButton(UINT code) {
    return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

BOOL IsInside(HWND hwndOuter, HWND hwnd) {
    return hwndOuter && hwnd && (hwnd == hwndOuter || IsChild(hwndOuter, hwnd));
}

BOOL IsTabStop(HWND hwnd) {
    return (Style(hwnd) & (WS_VISIBLE | WS_DISABLED | WS_TABSTOP)) == (WS_VISIBLE | WS_TABSTOP);
}

PVLTABS_INSTANCE *TabInstance(HWND hwnd) {
    return PvlTabs_IsTabControl(hwnd) ? PvlTabs_GetInstance(hwnd) : NULL;
}

HWND ActivePage(HWND hwndTab) {
    PVLTABS_INSTANCE *ctl = TabInstance(hwndTab);
    return ctl && ctl->hwndSubDlg && IsWindow(ctl->hwndSubDlg) ? ctl->hwndSubDlg : NULL;
}

UINT IdleMessage() {
    return PvlTabs_uIdleMessage;   // 0 until PvlTabs_RegisterApp registered it
}

// The nearest window, from hwnd itself outwards while the windows are children, that is the
// active page of a tab control.
HWND PageAncestor(HWND hwnd, HWND *phwndTab) {
    for (HWND w = hwnd; w; w = GetParent(w)) {
        const HWND hwndTab = PvlTabs_GetTabControlOfPage(w);
        if (hwndTab) {
            if (phwndTab) *phwndTab = hwndTab;
            return w;
        }
        if (!IsChildWindow(w)) break;
    }
    if (phwndTab) *phwndTab = NULL;
    return NULL;
}

// The outermost registered window around hwnd.
HWND FindTop(HWND hwnd) {
    HWND hwndTop = NULL;
    for (HWND w = hwnd; w; w = GetParent(w)) {
        if (PvlTabs_IsRegisteredDialog(w)) hwndTop = w;
        if (!IsChildWindow(w)) break;
    }
    return hwndTop;
}

BOOL IsKeyMessage(UINT msg) {
    return msg == WM_KEYDOWN || msg == WM_CHAR || msg == WM_SYSCHAR || msg == WM_MENUCHAR;
}

// The messages the system sends while it changes the active window, in the middle of the
// change, before the focus is back inside the window. Nothing another thread or the window
// system sends may run inside them, and a PeekMessage runs all the messages other threads have
// sent, whatever it is asked for, and, when it finds nothing, the window system's events too:
// - Wine activates a window of another thread by sending it a request, and one that runs inside
//   the window's deactivation finds the window still active and does nothing; the deactivation
//   then ends with no window active at all, so that a window left and at once activated again
//   (by a task switcher, say) stays without the keyboard;
// - under a window manager, its handing of the activation to the top while the focus is still
//   on a message box being hidden loses the focus.
BOOL IsActivationMessage(UINT msg) {
    return msg == WM_ACTIVATE || msg == WM_NCACTIVATE;
}

// A window inside a minimized one is out of sight: no key acts on it, and no page switches.
BOOL IsMinimized(HWND hwndTop) {
    return IsIconic(GetAncestor(hwndTop, GA_ROOT));
}

void FocusWindow(HWND hwnd) {
    PVLTRACE("Set focus on hwnd=%08lx", (unsigned long)(DWORD_PTR)hwnd);
    if (DlgCode(hwnd, 0, NULL) & DLGC_HASSETSEL) {
        PVLTRACE("hwnd=%08lx handles EM_SETSEL", (unsigned long)(DWORD_PTR)hwnd);
        SendMessageA(hwnd, EM_SETSEL, 0, -1);
    }
    SetFocus(hwnd);
}

void TabIntoPage(HWND hwndPage, Direction dir) {
    PVLTRACE(dir == Forward ? "tabbing into dialog hwnd=%08lx" : "back-tabbing into dialog hwnd=%08lx",
             (unsigned long)(DWORD_PTR)hwndPage);
    HWND hwnd = dir == Forward ? PvlTabs_FirstTabStop(hwndPage) : PvlTabs_LastTabStop(hwndPage);
    if (!hwnd) {
        FocusWindow(hwndPage);
        return;
    }
    const HWND hwndInner = dir == Backward ? ActivePage(hwnd) : NULL;
    if (hwndInner)
        TabIntoPage(hwndInner, Backward);
    else
        FocusWindow(hwnd);
}

// The child of hwndParent that holds the focus; NULL when the focus lies elsewhere.
HWND ChildWithFocus(HWND hwndParent) {
    for (HWND w = GetFocus(); w; w = GetParent(w)) {
        if (!IsChildWindow(w)) return NULL;
        if (GetParent(w) == hwndParent) return w;
    }
    return NULL;
}

HWND SiblingTabStop(HWND hwnd, Direction dir) {
    const UINT next = dir == Forward ? GW_HWNDNEXT : GW_HWNDPREV;
    for (HWND w = GetWindow(hwnd, next); w; w = GetWindow(w, next))
        if (IsTabStop(w)) return w;
    return NULL;
}

BOOL InsideStep(HWND hwndTop, HWND hwndPage, HWND hwndTab) {
    if (!KeyHeld(VK_SHIFT)) {
        PVLTRACE("tabbing inside dialog hwnd=%08lx", (unsigned long)(DWORD_PTR)hwndPage);
        for (HWND hwndLevel = hwndPage;;) {
            const HWND hwndChild = ChildWithFocus(hwndLevel);
            if (!hwndChild) return FALSE;
            const HWND hwndNext = SiblingTabStop(hwndChild, Forward);
            if (hwndNext) {
                FocusWindow(hwndNext);
                return TRUE;
            }
            if (hwndLevel == hwndTop || !IsChildWindow(hwndLevel)) {
                TabIntoPage(hwndLevel, Forward);   // wrap around
                return TRUE;
            }
            // Past the page's last tab stop: go on after the page one level out.
            if (!(hwndLevel = GetParent(hwndLevel))) return FALSE;
        }
    }
    PVLTRACE("back-tabbing inside dialog hwnd=%08lx", (unsigned long)(DWORD_PTR)hwndPage);
    const HWND hwndChild = ChildWithFocus(hwndPage);
    if (!hwndChild) return FALSE;
    const HWND hwndPrev = SiblingTabStop(hwndChild, Backward);
    const HWND hwndInner = hwndPrev ? ActivePage(hwndPrev) : NULL;
    if (!hwndPrev)
        FocusWindow(hwndTab);
    else if (hwndInner)
        TabIntoPage(hwndInner, Backward);
    else
        FocusWindow(hwndPrev);
    return TRUE;
}

BOOL ForwardStep(HWND hwndTop, HWND hwnd) {
    const HWND hwndPage = ActivePage(hwnd);
    if (hwndPage) {
        TabIntoPage(hwndPage, Forward);
        return TRUE;
    }
    HWND hwndTab;
    const HWND hwndOuter = PageAncestor(hwnd, &hwndTab);
    return hwndOuter ? InsideStep(hwndTop, hwndOuter, hwndTab) : FALSE;
}

BOOL BackwardStep(HWND hwndTop, HWND hwnd) {
    HWND hwndTab;
    const HWND hwndOuter = PageAncestor(hwnd, &hwndTab);
    if (hwndOuter) return InsideStep(hwndTop, hwndOuter, hwndTab);
    const HWND hwndPrev = GetNextDlgTabItem(hwndTop, hwnd, TRUE);
    const HWND hwndPage = hwndPrev ? ActivePage(hwndPrev) : NULL;
    if (!hwndPage) return FALSE;
    TabIntoPage(hwndPage, Backward);
    return TRUE;
}

// A mnemonic of a control outside the window that has the focus: do what the dialog manager
// does for a mnemonic of its own controls.
void ActivateTarget(HWND hwnd) {
    const UINT code = DlgCode(hwnd, 0, NULL);
    if (!(code & DLGC_BUTTON)) {
        FocusWindow(hwnd);
    } else if (IsPushButton(code)) {
        SendMessageA(hwnd, BM_SETSTATE, TRUE, 0);
        SendMessageA(hwnd, BM_SETSTATE, FALSE, 0);
        PostMessageA(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), BN_CLICKED), (LPARAM)hwnd);
    } else {
        FocusWindow(hwnd);
        SendMessageA(hwnd, WM_LBUTTONDOWN, 0, 0);
        SendMessageA(hwnd, WM_LBUTTONUP, 0, 0);
    }
}

BOOL MnemonicSearch(HWND hwndParent, UINT ch, MSG *pmsg) {
    HWND hwndDone = NULL;   // a page searched ahead of its place in the Z order
    for (HWND hwnd = GetWindow(hwndParent, GW_CHILD); hwnd; hwnd = GetWindow(hwnd, GW_HWNDNEXT)) {
        // Neither a disabled nor a hidden window (a kept page, say) may take a mnemonic.
        if ((Style(hwnd) & (WS_VISIBLE | WS_DISABLED)) != WS_VISIBLE || hwnd == hwndDone) continue;
        if (PvlTabs_IsTabControl(hwnd)) {
            if (SendMessageA(hwnd, PVLTABSM_ISMNEMONIC, ch, 0)) {
                PVLTRACE("Found tab control hwnd=%08lx", (unsigned long)(DWORD_PTR)hwnd);
                FocusWindow(hwnd);
                PostMessageA(hwnd, WM_SYSCHAR, ch, 1);
                return TRUE;
            }
            const HWND hwndPage = ActivePage(hwnd);
            if (hwndPage && !(Style(hwndPage) & WS_DISABLED) && (Style(hwndPage) & WS_VISIBLE)) {
                PVLTRACE("Scanning subdialog hwnd=%08lx", (unsigned long)(DWORD_PTR)hwndPage);
                if (MnemonicSearch(hwndPage, ch, pmsg)) return TRUE;
                hwndDone = hwndPage;
            }
            continue;
        }
        const UINT code = DlgCode(hwnd, 0, NULL);
        const BOOL fStatic = (code & DLGC_STATIC) != 0;
        if (!(code & DLGC_WANTCHARS) && !(fStatic && (Style(hwnd) & SS_NOPREFIX))) {
            char szText[TEXT_MAX];
            if (GetWindowTextA(hwnd, szText, TEXT_MAX) > 0 && PvlTabs_TextHasMnemonic(szText, ch)) {
                const HWND hwndTarget = fStatic ? GetNextDlgTabItem(hwndParent, hwnd, FALSE) : hwnd;
                PVLTRACE("Mnemonic hwnd=%08lx, tabstop hwnd=%08lx", (unsigned long)(DWORD_PTR)hwnd,
                         (unsigned long)(DWORD_PTR)hwndTarget);
                if (hwndTarget) {
                    if (!IsChild(hwndParent, pmsg->hwnd))
                        ActivateTarget(hwndTarget);
                    else
                        IsDialogMessageA(hwndParent, pmsg);
                    return TRUE;
                }
            }
        }
        if (MnemonicSearch(hwnd, ch, pmsg)) return TRUE;
    }
    return FALSE;
}

// Lets the push button with the focus, in the dialog or in a page, show the default look, and
// gives it back to the dialog's own default button when the focus is elsewhere.
void TrackDefaultButton(HWND hwndDlg, HWND hwndTab) {
    PVLTABS_INSTANCE *ctl = TabInstance(hwndTab);
    if (!ctl) return;
    if (!ctl->fNoDefButton && !ctl->hwndDefButton) {
        PVLTRACE("Scanning hwnd=%08lx for default button", (unsigned long)(DWORD_PTR)hwndDlg);
        for (HWND w = GetWindow(hwndDlg, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
            if (DlgCode(w, 0, NULL) & DLGC_DEFPUSHBUTTON) {
                PVLTRACE("found hwnd=%08lx", (unsigned long)(DWORD_PTR)w);
                ctl->hwndDefButton = w;
                break;
            }
        }
        if (!ctl->hwndDefButton) ctl->fNoDefButton = TRUE;
    }
    HWND hwndDef = ctl->hwndDefButton && IsWindow(ctl->hwndDefButton) ? ctl->hwndDefButton : NULL;
    HWND hwndFocus = GetFocus();
    if (!IsChild(hwndDlg, hwndFocus)) hwndFocus = NULL;
    HWND hwndLast = ctl->hwndLastFocus && IsWindow(ctl->hwndLastFocus) ? ctl->hwndLastFocus : NULL;

    const UINT codeDef = DlgCode(hwndDef, 0, NULL);
    UINT codeLast = DlgCode(hwndLast, 0, NULL);
    UINT codeFocus = DlgCode(hwndFocus, 0, NULL);
    if (hwndLast && !IsPushButton(codeLast)) hwndLast = hwndDef, codeLast = codeDef;
    if (hwndFocus && !IsPushButton(codeFocus)) hwndFocus = hwndDef, codeFocus = codeDef;

    if (hwndLast && hwndLast != hwndFocus && (codeLast & DLGC_DEFPUSHBUTTON))
        SendMessageA(hwndLast, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    if (hwndDef && hwndDef != hwndLast && hwndDef != hwndFocus && (codeDef & DLGC_DEFPUSHBUTTON))
        SendMessageA(hwndDef, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    if (hwndFocus && (codeFocus & DLGC_UNDEFPUSHBUTTON))
        SendMessageA(hwndFocus, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    ctl->hwndLastFocus = hwndFocus;
}

void TrackDefaultButtons(HWND hwndDlg) {
    for (HWND w = GetWindow(hwndDlg, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
        if (PvlTabs_HasActivePage(w)) TrackDefaultButton(hwndDlg, w);
}

HWND FirstTabControl(HWND hwndTop) {
    for (HWND w = GetWindow(hwndTop, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
        if (PvlTabs_IsTabControl(w)) return w;
    return NULL;
}

// Ctrl+Tab and Ctrl+Shift+Tab: the next or previous enabled tab, wrapping around.
BOOL SwitchByCtrlTab(HWND hwndTop, HWND hwnd) {
    HWND hwndTab;
    if (!PageAncestor(hwnd, &hwndTab) && IsInside(hwndTop, hwnd)) hwndTab = FirstTabControl(hwndTop);
    PVLTABS_INSTANCE *ctl = TabInstance(hwndTab);
    if (!ctl || ctl->nVersion < PVLTABS_2_1 || ctl->style == PVLTABSSTYLE_WIZARD ||
        !IsWindowVisible(hwndTab) || !IsWindowEnabled(hwndTab))
        return FALSE;
    SetFocus(hwndTab);
    if (!(ctl = TabInstance(hwndTab))) return TRUE;
    const int nTabs = ctl->nTabs;
    const int step = KeyHeld(VK_SHIFT) ? -1 : 1;
    int iTab = ctl->iCurrentTab;
    // A disabled tab is passed over; otherwise the keys would stop in front of it for good.
    for (int n = 0; n < nTabs - 1; n++) {
        iTab = (iTab + step + nTabs) % nTabs;
        if (ctl->Tabs[iTab].fEnabled) {
            SendMessageA(hwndTab, PVLTABSM_SETCURRENTTAB, (WPARAM)iTab, 0);
            break;
        }
    }
    return TRUE;
}

BOOL ReturnKey(HWND hwndTop, MSG *pmsg) {
    PVLTRACE("WM_KEYDOWN/VK_RETURN for hwnd=%08lx", (unsigned long)(DWORD_PTR)pmsg->hwnd);
    HWND hwndTab;
    const HWND hwndPage = PageAncestor(pmsg->hwnd, &hwndTab);
    if (!hwndPage) return FALSE;
    TrackDefaultButtons(hwndTop);
    for (HWND w = GetWindow(hwndTop, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
        PVLTABS_INSTANCE *ctl = TabInstance(w);
        const HWND hwndSub = ActivePage(w);
        if (!ctl || !hwndSub) continue;
        const HWND hwndButton = ctl->hwndLastFocus;
        if (hwndButton && IsWindow(hwndButton) && IsChild(hwndSub, hwndButton)) {
            PVLTRACE("Sent to window hwnd=%08lx", (unsigned long)(DWORD_PTR)hwndSub);
            SendMessageA(hwndSub, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwndButton), BN_CLICKED), (LPARAM)hwndButton);
            return TRUE;
        }
    }
    PostMessageA(GetParent(hwndPage), WM_KEYDOWN, VK_RETURN, pmsg->lParam);
    return TRUE;
}

BOOL EscapeKey(MSG *pmsg) {
    PVLTRACE("WM_KEYDOWN/VK_ESCAPE for hwnd=%08lx", (unsigned long)(DWORD_PTR)pmsg->hwnd);
    HWND hwndTab;
    const HWND hwndPage = PageAncestor(pmsg->hwnd, &hwndTab);
    if (!hwndPage) return FALSE;
    // The newer dialog manager passes Escape on by itself; version 2.0 controls leave it so.
    if (PvlTabs_fNewShell) {
        PVLTABS_INSTANCE *ctl = TabInstance(hwndTab);
        if (!ctl || ctl->nVersion < PVLTABS_2_1) return FALSE;
    }
    PostMessageA(GetParent(hwndPage), WM_KEYDOWN, VK_ESCAPE, pmsg->lParam);
    return TRUE;
}

BOOL CloseInPage(HWND hwnd) {
    PVLTRACE("WM_CLOSE for hwnd=%08lx", (unsigned long)(DWORD_PTR)hwnd);
    char szClass[16];
    if (GetClassNameA(hwnd, szClass, sizeof szClass) && lstrcmpA(szClass, "VBControl") == 0) return FALSE;
    if (!IsChildWindow(hwnd)) return FALSE;
    HWND hwndPage = hwnd;
    HWND hwndTab = PvlTabs_GetTabControlOfPage(hwnd);
    if (!hwndTab) hwndPage = PageAncestor(hwnd, &hwndTab);
    if (!hwndTab) return FALSE;
    PostMessageA(GetParent(hwndPage), WM_CLOSE, 0, 0);
    return TRUE;
}

BOOL KeyDown(HWND hwndTop, MSG *pmsg) {
    const HWND hwnd = pmsg->hwnd;
    const UINT vk = (UINT)pmsg->wParam;
    switch (vk) {
    case VK_TAB:
        if (KeyHeld(VK_CONTROL) && SwitchByCtrlTab(hwndTop, hwnd)) return TRUE;
        if (PvlTabs_fNewShell) return FALSE;
        if (!PvlTabs_IsTabControl(hwnd) && (DlgCode(hwnd, vk, pmsg) & (DLGC_WANTTAB | DLGC_WANTALLKEYS)))
            return FALSE;
        return KeyHeld(VK_SHIFT) ? BackwardStep(hwndTop, hwnd) : ForwardStep(hwndTop, hwnd);
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
        if (PvlTabs_fNewShell || (DlgCode(hwnd, vk, pmsg) & (DLGC_WANTARROWS | DLGC_WANTALLKEYS))) return FALSE;
        const HWND hwndPage = PageAncestor(hwnd, NULL);
        return hwndPage ? IsDialogMessageA(hwndPage, pmsg) : FALSE;
    }
    case VK_ESCAPE:
        return !(DlgCode(hwnd, vk, pmsg) & DLGC_WANTMESSAGE) && EscapeKey(pmsg);
    case VK_RETURN:
        return !(DlgCode(hwnd, vk, pmsg) & DLGC_WANTMESSAGE) && ReturnKey(hwndTop, pmsg);
    }
    return FALSE;
}

BOOL NextDlgCtl(HWND hwndTop, MSG *pmsg) {
    if (PvlTabs_fNewShell || LOWORD(pmsg->lParam) != 0) return FALSE;
    const HWND hwndFocus = GetFocus();
    if (!IsInside(pmsg->hwnd, hwndFocus)) return FALSE;
    return pmsg->wParam == 0 ? ForwardStep(hwndTop, hwndFocus) : BackwardStep(hwndTop, hwndFocus);
}

// ---- The focus of a registered top-level window that is left and comes back ----------------
//
// A window minimized while no other window takes the activation stays the active window (so
// under Wine), and never hears that it was left: the dialog manager saves no focus, and the
// restore focuses the window itself, which a dialog hands on to its first tab stop. In a tabbed
// dialog that is the tab control, whose arrow keys then switch pages. So the focused window is
// noted whenever the window is minimized or deactivated, and focused again whenever the window
// comes back: restored, activated, or focused itself.
//
// While it is minimized no window of it has the focus, as Windows leaves a minimized active
// window: its controls are out of sight, and under Wine they would go on taking the keys. With
// the focus on nothing the keys come to the active window itself as system keys, and change
// nothing inside it. The window itself cannot take the focus instead: the dialog manager would
// move it into the dialog with Tab and the arrow keys.

BOOL KeepsFocus(HWND hwnd) {
    return PvlTabs_IsRegisteredDialog(hwnd) && !IsChildWindow(hwnd);
}

BOOL FocusInside(HWND hwnd) {
    const HWND hwndFocus = GetFocus();
    return hwndFocus && IsChild(hwnd, hwndFocus);
}

// Only a focus inside replaces the note: a window activated again while minimized holds the
// focus itself, and then leaves without it.
void NoteFocus(HWND hwnd) {
    if (FocusInside(hwnd)) SetPropA(hwnd, PVLTABS_PROP_FOCUS, (HANDLE)GetFocus());
}

// The note is kept after use: a restore may focus the window and then activate it, and both
// must find it. A noted window gone, hidden or disabled since (its page switched away) leaves
// the focus to the first tab stop, as the dialog manager chooses it, never on the window itself.
// FALSE where nothing was noted: the window's own default runs.
BOOL GiveFocusBack(HWND hwnd) {
    const HWND hwndNoted = (HWND)GetPropA(hwnd, PVLTABS_PROP_FOCUS);
    if (!hwndNoted) return FALSE;
    if (IsWindow(hwndNoted) && IsChild(hwnd, hwndNoted) && IsWindowVisible(hwndNoted) && IsWindowEnabled(hwndNoted)) {
        SetFocus(hwndNoted);
        if (GetFocus() == hwndNoted) return TRUE;
    }
    const HWND hwndFirst = GetNextDlgTabItem(hwnd, NULL, FALSE);
    if (!hwndFirst) return FALSE;
    FocusWindow(hwndFirst);
    return GetFocus() == hwndFirst;
}

void DropFocus(HWND hwnd) {
    const HWND hwndFocus = GetFocus();
    if (hwndFocus == hwnd || FocusInside(hwnd)) SetFocus(NULL);
}

// TRUE where the window's own default processing of the message must not run.
BOOL KeepFocus(HWND hwnd, UINT msg, WPARAM wParam) {
    if ((msg != WM_ACTIVATE && msg != WM_SIZE && msg != WM_SETFOCUS) || !KeepsFocus(hwnd)) return FALSE;
    switch (msg) {
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            NoteFocus(hwnd);   // still the window's focus: the system takes it away after this message
            return FALSE;
        }
        // No window inside a minimized one can have the focus; the restore passes it on.
        if (HIWORD(wParam) || IsIconic(hwnd)) return FALSE;
        // A focus already back inside (a restore gives it before this message comes) stays.
        return FocusInside(hwnd) || GiveFocusBack(hwnd);
    case WM_SIZE:
        if (wParam == SIZE_MINIMIZED) {
            NoteFocus(hwnd);
            DropFocus(hwnd);
        } else if (GetFocus() == hwnd) {
            GiveFocusBack(hwnd);   // the restore focused the window itself
        }
        return FALSE;
    default:   // WM_SETFOCUS
        if (IsIconic(hwnd)) {   // activated while minimized: the activation focuses the window
            DropFocus(hwnd);
            return TRUE;
        }
        return GiveFocusBack(hwnd);
    }
}

// At most one idle message waits for the top: a waiting one is taken out and posted again,
// behind the message now processed, and the top notes that one waits. The activation messages
// leave the queue alone (IsActivationMessage): a waiting one stays, to run once the activation
// is over; only where none waits is one posted.
void PostIdle(HWND hwndTop, UINT msg) {
    const UINT idle = IdleMessage();
    if (IsActivationMessage(msg)) {
        if (GetPropA(hwndTop, PVLTABS_PROP_IDLE)) return;
    } else {
        MSG msgIdle;
        PeekMessageA(&msgIdle, hwndTop, idle, idle, PM_REMOVE | PM_NOYIELD);
    }
    if (PostMessageA(hwndTop, idle, 0, 0)) SetPropA(hwndTop, PVLTABS_PROP_IDLE, (HANDLE)1);
}

// The message being processed, so that the processing does not run again for it while it
// sends or posts messages of its own (IsDialogMessage calls the hook again, for instance).
BOOL InProgress(const MSG *pmsg) {
    const MSG *cur = PvlTabs_pMsgInProgress;
    return cur && (cur == pmsg || (cur->hwnd == pmsg->hwnd && cur->message == pmsg->message));
}

}  // namespace

extern "C" {

HWND PvlTabs_FirstTabStop(HWND hwndParent) {
    for (HWND w = GetWindow(hwndParent, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
        if (IsTabStop(w)) return w;
    return NULL;
}

HWND PvlTabs_LastTabStop(HWND hwndParent) {
    HWND hwndLast = NULL;
    for (HWND w = GetWindow(hwndParent, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
        if (IsTabStop(w)) hwndLast = w;
    return hwndLast;
}

BOOL PvlTabs_IsFilteredMessage(UINT msg, HWND hwnd, BOOL fFromHook) {
    (void)hwnd;
    (void)fFromHook;
    if (msg == IdleMessage() && msg != 0) return TRUE;
    switch (msg) {
    case WM_ACTIVATE: case WM_PAINT: case WM_CLOSE: case WM_NEXTDLGCTL: case WM_NCACTIVATE:
    case WM_KEYDOWN: case WM_CHAR: case WM_SYSCHAR: case WM_MENUCHAR:
    case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN:
        return TRUE;
    }
    return FALSE;
}

BOOL PvlTabs_ProcessKeyboard(MSG *pmsg, int code) {
    if (code != MSGF_DIALOGBOX && code != MSGF_MAINLOOP) return FALSE;
    const HWND hwnd = pmsg->hwnd;
    const UINT idle = IdleMessage();
    if (idle && pmsg->message == idle) {
        RemovePropA(hwnd, PVLTABS_PROP_IDLE);
        TrackDefaultButtons(hwnd);
        return TRUE;
    }

    const HWND hwndTop = FindTop(hwnd);
    if (!hwndTop) return FALSE;
    if (IsKeyMessage(pmsg->message) && IsMinimized(hwndTop)) return FALSE;
    if (idle) PostIdle(hwndTop, pmsg->message);

    switch (pmsg->message) {
    case WM_CHAR:
    case WM_SYSCHAR: {
        if (pmsg->message == WM_CHAR ? (DlgCode(hwnd, pmsg->wParam, pmsg) & (DLGC_WANTCHARS | DLGC_WANTMESSAGE)) != 0
                                     : WantsThisMessage(hwnd, pmsg))
            return FALSE;
        PVLTRACE("WM_(SYS)CHAR %04x for hwnd=%08lx", (unsigned)pmsg->wParam, (unsigned long)(DWORD_PTR)hwnd);
        return MnemonicSearch(hwndTop, (UINT)pmsg->wParam, pmsg);
    }
    case WM_MENUCHAR:
        PVLTRACE("WM_MENUCHAR %04x for hwnd=%08lx", (unsigned)pmsg->wParam, (unsigned long)(DWORD_PTR)hwnd);
        return MnemonicSearch(hwndTop, LOBYTE(LOWORD(pmsg->wParam)), pmsg);
    case WM_NEXTDLGCTL:
        return NextDlgCtl(hwndTop, pmsg);
    case WM_CLOSE:
        return CloseInPage(hwnd);
    case WM_KEYDOWN:
        return KeyDown(hwndTop, pmsg);
    }
    return FALSE;
}

}  // extern "C"

namespace {

// Marks a message as in progress for the time of its processing. The previous message is
// restored afterwards, not cleared: Return's WM_COMMAND may run a modal loop inside.
class InProgressGuard {
public:
    explicit InProgressGuard(MSG *pmsg) : prev_(PvlTabs_pMsgInProgress) { PvlTabs_pMsgInProgress = pmsg; }
    ~InProgressGuard() { PvlTabs_pMsgInProgress = prev_; }
    InProgressGuard(const InProgressGuard &) = delete;
    InProgressGuard &operator=(const InProgressGuard &) = delete;

private:
    MSG *prev_;
};

// The dialog manager would still act on a key typed at a minimized dialog: a letter comes to
// the dialog itself as WM_SYSCHAR, which it takes for a mnemonic of a control inside. Such a
// key goes to the window alone, whose own handling of a minimized window applies: Return
// restores it, Alt+Space opens its window menu, any other key only beeps.
BOOL SentToMinimizedWindow(MSG *pmsg, int code) {
    if ((code != MSGF_DIALOGBOX && code != MSGF_MAINLOOP) || !IsKeyMessage(pmsg->message)) return FALSE;
    const HWND hwndTop = FindTop(pmsg->hwnd);
    if (!hwndTop || !IsMinimized(hwndTop)) return FALSE;
    TranslateMessage(pmsg);
    if (IsWindowUnicode(pmsg->hwnd))
        DispatchMessageW(pmsg);
    else
        DispatchMessageA(pmsg);
    return TRUE;
}

}  // namespace

extern "C" {

BOOL PvlTabs_ProcessMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    const BOOL fFocusDone = KeepFocus(hwnd, msg, wParam);
    if (!PvlTabs_IsFilteredMessage(msg, hwnd, FALSE)) return fFocusDone;
    MSG m = {hwnd, msg, wParam, lParam, 0, {0, 0}};
    if (InProgress(&m)) return fFocusDone;
    InProgressGuard guard(&m);
    return PvlTabs_ProcessKeyboard(&m, MSGF_DIALOGBOX) || fFocusDone;
}

BOOL WINAPI PvlTabs_HandleDialogMessage(HWND hwndDlg, UINT msg, WPARAM wParam, LPARAM lParam) {
    const BOOL fDone = PvlTabs_ProcessMessage(hwndDlg, msg, wParam, lParam);
    if (fDone && msg == WM_MENUCHAR) SetWindowLongPtrA(hwndDlg, DWLP_MSGRESULT, MAKELONG(0, MNC_CLOSE));
    return fDone;
}

BOOL WINAPI PvlTabs_HandleWindowMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT *plResult) {
    LRESULT lDummy;
    if (!plResult) plResult = &lDummy;
    *plResult = 0;
    const BOOL fDone = PvlTabs_ProcessMessage(hwnd, msg, wParam, lParam);
    if (fDone && msg == WM_MENUCHAR) *plResult = MAKELONG(0, MNC_CLOSE);
    return fDone;
}

LRESULT CALLBACK PvlTabs_MsgFilterHookProc(int nCode, WPARAM wParam, LPARAM lParam) {
    if (nCode < 0) return CallNextHookEx(PvlTabs_hHook, nCode, wParam, lParam);
    MSG *pmsg = (MSG *)lParam;
    if (!pmsg || InProgress(pmsg)) return 0;
    InProgressGuard guard(pmsg);
    if (PvlTabs_IsFilteredMessage(pmsg->message, pmsg->hwnd, TRUE) &&
        (SentToMinimizedWindow(pmsg, nCode) || PvlTabs_ProcessKeyboard(pmsg, nCode)))
        return TRUE;
    return CallNextHookEx(PvlTabs_hHook, nCode, wParam, lParam);
}

}  // extern "C"
