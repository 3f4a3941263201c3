// edview.h - the source-code pages of the wizard's tabbed view: CEdView, an edit view with the
// text emitter every code generator writes through, and the three pages (C, C++/MFC,
// C++/OWL), each a window page of the tabbed view that generates its text when its tab
// becomes current and drops it when the tab is left.
#pragma once

#include <afxwin.h>
#include <ceditview.h>
#include "tabs/pvltb.h"
#include "wizard/wizardlayout.h"

// The first capacity of the output buffer of one generation run (the terminating NUL
// included); the buffer grows as the text needs, so every text is whole.
#define EDVIEW_OUTBUFFER 65000

// The words of a C++ class library in the blocks the C++ texts share.
struct CxxWords {
    LPCSTR prefix;         // of the wrapper and application classes: "C" or "T"
    LPCSTR instance;       // the expression that gives the program's instance
    LPCSTR exitInstance;   // the application's member that ends it
    LPCSTR sizeHandler;    // the parent's WM_SIZE handler
    LPCSTR windowClass;    // the library's window class
};

class CEdView : public CEditView {
    DECLARE_DYNCREATE(CEdView)
public:
    CEdView();
    virtual ~CEdView();

    // Regular 9-point "Courier" of the screen.
    CFont m_fontCode;
    CCreateContext m_createContext;
    char* m_pOutPos;        // write position, NULL outside a run
    char* m_pOutBuffer;     // start of the buffer, NULL outside a run
    char* m_pOutEnd;        // end of the buffer's capacity
    int m_nOutColumn;       // characters since the last CR LF

    // The hidden, borderless edit window (ID 200) of a page; the tab control sizes it.
    BOOL Create(CWnd* pParent, CCreateContext* pContext);
    virtual void SetCreateContext(CCreateContext* pContext);

    // The emitter: everything a generator writes goes through these into the output buffer.
    BOOL BeginOutput();
    void EndOutput();
    void AppendText(LPCSTR text, int n);
    void Emit(LPCSTR text);
    // A label or tooltip as it must appear inside a C string literal (fComment FALSE) or a
    // C comment (fComment TRUE): the generated string equals the text, byte for byte.
    void EmitString(LPCSTR text, BOOL fComment = FALSE);
    void PadToCommentColumn(LPCSTR comment);
    void EmitWithComment(LPCSTR text, LPCSTR comment);
    void EmitBool(BOOL f);
    void EmitColor(COLORREF color, BOOL fComma);
    void EmitGraphicLocation(int location);
    void EmitControlInitData(LPCSTR styleName, BOOL fC);

    // The line forms of the generated texts.
    void EmitLine(LPCSTR text);
    void EmitEmptyLine();
    void EmitLines(const LPCSTR* lines, int nLines);
    void EmitBox(const LPCSTR* lines, int nLines);
    void EmitRule();
    // Comment runs of fixed width: "    /* text */" 65 characters wide, "/* text */" 83 wide.
    void EmitIndentedNotes(const LPCSTR* lines, int nLines);
    void EmitWideNotes(const LPCSTR* lines, int nLines);

    // One generation run without a window: the whole text for the layout and the tabs of the
    // sample control hwndSample, as GenerateCode would show it. FALSE when the memory for
    // the text could not be had (the user was told).
    BOOL GenerateText(const WIZARD_LAYOUT& layout, HWND hwndSample, CString& text);

    // What a run knows while the blocks are written.
    const WIZARD_LAYOUT* m_pLayout;
    HWND m_hwndSample;
    HDC m_hdcScreen;
    LPCSTR m_lpszStyleName;
    BOOL m_fGraphics, m_fBitmaps, m_fIcons;
    BOOL m_fDefaultFont;
    // The point size and weight name of the layout's font in generated font code.
    int m_nFontPoints;
    LPCSTR m_lpszFontWeight;

protected:
    // The generator's blocks, in order.
    virtual void EmitBlocks() {}
    // The whole frame of a run into the view's window: empties it, generates, shows the text.
    void GenerateIntoWindow();

    // A layout that changes while the page is shown (a rejected file, the gallery) gets its
    // text at once: what the page shows, copies and prints is the layout in the Sample.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

    // The page behaviour the three code pages share: the window made at the first
    // activation (refreshed at the next ones), the text generated, then shown as the tab
    // control's page.
    BOOL ActivateCodePage(CWnd* pParent, CPvlTabs* pTabCtl);
    // May delete the view: the caller touches nothing of it afterwards.
    void DeactivateCodePage(CWnd* pParent, CPvlTabs* pTabCtl, BOOL fFinal);

    // The per-tab lines common to all generators: add-tab line, tooltip line, the graphic
    // or the initialiser set-info line. The texts in between are the generator's.
    void EmitTabLines(int index, LPCSTR addTab, LPCSTR setToolTip, LPCSTR bitmapLine,
                      LPCSTR iconLine, LPCSTR setInfoTab, LPCSTR setInfoPrefix);
    // The colour block, in C (fC) or C++ comments.
    void EmitColorBlock(LPCSTR getLine, LPCSTR getComment, LPCSTR setLine, LPCSTR setComment, BOOL fC);
    void EmitCxxRegistration(const CxxWords& w);
    // The dialog's window styles, or the box before the creation of a window's control: TRUE
    // when the creation lines follow (then EmitCxxResizeNote).
    BOOL EmitCxxPlacement(const CxxWords& w);
    void EmitCxxResizeNote(const CxxWords& w);
    void EmitCxxParentDefinitions(const CxxWords& w);
    // Creating the layout's font (not the default font): createFormat takes the weight name
    // and ends where the face name follows.
    void EmitCxxFontCreation(LPCSTR validNote, LPCSTR createFormat, LPCSTR setFontLine);
    // The banner with the generator's title line.
    void EmitBanner(LPCSTR titleLine);
    int TabCount() const;

    // Printing: the Print dialog, then every page with a header and a footer around the
    // text.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);

    DECLARE_MESSAGE_MAP()

private:
    // Set when the buffer could not grow: nothing more is written, and the run gives no text.
    BOOL m_fOutFailed;
    // Room for n more characters and the NUL behind them.
    BOOL OutReserve(size_t n);
    void BeginRun(const WIZARD_LAYOUT& layout, HWND hwndSample);
    // FALSE when the run's text is not whole (out of memory; the user was told).
    BOOL EndRun();
};

class CCEdView : public CEdView, public CPvlTabsWindowPage {
    DECLARE_DYNCREATE(CCEdView)
public:
    virtual void GenerateCode();
    virtual BOOL ActivatePage(CWnd* pParent, CPvlTabs* pTabCtl);
    virtual void DeactivatePage(CWnd* pParent, CPvlTabs* pTabCtl, BOOL fFinal);
protected:
    virtual void EmitBlocks();
};

class CMFCEdView : public CEdView, public CPvlTabsWindowPage {
    DECLARE_DYNCREATE(CMFCEdView)
public:
    virtual void GenerateCode();
    virtual BOOL ActivatePage(CWnd* pParent, CPvlTabs* pTabCtl);
    virtual void DeactivatePage(CWnd* pParent, CPvlTabs* pTabCtl, BOOL fFinal);
protected:
    virtual void EmitBlocks();
};

class COWLEdView : public CEdView, public CPvlTabsWindowPage {
    DECLARE_DYNCREATE(COWLEdView)
public:
    virtual void GenerateCode();
    virtual BOOL ActivatePage(CWnd* pParent, CPvlTabs* pTabCtl);
    virtual void DeactivatePage(CWnd* pParent, CPvlTabs* pTabCtl, BOOL fFinal);
protected:
    virtual void EmitBlocks();
};

// Where a page's run finds the layout and the live sample tab control (the current document
// and the Sample dialog's control in the wizard; a test program supplies its own).
const WIZARD_LAYOUT* EdViewLayout();
HWND EdViewSampleTabs();
