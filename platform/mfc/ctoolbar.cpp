// CToolBar: creation, images, buttons, tooltips, layout and the idle update of the buttons.
#include "afxwin.h"
#include "afxext.h"
#include <utility>

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

// Pixels above and below the buttons inside the bar.
static const int TOOLBAR_CY_BORDER = 2;
static const SIZE DEFAULT_BUTTON_SIZE = {23, 22};
static const SIZE DEFAULT_IMAGE_SIZE = {16, 15};
// The colour of the bitmaps' background, drawn as the button face.
static const COLORREF IMAGE_BACKGROUND = RGB(192, 192, 192);
// The tooltip text of a button, at most what the notification's own buffer holds.
static const int TOOLTIP_CCH = 80;

// A button's state as its command's handlers set it.
class CToolCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override {
        m_bEnableChanged = TRUE;
        m_pOther->SendMessage(TB_ENABLEBUTTON, m_nID, MAKELPARAM(bOn ? TRUE : FALSE, 0));
    }
    void SetCheck(int nCheck) override {
        m_pOther->SendMessage(TB_CHECKBUTTON, m_nID, MAKELPARAM(nCheck ? TRUE : FALSE, 0));
    }
    void SetText(LPCTSTR) override {}   // buttons show no text
};

CToolBar::CToolBar()
    : m_sizeButton(DEFAULT_BUTTON_SIZE), m_sizeImage(DEFAULT_IMAGE_SIZE), m_hbmImages(NULL), m_hImageList(NULL) {}

CToolBar::~CToolBar() {
    DestroyWindow();   // the toolbar never uses the image list after its window is gone
    if (m_hImageList != NULL)
        ImageList_Destroy(m_hImageList);
    if (m_hbmImages != NULL)
        ::DeleteObject(m_hbmImages);
}

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    // The frame places the bar: the control neither moves nor sizes itself.
    DWORD dwCtrlStyle = CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER;
    if (dwStyle & CBRS_TOOLTIPS)
        dwCtrlStyle |= TBSTYLE_TOOLTIPS;
    if (!CreateBar(TOOLBARCLASSNAME, dwStyle, dwCtrlStyle, pParentWnd, nID))
        return FALSE;
    SendMessage(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    ApplyImages();
    return TRUE;
}

void CToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage) {
    m_sizeButton = sizeButton;
    m_sizeImage = sizeImage;
    ApplyImages();
    RecalcFrameLayout();
}

BOOL CToolBar::LoadBitmap(LPCTSTR lpszResourceName) {
    HBITMAP hbm = (HBITMAP)::LoadImage(AfxGetResourceHandle(), lpszResourceName, IMAGE_BITMAP, 0, 0, 0);
    if (hbm == NULL)
        return FALSE;
    if (m_hbmImages != NULL)
        ::DeleteObject(m_hbmImages);
    m_hbmImages = hbm;
    ApplyImages();
    return TRUE;
}

void CToolBar::ApplyImages() {
    if (m_hWnd == NULL)
        return;
    if (m_hbmImages != NULL && m_sizeImage.cx > 0 && m_sizeImage.cy > 0) {
        BITMAP bm;
        ::GetObject(m_hbmImages, sizeof(bm), &bm);
        HIMAGELIST hImageList = ImageList_Create(m_sizeImage.cx, m_sizeImage.cy, ILC_COLOR24 | ILC_MASK,
                                                 bm.bmWidth / m_sizeImage.cx, 0);
        // Adding with a mask blackens the background of the bitmap it is given: a copy goes
        // in, so that the images can be made again (new sizes) from the loaded ones.
        HBITMAP hbmCopy = (HBITMAP)::CopyImage(m_hbmImages, IMAGE_BITMAP, 0, 0, 0);
        if (hImageList != NULL && hbmCopy != NULL) {
            ImageList_AddMasked(hImageList, hbmCopy, IMAGE_BACKGROUND);
            SendMessage(TB_SETIMAGELIST, 0, (LPARAM)hImageList);
            std::swap(hImageList, m_hImageList);   // the list it replaced goes below
        }
        if (hImageList != NULL)
            ImageList_Destroy(hImageList);
        if (hbmCopy != NULL)
            ::DeleteObject(hbmCopy);
    }
    SendMessage(TB_SETBITMAPSIZE, 0, MAKELPARAM(m_sizeImage.cx, m_sizeImage.cy));
    SendMessage(TB_SETBUTTONSIZE, 0, MAKELPARAM(m_sizeButton.cx, m_sizeButton.cy));
    Invalidate();
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount) {
    if (m_hWnd == NULL || lpIDArray == NULL || nIDCount < 0)
        return FALSE;
    while (SendMessage(TB_DELETEBUTTON, 0, 0))
        ;
    std::vector<TBBUTTON> buttons(nIDCount);
    int iImage = 0;
    for (int i = 0; i < nIDCount; i++) {
        TBBUTTON& button = buttons[i];
        ZeroMemory(&button, sizeof(button));
        button.idCommand = (int)lpIDArray[i];
        if (lpIDArray[i] == ID_SEPARATOR) {
            button.fsStyle = TBSTYLE_SEP;
        } else {
            button.iBitmap = iImage++;
            button.fsState = TBSTATE_ENABLED;
            button.fsStyle = TBSTYLE_BUTTON;
        }
    }
    if (nIDCount > 0 && !SendMessage(TB_ADDBUTTONS, nIDCount, (LPARAM)buttons.data()))
        return FALSE;
    m_ids.assign(lpIDArray, lpIDArray + nIDCount);
    // The control forgets the button size when buttons are added.
    SendMessage(TB_SETBUTTONSIZE, 0, MAKELPARAM(m_sizeButton.cx, m_sizeButton.cy));
    RecalcFrameLayout();
    return TRUE;
}

SIZE CToolBar::CalcFixedLayout(BOOL, BOOL) {
    const DWORD dwSize = (DWORD)SendMessage(TB_GETBUTTONSIZE, 0, 0);
    SIZE size = {32767, (int)HIWORD(dwSize) + 2 * TOOLBAR_CY_BORDER};
    return size;
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
    CToolCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = (UINT)m_ids.size();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; state.m_nIndex++) {
        if (m_ids[state.m_nIndex] == ID_SEPARATOR)
            continue;
        state.m_nID = m_ids[state.m_nIndex];
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}

BOOL CToolBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const NMHDR* pNMHDR = (const NMHDR*)lParam;
    if (pNMHDR == NULL || (pNMHDR->code != TTN_GETDISPINFOA && pNMHDR->code != TTN_GETDISPINFOW))
        return CControlBar::OnNotify(wParam, lParam, pResult);
    // The tool's id is the button's command; the tip is its string's second part.
    CString strFull;
    char szTip[TOOLTIP_CCH] = "";
    if (strFull.LoadString((UINT)pNMHDR->idFrom)) {
        LPCTSTR pszTip = strchr((LPCTSTR)strFull, '\n');
        if (pszTip != NULL)
            lstrcpyn(szTip, pszTip + 1, TOOLTIP_CCH);
    }
    if (pNMHDR->code == TTN_GETDISPINFOA) {
        NMTTDISPINFOA* pInfo = (NMTTDISPINFOA*)lParam;
        lstrcpyn(pInfo->szText, szTip, TOOLTIP_CCH);
        pInfo->lpszText = pInfo->szText;
        pInfo->hinst = NULL;
    } else {
        NMTTDISPINFOW* pInfo = (NMTTDISPINFOW*)lParam;
        if (::MultiByteToWideChar(CP_ACP, 0, szTip, -1, pInfo->szText, TOOLTIP_CCH) == 0)
            pInfo->szText[0] = 0;
        pInfo->lpszText = pInfo->szText;
        pInfo->hinst = NULL;
    }
    *pResult = 0;
    return TRUE;
}
