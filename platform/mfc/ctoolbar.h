// CToolBar: a row of command buttons on the common controls' toolbar. The images come from
// one bitmap (images side by side, light grey shown as the button face); the buttons send
// their commands to the frame like menu items, and the frame's command route enables and
// checks them at idle time. With CBRS_TOOLTIPS a button's tooltip is the text after the
// "\n" of its command's string resource.
#pragma once
#include "ccontrolbar.h"
#include <commctrl.h>
#include <vector>

class CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar();
    virtual ~CToolBar();

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
    // Button and image size in pixels (23 x 22 and 16 x 15 unless set).
    void SetSizes(SIZE sizeButton, SIZE sizeImage);
    BOOL LoadBitmap(LPCTSTR lpszResourceName);
    BOOL LoadBitmap(UINT nIDResource) { return LoadBitmap(MAKEINTRESOURCE(nIDResource)); }
    // One button per command, ID_SEPARATOR for a gap; the buttons take the bitmap's images in
    // order.
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);

    virtual SIZE CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

protected:
    // The tooltips' text requests come to the toolbar from its tooltip control.
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    // Gives the toolbar the bitmap's images at the image size and the button size.
    void ApplyImages();

    SIZE m_sizeButton;
    SIZE m_sizeImage;
    HBITMAP m_hbmImages;
    HIMAGELIST m_hImageList;
    std::vector<UINT> m_ids;
};
