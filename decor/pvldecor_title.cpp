// The title decoration: its window procedure, fonts, colours, active state and the automatic
// sizing to its text.
#include "decor/pvldec_internal.h"
#include "tabs/pvlutil.h"
#include <cstring>
#include <vector>

// Point sizes of the title's own fonts, and the characters of a face name read from the
// resources.
static const int kLargePoints = 14;
static const int kSmallPoints = 10;
static const int kFaceNameChars = 80;
static const BYTE kOwnPitchAndFamily = 4;
static const LONG kNormalWeight = FW_NORMAL;
static const LONG kBoldWeight = FW_BOLD;
// Any of these styles makes the title manage its font instead of using WM_SETFONT's font as given.
static const DWORD kFontStyles = PVLDTS_LARGEFONT | PVLDTS_SMALLFONT | PVLDTS_NORMALFONT | PVLDTS_BOLDFONT;

static DWORD StyleOf(const PVLDT_INSTANCE *inst) { return static_cast<DWORD>(GetWindowLongA(inst->hwnd, GWL_STYLE)); }

// Only hOwnFont is deleted; a font given by the caller is never deleted here.
static void DeleteOwnFont(PVLDT_INSTANCE *inst) {
    if (inst->hOwnFont) DeleteObject(inst->hOwnFont);
    inst->hOwnFont = nullptr;
}

// Makes a bold font of a fixed point size for the screen's vertical resolution. The negative
// height asks for character height, so 14 points at 96 DPI give -MulDiv(14, 96, 72) = -19. The
// face name comes from a string resource of the module instance.
static HFONT CreateOwnFont(BOOL fLarge) {
    LOGFONTA lf = {};
    HDC screen = GetDC(nullptr);
    lf.lfHeight = -MulDiv(fLarge ? kLargePoints : kSmallPoints, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
    lf.lfWeight = kBoldWeight;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfPitchAndFamily = kOwnPitchAndFamily;
    char face[kFaceNameChars] = "";
    LoadStringA(PvlDecor_ModuleInstance(), fLarge ? IDS_PVLDT_LARGEFONT : IDS_PVLDT_SMALLFONT, face, sizeof face);
    lstrcpynA(lf.lfFaceName, face, LF_FACESIZE);
    return CreateFontIndirectA(&lf);
}

// The buffer is zero-filled and one longer than PVLDT_MAXTEXT, so the text is always terminated
// and an empty title leaves the first character zero.
static std::vector<char> TitleText(HWND hwnd) {
    std::vector<char> text(PVLDT_MAXTEXT + 1, '\0');
    GetWindowTextA(hwnd, text.data(), static_cast<int>(text.size()));
    return text;
}

// Resizes the title to its text where PVLDTS_AUTOWIDTH or PVLDTS_AUTOHEIGHT ask for it. Client
// sizes are compared with client sizes, so that a border does not make it resize forever.
static void SizeToText(PVLDT_INSTANCE *inst) {
    const DWORD style = StyleOf(inst);
    if (!(style & (PVLDTS_AUTOWIDTH | PVLDTS_AUTOHEIGHT))) return;
    RECT client;
    GetClientRect(inst->hwnd, &client);
    const std::vector<char> text = TitleText(inst->hwnd);

    HDC hdc = GetDC(inst->hwnd);
    HGDIOBJ oldFont = inst->hFont ? SelectObject(hdc, inst->hFont) : nullptr;
    TEXTMETRICA tm;
    GetTextMetricsA(hdc, &tm);
    int w = client.right, h = client.bottom;
    if (text[0]) {
        // Multiline titles wrap at the current client width. Other titles are measured as one line
        // unless they contain a line break.
        UINT format = DT_CALCRECT | ((style & PVLDTS_NOPREFIX) ? DT_NOPREFIX : 0);
        if (style & PVLDTS_MULTILINE) format |= DT_WORDBREAK;
        else if (!std::strpbrk(text.data(), "\r\n")) format |= DT_SINGLELINE;
        RECT measured = {0, 0, client.right, 0};
        DrawTextA(hdc, text.data(), -1, &measured, format);
        // Padding adds one average character width and a third of a line height. Text measuring
        // 120 x 16, with tmAveCharWidth 7 and tmHeight 16, gives 127 x 21.
        if (style & PVLDTS_AUTOWIDTH) w = measured.right - measured.left + tm.tmAveCharWidth;
        if (style & PVLDTS_AUTOHEIGHT) h = measured.bottom - measured.top + tm.tmHeight / 3;
    } else {
        // An empty title keeps the dimensions that do not follow the text.
        if (style & PVLDTS_AUTOWIDTH) w = tm.tmAveCharWidth;
        if (style & PVLDTS_AUTOHEIGHT) h = 0;
    }
    if (oldFont) SelectObject(hdc, oldFont);
    ReleaseDC(inst->hwnd, hdc);

    // Left wins over right when both bits are set.
    const BOOL fLeft = (style & PVLDTS_LEFT) != 0;
    const BOOL fRight = !fLeft && (style & PVLDTS_RIGHT);
    // Left and right titles return when both sizes already match. A centred title checks only the
    // height, so a width change alone does not resize it. This test also ends the loop where
    // SetWindowPos sends WM_SIZE and WM_SIZE calls this function again.
    if (fLeft || fRight ? (w == client.right && h == client.bottom) : h == client.bottom) return;

    RECT window;
    GetWindowRect(inst->hwnd, &window);
    // The frame is window size minus client size. It is added back so the new client area comes
    // out as exactly w x h.
    const int cxFrame = (window.right - window.left) - client.right;
    const int cyFrame = (window.bottom - window.top) - client.bottom;
    // A right-aligned title keeps its right edge. The window rectangle is converted to parent
    // client coordinates, and the new left is that right edge minus the new width. Every other
    // title keeps its top-left.
    if (fRight) {
        MapWindowPoints(nullptr, GetParent(inst->hwnd), reinterpret_cast<POINT *>(&window), 2);
        SetWindowPos(inst->hwnd, nullptr, window.right - (w + cxFrame), window.top, w + cxFrame, h + cyFrame,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        SetWindowPos(inst->hwnd, nullptr, 0, 0, w + cxFrame, h + cyFrame, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

static LRESULT OnCreate(PVLDT_INSTANCE *inst) {
    // -1 marks a colour as unset; reading and painting then fall back to system colours.
    inst->colorFg = inst->colorBg = static_cast<COLORREF>(-1);
    inst->hBrush = nullptr;
    // The title starts active exactly when the window is enabled.
    inst->fActive = IsWindowEnabled(inst->hwnd);
    const DWORD style = StyleOf(inst);
    // Large wins when both styles are set. The font goes into both fields, so hOwnFont marks it
    // for deletion.
    if (style & (PVLDTS_LARGEFONT | PVLDTS_SMALLFONT)) inst->hFont = inst->hOwnFont = CreateOwnFont(style & PVLDTS_LARGEFONT);
    // In a dialog editor an empty title gets placeholder text so that it can be seen.
    if (GetWindowTextLengthA(inst->hwnd) == 0 && PvlIsDialogEditor(inst->hwnd)) SetWindowTextA(inst->hwnd, "Title");
    return 0;
}

// There are three cases. Without font styles, the given font is used. With NORMALFONT or BOLDFONT,
// a copy is made only if the weight must change: NORMALFONT caps it at FW_NORMAL and BOLDFONT
// raises it to FW_BOLD. So a 700-weight font under NORMALFONT becomes a new 400 copy, while a 400
// font is used as given. With only the large or small styles, the given font is ignored.
static void OnSetFont(PVLDT_INSTANCE *inst, HFONT hFont, BOOL fRedraw) {
    const DWORD style = StyleOf(inst);
    if (!(style & kFontStyles)) {
        inst->hFont = hFont;
    } else if (style & (PVLDTS_NORMALFONT | PVLDTS_BOLDFONT)) {
        DeleteOwnFont(inst);
        inst->hFont = hFont;
        LOGFONTA lf;
        if (hFont && GetObjectA(hFont, sizeof lf, &lf)) {
            const LONG weight = lf.lfWeight;
            if (style & PVLDTS_NORMALFONT) {
                if (lf.lfWeight > kNormalWeight) lf.lfWeight = kNormalWeight;
            } else if (lf.lfWeight < kBoldWeight) {
                lf.lfWeight = kBoldWeight;
            }
            if (lf.lfWeight != weight) inst->hFont = inst->hOwnFont = CreateFontIndirectA(&lf);
        }
    } else {
        SizeToText(inst);   // the own large or small font stays
        return;
    }
    if (fRedraw) InvalidateRect(inst->hwnd, nullptr, TRUE);
    SizeToText(inst);
}

static LRESULT OnSetActive(PVLDT_INSTANCE *inst, BOOL fActive) {
    // Returns the previous state. It repaints only when the state changes as a boolean, so going
    // from 1 to 2 does not repaint.
    const BOOL previous = inst->fActive;
    inst->fActive = fActive;
    if ((previous != 0) != (fActive != 0)) InvalidateRect(inst->hwnd, nullptr, TRUE);
    return previous;
}

// Reports the colours in effect, with unset ones resolved to the system colours the style selects,
// so a caller never reads -1. The return value is always 0.
static LRESULT OnGetColors(const PVLDT_INSTANCE *inst, PVLDT_COLORS *colors) {
    if (!colors) return 0;
    const BOOL fWindow = (GetWindowLongA(inst->hwnd, GWL_STYLE) & PVLDTS_WINDOWCOLORS) != 0;
    colors->colorFg = inst->colorFg != static_cast<COLORREF>(-1) ? inst->colorFg
                                                                  : GetSysColor(fWindow ? COLOR_WINDOWTEXT : COLOR_CAPTIONTEXT);
    colors->colorBg = inst->colorBg != static_cast<COLORREF>(-1) ? inst->colorBg
                                                                  : GetSysColor(fWindow ? COLOR_WINDOW : COLOR_ACTIVECAPTION);
    colors->hBrush = inst->hBrush;
    return 0;
}

// The colours are stored as given, so passing -1 restores a default. The brush is used for
// painting but never deleted by the title.
static LRESULT OnSetColors(PVLDT_INSTANCE *inst, const PVLDT_COLORS *colors) {
    if (!colors) return 0;
    inst->colorFg = colors->colorFg;
    inst->colorBg = colors->colorBg;
    inst->hBrush = colors->hBrush;
    InvalidateRect(inst->hwnd, nullptr, TRUE);
    return 0;
}

static LRESULT OnSetText(PVLDT_INSTANCE *inst, WPARAM wParam, LPARAM lParam) {
    // The invalidation comes before default processing stores the text, and the title is resized
    // to the new text afterwards.
    InvalidateRect(inst->hwnd, nullptr, TRUE);
    const LRESULT result = DefWindowProcA(inst->hwnd, WM_SETTEXT, wParam, lParam);
    SizeToText(inst);
    return result;
}

extern "C" LRESULT CALLBACK PvlDecor_TitleProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto *inst = static_cast<PVLDT_INSTANCE *>(PvlDecor_AcquireInstance(hwnd, msg, sizeof(PVLDT_INSTANCE)));
    if (!inst) return 0;
    switch (msg) {
    case WM_CREATE: return OnCreate(inst);
    case WM_DESTROY: DeleteOwnFont(inst); return 0;
    case WM_NCDESTROY:
        PvlDecor_FreeInstance(hwnd, inst);
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    case PVLDTM_GETCOLORS: return OnGetColors(inst, reinterpret_cast<PVLDT_COLORS *>(lParam));
    case PVLDTM_GETACTIVE: return inst->fActive;
    case PVLDTM_SETCOLORS: return OnSetColors(inst, reinterpret_cast<const PVLDT_COLORS *>(lParam));
    case PVLDTM_SETACTIVE: return OnSetActive(inst, static_cast<BOOL>(wParam));
    // Enabling or disabling the window sets the active state too; PVLDTM_SETACTIVE changes it
    // alone.
    case WM_ENABLE: OnSetActive(inst, static_cast<BOOL>(wParam)); return 0;
    case WM_SETTEXT: return OnSetText(inst, wParam, lParam);
    case WM_SIZE: SizeToText(inst); return 0;
    case WM_SETFONT: OnSetFont(inst, reinterpret_cast<HFONT>(wParam), LOWORD(lParam)); return 0;
    case WM_NCHITTEST: return HTTRANSPARENT;
    // Dialogs treat the title as a static control.
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_PAINT:
    case WM_PRINTCLIENT: PvlDecor_OnPaint(inst, reinterpret_cast<HDC>(wParam), PvlDecor_PaintTitle); return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}
