// gallerydlg.h - the style gallery: a modal dialog that browses the numbered layout files of
// the GALLERY folder (TAB0.STY, TAB1.STY, ...) in a preview tab control and takes the shown
// one over as the current layout.
#pragma once

#include <afxwin.h>
#include "decor/pvldecor_mfc.h"
#include "wizard/sampletabs.h"
#include "wizard/wizardlayout.h"

class CGalleryDlg : public CDialog {
public:
    explicit CGalleryDlg(CWnd* pParent = NULL);

    CStatic m_stcPath;              // full path of the entry on display
    CButton m_btnNext;
    CButton m_btnBack;
    CSampleTabs m_tabPreview;
    CPvlDecorBitmap m_decoLogo;     // the embossed, brick-tiled background
    CGdiObject m_bmpLogo;           // the logo picture the background tiles
    CFont m_fontPreview;            // the shown entry's font, which the preview shows
    CString m_strFolder;            // the gallery folder, ending with a backslash
    RECT m_rcPreview;               // the preview area in the dialog's client coordinates
    int m_nEntry;                   // the entry on display

    // The gallery folder of a program file: GALLERY\ in the program's folder, or in its parent
    // when the program's folder is named exactly BIN, WIN16 or WIN32 (case counts).
    static CString GalleryFolderOf(LPCTSTR lpszProgramPath);
    // TAB<n>.STY in the gallery folder.
    CString EntryPath(int n) const;
    BOOL EntryExists(int n) const;
    // Shows entry n in the preview. An entry that cannot be read has shown the reader's
    // message; the preview and m_nEntry then stay as they were and the result is FALSE.
    BOOL LoadEntry(int n);
    // Previous while there is an entry before this one, Next while the following one exists.
    void UpdateButtons();
    // Gallery entries always show tooltips: on in the record and the control, and every tab i
    // gets "ToolTip for tab number i".
    static void SetGalleryToolTips(WIZARD_LAYOUT& layout, HWND hwndTab);

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();
    virtual void OnOK();

    afx_msg void OnNext();
    afx_msg void OnBack();
    afx_msg void OnHelp();

    DECLARE_MESSAGE_MAP()

private:
    // The preview shows the entry's font and control colours, as OK gives them to the sample.
    void ShowEntryLook(const WIZARD_LAYOUT& layout);
    // Where the preview goes for a stored size in dialog units (-1: none stored): fitted
    // into the preview area and centred in it.
    RECT PreviewRect(int cx, int cy) const;
};
