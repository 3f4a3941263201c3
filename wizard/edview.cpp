// edview.cpp - CEdView: the code pages' edit window and font, the text emitter, the frame of
// a generation run and the page behaviour the three code pages share.
#include "wizard/edview.h"
#include <cprintinfo.h>
#include "wizard/resource.h"
#include <stdio.h>
#include <string.h>
#include <stdlib.h>

// The three code pages and the base view are made at run time by class name, so each has a
// dynamic-creation entry here; the per-page entries follow the shared code below.
IMPLEMENT_DYNCREATE(CEdView, CEditView)

BEGIN_MESSAGE_MAP(CEdView, CEditView)
    ON_WM_CREATE()
    ON_COMMAND(ID_FILE_PRINT_PREVIEW_WIZ, CView::OnFilePrintPreview)
    ON_COMMAND(ID_FILE_PRINT_WIZ, CView::OnFilePrint)
END_MESSAGE_MAP()

// The column at which line comments start (the 42nd character of a line).
static const int COMMENT_COLUMN = 41;
// The full-width rule that EmitRule writes above and below every box and banner in the generated
// text.
static const char RULE_LINE[] =
    "/*------------------------------------------------------------------------------*/";
// The width of a box's text between "/* " and " */".
static const int BOX_TEXT_WIDTH = 76;
// The child-window ID that Create gives every code page's edit window.
static const UINT IDW_CODEPAGE = 200;

// All run pointers start NULL, so the destructor's EndOutput and the NULL checks in AppendText
// hold before any run.
CEdView::CEdView()
    : m_pOutPos(NULL), m_pOutBuffer(NULL), m_pOutEnd(NULL), m_nOutColumn(0), m_pLayout(NULL), m_hwndSample(NULL),
      m_hdcScreen(NULL), m_lpszStyleName(""), m_fGraphics(FALSE), m_fBitmaps(FALSE), m_fIcons(FALSE),
      m_fDefaultFont(TRUE), m_nFontPoints(8), m_lpszFontWeight("FW_NORMAL"), m_fOutFailed(FALSE) {
    HDC hdc = ::GetDC(NULL);
    // A negative height asks for the character height rather than the cell height: at 96 dots per
    // inch, MulDiv(9, 96, 72) is 12, so the font is made with -12.
    int height = -MulDiv(9, ::GetDeviceCaps(hdc, LOGPIXELSY), 72);
    ::ReleaseDC(NULL, hdc);
    m_fontCode.CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, "Courier");
}

CEdView::~CEdView() {
    // Frees any buffer a run left behind; EndOutput may be called with no run open, because it
    // only frees and clears.
    EndOutput();
}

void CEdView::SetCreateContext(CCreateContext* pContext) {
    // The context is kept by copy, because Create runs later, at the page's first activation, when
    // the caller's context may no longer exist.
    m_createContext = *pContext;
}

BOOL CEdView::Create(CWnd* pParent, CCreateContext* pContext) {
    // The tabbed view runs the page through the dialog manager, which keeps Enter from a
    // multi-line edit that does not ask for it: the user's own lines need ES_WANTRETURN.
    DWORD style = (dwStyleDefault & ~(WS_VISIBLE | WS_BORDER)) | ES_WANTRETURN;
    // An empty rectangle is enough, because the tab control sets the page's size once the page is
    // made active.
    RECT rect = { 0, 0, 0, 0 };
    return CWnd::Create(NULL, "", style, rect, pParent, IDW_CODEPAGE, pContext);
}

int CEdView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CEditView::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The font can only be set once the base class has made the edit control, so it is sent after
    // that call succeeds.
    SendMessage(WM_SETFONT, (WPARAM)(HFONT)m_fontCode, TRUE);
    return 0;
}

/* ---- Printing ---- */

BOOL CEdView::OnPreparePrinting(CPrintInfo* pInfo) {
    // Shows the Print dialog and fills pInfo; printing goes on only when this returns nonzero.
    return DoPreparePrinting(pInfo);
}

// Every page: the program's name at the top left and the document's title at the top right
// over a rule, the page number at the bottom right, all half an inch inside the paper; the
// text goes between them, half an inch below the header and above the footer.
void CEdView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    int cxInch = pDC->GetDeviceCaps(LOGPIXELSX);
    int cyInch = pDC->GetDeviceCaps(LOGPIXELSY);
    // A reference to pInfo's drawing rectangle, so each narrowing below also limits the text area
    // that the base OnPrint lays out at the end.
    CRect& rect = pInfo->m_rectDraw;
    rect.left += cxInch / 2;
    rect.right -= cxInch / 2;
    rect.top += cyInch / 2;
    rect.bottom -= cyInch / 2;

    CFont font;
    font.CreateFont(-MulDiv(10, cyInch, 72), 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, "Courier");
    CFont* pOldFont = pDC->SelectObject(&font);
    const UINT format = DT_SINGLELINE | DT_NOPREFIX;
    pDC->DrawText("PvlTabs/DLL Wizard", -1, &rect, format | DT_LEFT | DT_TOP);
    CDocument* pDoc = GetDocument();
    CString title = pDoc != NULL ? pDoc->GetTitle() : CString();
    // DrawText returns the height of the title line, and the rule is drawn that far below the top
    // margin, just under the header.
    int h = pDC->DrawText(title, -1, &rect, format | DT_RIGHT | DT_TOP);
    char page[32];
    snprintf(page, sizeof page, "Page %u", pInfo->m_nCurPage);
    pDC->DrawText(page, -1, &rect, format | DT_RIGHT | DT_BOTTOM);
    pDC->SelectObject(pOldFont);

    CGdiObject* pOldPen = pDC->SelectStockObject(BLACK_PEN);
    pDC->MoveTo(rect.left, rect.top + h);
    pDC->LineTo(rect.right, rect.top + h);
    pDC->SelectObject(pOldPen);

    // Takes another half inch from the top and bottom, so the body text stays clear of the header
    // rule and of the page number.
    rect.top += cyInch / 2;
    rect.bottom -= cyInch / 2;
    CEditView::OnPrint(pDC, pInfo);
}

/* ---- The output buffer ---- */

BOOL CEdView::BeginOutput() {
    // Frees any earlier buffer first, so a new run never leaks the last one.
    EndOutput();
    m_pOutBuffer = (char*)malloc(EDVIEW_OUTBUFFER);
    if (m_pOutBuffer == NULL) {
        AfxMessageBox("Not enough memory", MB_OK, 0);
        return FALSE;
    }
    // The NUL written at the start means that a run writing nothing yields an empty text and not
    // garbage.
    m_pOutEnd = m_pOutBuffer + EDVIEW_OUTBUFFER;
    m_pOutPos = m_pOutBuffer;
    *m_pOutPos = '\0';
    m_nOutColumn = 0;
    // Clears the failure from an earlier run; once set, the flag stays set until the next
    // BeginOutput.
    m_fOutFailed = FALSE;
    return TRUE;
}

void CEdView::EndOutput() {
    free(m_pOutBuffer);
    m_pOutBuffer = NULL;
    m_pOutPos = NULL;
    m_pOutEnd = NULL;
}

// The buffer doubles until the text fits: a layout of many tabs with long labels that need
// escaping makes a text of several times the first capacity.
BOOL CEdView::OutReserve(size_t n) {
    // After one failed growth every later append is refused, so the text never mixes written parts
    // with skipped parts.
    if (m_fOutFailed)
        return FALSE;
    size_t used = (size_t)(m_pOutPos - m_pOutBuffer);
    size_t capacity = (size_t)(m_pOutEnd - m_pOutBuffer);
    // Uses a strict less-than so one byte stays free for the closing NUL: with 65000 bytes of
    // capacity and 64990 used, 9 more characters fit, but 10 do not.
    if (used + n < capacity)
        return TRUE;
    // Doubles until the text fits: 64990 used plus 20 more is 65010, which is at least 65000, so
    // the capacity becomes 130000.
    while (used + n >= capacity)
        capacity *= 2;
    char* pBuffer = (char*)realloc(m_pOutBuffer, capacity);
    // When realloc fails, the old block stays valid and owned, so the pointers are left as they
    // were and only the flag is set.
    if (pBuffer == NULL) {
        m_fOutFailed = TRUE;
        return FALSE;
    }
    m_pOutBuffer = pBuffer;
    m_pOutPos = pBuffer + used;
    m_pOutEnd = pBuffer + capacity;
    return TRUE;
}

// Every CR LF pair inside the text is a pair the column restarts at; a lone CR or LF, or the
// halves of a pair split between two appends, count as columns.
void CEdView::AppendText(LPCSTR text, int n) {
    if (m_pOutBuffer == NULL || n <= 0)
        return;
    // Stops at an embedded NUL, so n is an upper bound and not an exact count.
    size_t length = strnlen(text, (size_t)n);
    if (!OutReserve(length))
        return;
    memcpy(m_pOutPos, text, length);
    m_pOutPos += length;
    *m_pOutPos = '\0';
    size_t after = 0;
    // Counts the characters after the last CR LF. For "ab\r\ncd", after is 0 at 'c' and 1 at '\n',
    // and at 2 the pair is found, so the column becomes 2.
    while (after + 2 <= length && !(text[length - after - 2] == '\r' && text[length - after - 1] == '\n'))
        after++;
    if (after + 2 <= length)
        m_nOutColumn = (int)after;
    else
        m_nOutColumn += (int)length;
}

/* ---- Placeholders ---- */

void CEdView::Emit(LPCSTR text) {
    struct Placeholder { const char* name; int len; };
    static const Placeholder names[] = {
        { "hwndTab", 7 }, { "m_Tab", 5 }, { "IDC_TAB", 7 }, { "CSheetClass", 11 },
        { "CSheetBaseClass", 15 }, { "CPageClass", 10 }, { "CPageBaseClass", 14 },
    };
    const WIZARD_LAYOUT* layout = m_pLayout;
    const char* run = text;
    const char* p = text;
    while (*p != '\0') {
        if (p[0] == '$' && p[1] == '$') {
            // Writes the plain text before the "$$" in one piece.
            AppendText(run, (int)(p - run));
            p += 2;
            // The count 7 matches the names table. The first name that matches is used; no name is
            // a prefix of a later one.
            for (int i = 0; i < 7; i++) {
                if (strncmp(p, names[i].name, names[i].len) != 0)
                    continue;
                p += names[i].len;
                // With no layout the placeholder is dropped from the text. A "$$" followed by no
                // known name is dropped, and the text after it is kept.
                if (layout != NULL) {
                    // Index i lines up with names[i]: for example hwndTab gives TabsC, and
                    // CPageBaseClass gives PageBaseClass.
                    const CString* values[] = { &layout->TabsC, &layout->TabsCPP, &layout->TabsID,
                        &layout->SheetClass, &layout->SheetBaseClass, &layout->PageClass,
                        &layout->PageBaseClass };
                    AppendText(*values[i], values[i]->GetLength());
                }
                break;
            }
            run = p;
            // The character after a replacement is always text.
            if (*p != '\0')
                ++p;
            continue;
        }
        ++p;
    }
    // The text after the last placeholder, or the whole text when there is none.
    AppendText(run, (int)(p - run));
}

/* ---- Strings ---- */

// Labels and tooltips are written so that the compiled string equals them: quotes,
// backslashes, control characters and bytes outside ASCII are escaped, a second question
// mark cannot start a trigraph, and no placeholder is replaced inside them (a literal "$$"
// stays "$$"). In a comment, "*/" cannot end the comment early and "/*" cannot open one
// inside it (compilers warn of that).
void CEdView::EmitString(LPCSTR text, BOOL fComment) {
    // Written in pieces of the size of a label's escaped form.
    char out[512];
    // Counts the bytes waiting in out. prev is the source byte before the current one, used for
    // the trigraph and comment-marker checks.
    int n = 0;
    unsigned char prev = '\0';
    for (const unsigned char* p = (const unsigned char*)text; *p != '\0'; prev = *p++) {
        // One byte expands to at most four, so flushing above 504 keeps every write inside the 512
        // bytes.
        if (n > (int)sizeof out - 8) {
            AppendText(out, n);
            n = 0;
        }
        unsigned char ch = *p;
        switch (ch) {
        case '\r': out[n++] = '\\'; out[n++] = 'r'; break;
        case '\n': out[n++] = '\\'; out[n++] = 'n'; break;
        case '\t': out[n++] = '\\'; out[n++] = 't'; break;
        case '"':
        case '\\':
            out[n++] = '\\';
            out[n++] = (char)ch;
            break;
        case '?':
            if (prev == '?')
                out[n++] = '\\';
            out[n++] = '?';
            break;
        case '/':
            // Outside a comment, '/' and '*' need no escape, so fComment decides both cases.
            if (fComment && prev == '*')
                out[n++] = '\\';
            out[n++] = '/';
            break;
        case '*':
            if (fComment && prev == '/')
                out[n++] = '\\';
            out[n++] = '*';
            break;
        default:
            if (ch < 0x20 || ch >= 0x7f) {
                // Three octal digits: a following digit cannot join the escape.
                out[n++] = '\\';
                // Byte 0xE9 (233) gives the digits 233>>6 = 3, (233>>3)&7 = 5 and 233&7 = 1, so it
                // is written as \351.
                out[n++] = (char)('0' + (ch >> 6));
                out[n++] = (char)('0' + ((ch >> 3) & 7));
                out[n++] = (char)('0' + (ch & 7));
            } else {
                out[n++] = (char)ch;
            }
            break;
        }
    }
    // Writes the last piece; an empty text gives n = 0, and AppendText ignores that.
    AppendText(out, n);
}

/* ---- Columns and values ---- */

void CEdView::PadToCommentColumn(LPCSTR comment) {
    // One space for each column up to COMMENT_COLUMN, so n never exceeds the array.
    static const char spaces[] = "                                         ";   // 41
    // At column 10 this pads with 31 spaces. At exactly column 41, n is 0 and AppendText adds
    // nothing.
    int n = COMMENT_COLUMN - m_nOutColumn;
    // A line already past the column has its comment moved to a new line, indented to column 41.
    if (n < 0) {
        AppendText("\r\n", 2);
        n = COMMENT_COLUMN;
    }
    AppendText(spaces, n);
    if (comment != NULL)
        Emit(comment);
}

// Text, padding, the comment, then CR LF. Both strings go through Emit, so placeholders in them
// are replaced.
void CEdView::EmitWithComment(LPCSTR text, LPCSTR comment) {
    Emit(text);
    PadToCommentColumn(comment);
    Emit("\r\n");
}

void CEdView::EmitBool(BOOL f) {
    // The trailing comma and space follow the value, since each flag is one member of a brace
    // initialiser.
    Emit(f ? "TRUE, " : "FALSE, ");
}

void CEdView::EmitColor(COLORREF color, BOOL fComma) {
    char text[40];
    if (color == PVLTABS_NOCOLOR)
        strcpy(text, "PVLTABS_NOCOLOR");
    else
        snprintf(text, sizeof text, "RGB(%d,%d,%d)", (int)(color & 0xFF), (int)((color >> 8) & 0xFF),
                 (int)((color >> 16) & 0xFF));
    Emit(text);
    if (fComma)
        Emit(", ");
}

void CEdView::EmitGraphicLocation(int location) {
    static const char* const names[] = {
        "PVLTABS_GRAPH_NONE", "PVLTABS_LEFTVALIGN", "PVLTABS_RIGHTVALIGN",
        "PVLTABS_GRAPH_LEFTVALIGN", "PVLTABS_GRAPH_RIGHTVALIGN", "PVLTABS_GRAPH_TOP",
        "PVLTABS_GRAPH_BOTTOM", "PVLTABS_GRAPH_LEFT", "PVLTABS_GRAPH_RIGHT",
    };
    // Locations 0 to 8 index the table; any other value is written as PVLTABS_GRAPH_LEFT.
    Emit(location >= 0 && location <= 8 ? names[location] : "PVLTABS_GRAPH_LEFT");
}

/* ---- Line forms ---- */

void CEdView::EmitLine(LPCSTR text) {
    Emit(text);
    Emit("\r\n");
}

void CEdView::EmitEmptyLine() {
    Emit("\r\n");
}

void CEdView::EmitLines(const LPCSTR* lines, int nLines) {
    for (int i = 0; i < nLines; i++)
        EmitLine(lines[i]);
}

void CEdView::EmitRule() {
    // Rules are whole lines of their own, ended by CR LF.
    EmitLine(RULE_LINE);
}

void CEdView::EmitBox(const LPCSTR* lines, int nLines) {
    EmitRule();
    for (int i = 0; i < nLines; i++) {
        char line[100];
        // Pads each text to 76 columns, so a box line is 82 characters. A longer text is not cut
        // to fit; only the 100-byte buffer limits it.
        snprintf(line, sizeof line, "/* %-*s */", BOX_TEXT_WIDTH, lines[i]);
        EmitLine(line);
    }
    EmitRule();
}

void CEdView::EmitIndentedNotes(const LPCSTR* lines, int nLines) {
    for (int i = 0; i < nLines; i++) {
        char line[100];
        // Four spaces, 3, 55 and 3 give the 65 columns the header names.
        snprintf(line, sizeof line, "    /* %-55s */", lines[i]);
        EmitLine(line);
    }
}

void CEdView::EmitWideNotes(const LPCSTR* lines, int nLines) {
    for (int i = 0; i < nLines; i++) {
        char line[100];
        // 3 + 77 + 3 gives 83 columns.
        snprintf(line, sizeof line, "/* %-77s */", lines[i]);
        EmitLine(line);
    }
}

void CEdView::EmitBanner(LPCSTR titleLine) {
    // The fixed text that follows the generator's own title line in every banner, each line boxed
    // like EmitBox.
    static const LPCSTR texts[] = {
        "The following code is generated to assist you in implementing PvlTabs/DLL in",
        "your application.  This code should be used as an example and does need some",
        "modifications to be suitable for your application.",
        "This code can be recreated using the current .TAB file being edited.",
    };
    EmitRule();
    EmitLine(titleLine);
    for (int i = 0; i < 4; i++) {
        char line[100];
        snprintf(line, sizeof line, "/* %-*s */", BOX_TEXT_WIDTH, texts[i]);
        EmitLine(line);
    }
    EmitRule();
    EmitEmptyLine();
}

/* ---- The tabs of the sample ---- */

int CEdView::TabCount() const {
    // With no sample control there are no tabs, so every per-tab loop runs zero times.
    return m_hwndSample != NULL ? (int)::SendMessage(m_hwndSample, PVLTABSM_GETTABCOUNT, 0, 0) : 0;
}

static BOOL GetSampleTab(HWND hwndSample, int index, PVLTABS_TAB* pTab) {
    // Zeroed first, so a tab the control does not fill reads as no label, no tooltip and location
    // 0; the callers ignore the return value.
    memset(pTab, 0, sizeof *pTab);
    return (BOOL)::SendMessage(hwndSample, PVLTABSM_GETTABINFO, (WPARAM)index, (LPARAM)pTab);
}

void CEdView::EmitControlInitData(LPCSTR styleName, BOOL fC) {
    // Assumes a run is open: BeginRun set m_pLayout.
    const WIZARD_LAYOUT& l = *m_pLayout;
    char text[64];
    EmitLine("/*- Tab Control Initialization Data --------------------------------------------*/");
    EmitEmptyLine();
    EmitLine("static const PVLTABS_CONTROL CtlInit = {");
    Emit("    ");
    Emit(styleName);
    EmitWithComment(",", "/* tab style */");
    // Written in the order of the members that follow the style in PVLTABS_CONTROL.
    const struct { int value; LPCSTR comment; } numbers[] = {
        { l.nRows, "/* number of rows */" },
        { l.nRowTabs, "/* number of tabs per row (if fFixed) */" },
        { l.leftMargin, "/* width of left margin */" },
        { l.rightMargin, "/* width of right margin */" },
    };
    for (int i = 0; i < 4; i++) {
        snprintf(text, sizeof text, "    %d,", numbers[i].value);
        EmitWithComment(text, numbers[i].comment);
    }
    // The members after the margins in their order: the flags, with the four pointers
    // (always NULL here) between the first nine and the last three.
    const struct { const BOOL* pf; LPCSTR comment; } members[] = {
        { &l.fFixed, "/* same width for all tabs */" },
        { &l.fClientArea, "/* Client area wanted */" },
        { &l.fMultiline, "/* allow multiline label text */" },
        { &l.fDialog, "/* use with dialog */" },
        { &l.fTextOnly, "/* use specified background color only for text */" },
        { &l.fScrollable, "/* scrollable tabs */" },
        { &l.fHideScrollButtons, "/* hide scroll buttons */" },
        { &l.fBoldFont, "/* bold font for active tab wanted */" },
        { &l.fFillComplete, "/* fill rows completely */" },
        { NULL, "/* scroll button bitmap */" },
        { NULL, "/* Dialog data associated with active tab */" },
        { NULL, "/* Dialog window handle associated with active tab */" },
        { NULL, "/* Frame, used as client area */" },
        { &l.fToolTips, "/* Tooltips wanted */" },
        { &l.fDropText, "/* drop text if it doesn't fit */" },
        { &l.fCondScrollButtons, "/* conditional scroll buttons */" },
    };
    for (const auto& member : members) {
        Emit("    ");
        // A NULL entry stands for a pointer member, which is always written as NULL.
        if (member.pf != NULL)
            EmitBool(*member.pf);
        else
            Emit("NULL,");
        PadToCommentColumn(member.comment);
        EmitEmptyLine();
    }
    EmitLine("};");
    EmitEmptyLine();

    // Declared outside the loop, because after it i holds the number of tabs written, which
    // decides the closing note.
    int i;
    for (i = 0; i < TabCount(); i++) {
        PVLTABS_TAB tab;
        GetSampleTab(m_hwndSample, i, &tab);
        // The label goes into a comment after the declaration, so it is escaped for a comment.
        snprintf(text, sizeof text, "static const PVLTABS_TAB Tab%d = {   /*", i);
        Emit(text);
        if (tab.lpszLabel != NULL)
            EmitString(tab.lpszLabel, TRUE);
        EmitLine(" */");
        Emit("    ");
        EmitColor(tab.colorBg, TRUE);
        EmitColor(tab.colorFg, TRUE);
        PadToCommentColumn("/* background, foreground color */");
        EmitEmptyLine();
        Emit("    ");
        EmitColor(tab.colorBgSel, TRUE);
        EmitColor(tab.colorFgSel, TRUE);
        PadToCommentColumn("/* background, foreground color (when selected) */");
        EmitEmptyLine();
        Emit("    { ");
        EmitGraphicLocation(tab.graph.location);
        // Any type other than icon or bitmap is written as 0.
        Emit(tab.graph.type == PVLTABS_GRAPH_ICON ? ", PVLTABS_GRAPH_ICON },"
             : tab.graph.type == PVLTABS_GRAPH_BITMAP ? ", PVLTABS_GRAPH_BITMAP }," : ", 0 },");
        PadToCommentColumn("/* Bitmap, Icon */");
        EmitEmptyLine();
        Emit("    ");
        EmitBool(tab.fEnabled);
        PadToCommentColumn("/* enabled/disabled */");
        EmitEmptyLine();
        // Only the C text gets the commented-out callback member, so only it gets the note below.
        if (fC) {
            EmitWithComment("    0,", "/* userdata */");
            // The callback member is pointer-sized: it is cast to DWORD_PTR, never to DWORD.
            EmitWithComment("//  (DWORD_PTR) Page_callback", "/* user supplied tab callback */");
        } else {
            EmitWithComment("    0", "/* userdata */");
        }
        EmitLine("};");
    }
    EmitEmptyLine();
    // Written only when at least one tab carried that commented callback line.
    if (fC && i > 0) {
        EmitLine("/* Replace \"Page_callback\" with the names of the actual        */");
        EmitLine("/* callback routines once they have been implemented and       */");
        EmitLine("/* remove the comment marks.                                   */");
        EmitEmptyLine();
    }
}

void CEdView::EmitColorBlock(LPCSTR getLine, LPCSTR getComment, LPCSTR setLine, LPCSTR setComment, BOOL fC) {
    // Assumes a run is open, as for EmitControlInitData.
    const PVLTABS_COLORS& c = m_pLayout->colors;
    const struct { COLORREF color; LPCSTR member; LPCSTR words; } colors[] = {
        { c.colorBg, "colorBg", "Background color" },
        { c.colorFg, "colorFg", "Foreground color" },
        { c.color1, "color1", "Usually used for black border" },
        { c.color2, "color2", "Usually used for shadow lines" },
        { c.color3, "color3", "Usually used for highlight lines" },
        { c.color4, "color4", "Usually used for somewhat highlight'ed lines" },
    };
    BOOL fAny = FALSE;
    // The whole block, including the getLine and setLine calls, is skipped when all six colours
    // are PVLTABS_NOCOLOR.
    for (int i = 0; i < 6; i++)
        fAny |= colors[i].color != PVLTABS_NOCOLOR;
    if (!fAny)
        return;
    EmitLine("    /* Change the default colors */");
    EmitEmptyLine();
    EmitLine("    {");
    EmitLine("        PVLTABS_COLORS Colors;");
    EmitWithComment(getLine, getComment);
    for (int i = 0; i < 6; i++) {
        // Only the colours that are set get an assignment; the others keep what getLine fetched.
        if (colors[i].color == PVLTABS_NOCOLOR)
            continue;
        char text[64], comment[80];
        snprintf(text, sizeof text, "        Colors.%s = ", colors[i].member);
        Emit(text);
        EmitColor(colors[i].color, FALSE);
        Emit(";");
        // The C text gets block comments, and the C++ texts get line comments.
        snprintf(comment, sizeof comment, fC ? "/* %s */" : "// %s", colors[i].words);
        PadToCommentColumn(comment);
        EmitEmptyLine();
    }
    EmitWithComment(setLine, setComment);
    EmitLine("    }");
    EmitEmptyLine();
}

// Only graphic locations 3 to 8 place a graphic; 1 and 2 (with type 0) align the text and
// name no graphic, so they get the initialiser line: a graphic line would name a handle the
// generated code never declares.
static BOOL HasGraphic(const PVLTABS_TAB& tab) {
    return tab.graph.location >= PVLTABS_GRAPH_LEFTVALIGN;
}

void CEdView::EmitTabLines(int index, LPCSTR addTab, LPCSTR setToolTip, LPCSTR bitmapLine,
                           LPCSTR iconLine, LPCSTR setInfoTab, LPCSTR setInfoPrefix) {
    PVLTABS_TAB tab;
    // The tab is read again here and not taken from BeginRun's pass, so the lines follow the
    // control as it is now.
    GetSampleTab(m_hwndSample, index, &tab);
    char text[64];
    Emit(addTab);
    Emit("\"");
    if (tab.lpszLabel != NULL)
        EmitString(tab.lpszLabel);
    EmitLine("\"));");
    // A NULL or empty tooltip writes no tooltip line.
    if (tab.lpszToolTip != NULL && tab.lpszToolTip[0] != '\0') {
        Emit(setToolTip);
        Emit("\"");
        EmitString(tab.lpszToolTip);
        EmitLine("\"));");
    }
    if (HasGraphic(tab)) {
        snprintf(text, sizeof text, "    Tab = Tab%d;", index);
        EmitLine(text);
        // Every non-bitmap type takes the icon line, matching how BeginRun sets m_fIcons.
        EmitLine(tab.graph.type == PVLTABS_GRAPH_BITMAP ? bitmapLine : iconLine);
        EmitLine(setInfoTab);
    } else {
        // Writes the tab's initialiser straight to the set-info call, for example "Tab2);" after
        // the prefix.
        snprintf(text, sizeof text, "Tab%d);", index);
        Emit(setInfoPrefix);
        EmitLine(text);
    }
}

/* ---- The frame of a run ---- */

void CEdView::BeginRun(const WIZARD_LAYOUT& layout, HWND hwndSample) {
    m_pLayout = &layout;
    m_hwndSample = hwndSample;
    // Held until EndRun, which releases it.
    m_hdcScreen = ::GetDC(NULL);
    int logPixelsY = ::GetDeviceCaps(m_hdcScreen, LOGPIXELSY);
    // The height that 8 points takes on this screen: at 96 dots per inch, MulDiv(8, 96, 72) is 11.
    int defaultHeight = MulDiv(8, logPixelsY, 72);

    const PVLTABS_STYLEINFO* styles = PvlTabs_GetStyleInfo();
    // A style index outside the table uses entry 0, so the name is always a table entry.
    int style = layout.style >= 0 && layout.style < PVLTABS_NSTYLES ? layout.style : 0;
    m_lpszStyleName = styles[style].lpszName;

    // Cleared first, because the view keeps them between runs.
    m_fGraphics = m_fBitmaps = m_fIcons = FALSE;
    for (int i = 0; i < TabCount(); i++) {
        PVLTABS_TAB tab;
        GetSampleTab(hwndSample, i, &tab);
        if (!HasGraphic(tab))
            continue;
        m_fGraphics = TRUE;
        if (tab.graph.type == PVLTABS_GRAPH_BITMAP)
            m_fBitmaps = TRUE;
        else
            m_fIcons = TRUE;   // the per-tab lines give every other type the icon
    }

    const LOGFONT& lf = layout.logFont;
    // The default font must match the face, the height and the weight, and the height's sign is
    // ignored: at 96 dots per inch an lfHeight of -11 counts as default.
    m_fDefaultFont = strcmp(lf.lfFaceName, "MS Sans Serif") == 0 && abs(lf.lfHeight) == defaultHeight &&
                     lf.lfWeight == FW_NORMAL;
    // An lfHeight of -13 at 96 dots per inch gives MulDiv(13, 72, 96), which rounds to 10 points.
    m_nFontPoints = MulDiv(abs(lf.lfHeight), 72, logPixelsY);
    // Any weight above normal is written as bold.
    m_lpszFontWeight = lf.lfWeight > FW_NORMAL ? "FW_BOLD" : "FW_NORMAL";
}

// Ends what BeginRun started; the layout pointer is cleared because it points at the caller's
// object.
BOOL CEdView::EndRun() {
    ::ReleaseDC(NULL, m_hdcScreen);
    m_hdcScreen = NULL;
    m_pLayout = NULL;
    if (!m_fOutFailed)
        return TRUE;
    // A text with a part left out would be taken for whole code: none is shown.
    EndOutput();
    AfxMessageBox("Not enough memory", MB_OK, 0);
    return FALSE;
}

BOOL CEdView::GenerateText(const WIZARD_LAYOUT& layout, HWND hwndSample, CString& text) {
    text = "";
    if (!BeginOutput())
        return FALSE;
    BeginRun(layout, hwndSample);
    EmitBlocks();
    if (!EndRun())
        return FALSE;
    // The CString takes the text before EndOutput frees the buffer.
    text = m_pOutBuffer;
    EndOutput();
    return TRUE;
}

void CEdView::GenerateIntoWindow() {
    // Emptied first, together with the undo history, so an early return below leaves a blank page
    // and not the last layout's code.
    SetWindowText("");
    SendMessage(EM_EMPTYUNDOBUFFER, 0, 0);
    const WIZARD_LAYOUT* layout = EdViewLayout();
    // With no current layout the page stays empty.
    if (layout == NULL || !BeginOutput())
        return;
    BeginRun(*layout, EdViewSampleTabs());
    EmitBlocks();
    if (!EndRun())
        return;
    SetWindowText(m_pOutBuffer);
    // When the window holds no text after being set, a notice is shown in its place.
    if (GetWindowTextLength() == 0)
        SetWindowText("Too much data to display.");
    EndOutput();
}

/* ---- The page behaviour ---- */

void CEdView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
    CEditView::OnUpdate(pSender, lHint, pHint);
    // A hidden page has no text; it is made when the page is shown.
    if (m_hWnd != NULL && IsWindowVisible())
        GenerateIntoWindow();
}

BOOL CEdView::ActivateCodePage(CWnd* pParent, CPvlTabs* pTabCtl) {
    if (m_hWnd == NULL) {
        if (!Create(pParent, &m_createContext))
            return FALSE;
    } else {
        // Refreshes through the path a document change takes; the generation below runs in any
        // case, because OnUpdate skips a window that is not visible.
        OnUpdate(NULL, 0, NULL);
    }
    GenerateIntoWindow();
    // Makes this window the tab control's current page before it is shown and given focus.
    PvlTabs_SetPageActive(m_hWnd, pTabCtl->m_hWnd, NULL);
    EnableWindow(TRUE);
    ShowWindow(SW_SHOW);
    SetFocus();
    return TRUE;
}

void CEdView::DeactivateCodePage(CWnd*, CPvlTabs* pTabCtl, BOOL fFinal) {
    // The tab control's handle is taken first. After a final deactivation the view may be gone, so
    // the last call uses only this local.
    HWND hwndTab = pTabCtl->m_hWnd;
    if (fFinal) {
        // The view deletes itself once its window is gone; without a window at once.
        if (m_hWnd != NULL)
            DestroyWindow();
        else
            delete this;
    } else {
        // A page that is left is hidden, disabled and emptied; its text is made again at its next
        // activation.
        ShowWindow(SW_HIDE);
        EnableWindow(FALSE);
        SetWindowText("");
    }
    PvlTabs_SetPageInactive(hwndTab);
}

/* ---- The three pages ---- */

IMPLEMENT_DYNCREATE(CCEdView, CEdView)
IMPLEMENT_DYNCREATE(CMFCEdView, CEdView)
IMPLEMENT_DYNCREATE(COWLEdView, CEdView)

void CCEdView::GenerateCode() { GenerateIntoWindow(); }
// The three pages differ only in their EmitBlocks, so generation, activation and deactivation all
// go through the shared CEdView code.
void CMFCEdView::GenerateCode() { GenerateIntoWindow(); }
void COWLEdView::GenerateCode() { GenerateIntoWindow(); }

// Each page's activation is the shared one.
BOOL CCEdView::ActivatePage(CWnd* pParent, CPvlTabs* pTabCtl) { return ActivateCodePage(pParent, pTabCtl); }
BOOL CMFCEdView::ActivatePage(CWnd* pParent, CPvlTabs* pTabCtl) { return ActivateCodePage(pParent, pTabCtl); }
BOOL COWLEdView::ActivatePage(CWnd* pParent, CPvlTabs* pTabCtl) { return ActivateCodePage(pParent, pTabCtl); }

// May delete the view when fFinal is set, so nothing follows the call.
void CCEdView::DeactivatePage(CWnd* pParent, CPvlTabs* pTabCtl, BOOL fFinal) {
    DeactivateCodePage(pParent, pTabCtl, fFinal);
}
void CMFCEdView::DeactivatePage(CWnd* pParent, CPvlTabs* pTabCtl, BOOL fFinal) {
    DeactivateCodePage(pParent, pTabCtl, fFinal);
}
void COWLEdView::DeactivatePage(CWnd* pParent, CPvlTabs* pTabCtl, BOOL fFinal) {
    DeactivateCodePage(pParent, pTabCtl, fFinal);
}
