// sampledlg.cpp - the Sample dialog: sizing around the sample control, its remembered place,
// and the minimised icon.
#include "wizard/sampledlg.h"

#include <algorithm>

#include "wizard/resource.h"
#include "wizard/windowplacement.h"
#include "wizard/wizardapp.h"
#include "wizard/wizarddoc.h"

static const char SECTION_SETTINGS[] = "Settings";
static const char KEY_SAMPLEDLGPOS[] = "SampleDlgPos";
// The rows are 3 times deeper once a client area is switched on: room for a page.
static const int CLIENTAREA_GROWTH = 3;

BEGIN_MESSAGE_MAP(CSampleDlg, CDialog)
    ON_WM_SIZE()
    ON_MESSAGE(WM_GETMINMAXINFO, OnGetMinMaxInfo)
    ON_WM_PAINT()
    ON_MESSAGE(WM_QUERYDRAGICON, OnQueryDragIcon)
    ON_MESSAGE(WM_CONTEXTMENU, OnContextMenu)
    ON_WM_DESTROY()
    ON_MESSAGE(WM_SHOWWINDOW, OnShowWindowMessage)
    ON_MESSAGE(WM_MOUSEACTIVATE, OnMouseActivate)
    ON_WM_ACTIVATE()
END_MESSAGE_MAP()

CSampleDlg::CSampleDlg(CWnd* pParent)
    : CDialog(IDD_SAMPLEDLG, pParent), m_cxSample(0), m_cySample(0), m_fWasHorizontal(FALSE),
      m_fHadClientArea(TRUE), m_cxMargin(0), m_cyMargin(0), m_fShownWithOwner(FALSE)
{
    m_sizeStoredDlu.cx = m_sizeStoredDlu.cy = -1;
    m_sizeStoredPixels.cx = m_sizeStoredPixels.cy = -1;
    m_sizeTemplate.cx = m_sizeTemplate.cy = 0;
    m_hIcon = ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(IDR_MAINFRAME));
}

BOOL CSampleDlg::Create(CWnd* pParent)
{
    return CDialog::Create(IDD_SAMPLEDLG, pParent);
}

void CSampleDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SAMPLETABS, m_tabSample);
}

BOOL CSampleDlg::IsHorizontal() const
{
    return (::GetWindowLongPtr(m_tabSample.m_hWnd, GWL_STYLE) & (PVLTABSF_HORIZONTAL << 8)) != 0;
}

SIZE CSampleDlg::WindowSizeFor(int cx, int cy) const
{
    RECT rc = {0, 0, cx, cy};
    ::AdjustWindowRectEx(&rc, (DWORD)GetWindowLongPtr(m_hWnd, GWL_STYLE), FALSE,
                         (DWORD)GetWindowLongPtr(m_hWnd, GWL_EXSTYLE));
    SIZE size = {rc.right - rc.left, rc.bottom - rc.top};
    return size;
}

BOOL CSampleDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    // Neither maximised nor closed: the Sample dialog stays open beside the frame.
    HMENU hSysMenu = ::GetSystemMenu(m_hWnd, FALSE);
    if (hSysMenu != NULL) {
        ::DeleteMenu(hSysMenu, SC_MAXIMIZE, MF_BYCOMMAND);
        ::DeleteMenu(hSysMenu, SC_CLOSE, MF_BYCOMMAND);
        ::DeleteMenu(hSysMenu, SC_TASKLIST, MF_BYCOMMAND);
        ::DeleteMenu(hSysMenu, 5, MF_BYPOSITION);
        ::DeleteMenu(hSysMenu, 4, MF_BYPOSITION);
    }
    SendMessage(WM_SETICON, ICON_BIG, (LPARAM)m_hIcon);
    SendMessage(WM_SETICON, ICON_SMALL, (LPARAM)m_hIcon);

    RECT rcTabs;
    m_tabSample.GetWindowRect(&rcTabs);
    ::MapWindowPoints(NULL, m_hWnd, (POINT*)&rcTabs, 2);
    m_cxMargin = rcTabs.left;
    m_cyMargin = rcTabs.top;
    // The template's control is horizontal already: the first fit must not turn the sample.
    m_fWasHorizontal = IsHorizontal();

    RECT rcClient;
    GetClientRect(&rcClient);
    m_sizeTemplate.cx = rcClient.right;
    m_sizeTemplate.cy = rcClient.bottom;

    // The dialog comes back where it was (the saved normal rectangle is the window's own, so
    // nothing drifts from one start to the next), shown normal, at the template's size: the
    // size belongs to the layout, and the program starts with a new one. A place saved for a
    // narrower dialog near the right or bottom edge would leave the wider one partly off the
    // screen: it is moved in as far as needed.
    WINDOWPLACEMENT wp;
    if (ReadWindowPlacement(&wp, SECTION_SETTINGS, KEY_SAMPLEDLGPOS)) {
        RECT rcWindow;
        GetWindowRect(&rcWindow);
        wp.showCmd = SW_SHOWNORMAL;
        wp.rcNormalPosition.right = wp.rcNormalPosition.left + (rcWindow.right - rcWindow.left);
        wp.rcNormalPosition.bottom = wp.rcNormalPosition.top + (rcWindow.bottom - rcWindow.top);
        FitPlacementToWorkArea(&wp);
        ::SetWindowPlacement(m_hWnd, &wp);
    } else {
        PlaceBesideOwner();
    }

    GetClientRect(&rcClient);
    m_cxSample = rcClient.right;
    m_cySample = rcClient.bottom;
    SizeToSample();
    return TRUE;
}

void CSampleDlg::ResetSampleSize()
{
    // The template's size is that of tabs on top with a client area, the new layout's shape:
    // the next fit turns or grows it only where the layout it shows differs from that.
    m_cxSample = m_sizeTemplate.cx;
    m_cySample = m_sizeTemplate.cy;
    m_fWasHorizontal = TRUE;
    m_fHadClientArea = TRUE;
    m_sizeStoredDlu.cx = m_sizeStoredDlu.cy = -1;
}

// The first start has no saved place: the dialog goes to the right of the main window, as far
// as the screen allows, instead of over the main window's client area.
void CSampleDlg::PlaceBesideOwner()
{
    HWND hwndOwner = ::GetWindow(m_hWnd, GW_OWNER);
    RECT rcOwner, rcSelf, rcWork;
    if (hwndOwner == NULL || !::GetWindowRect(hwndOwner, &rcOwner) ||
        !::SystemParametersInfo(SPI_GETWORKAREA, 0, &rcWork, 0))
        return;
    GetWindowRect(&rcSelf);
    ::OffsetRect(&rcSelf, rcOwner.right - rcSelf.left, rcOwner.top - rcSelf.top);
    MoveRectInto(&rcSelf, rcWork);
    SetWindowPos(NULL, rcSelf.left, rcSelf.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CSampleDlg::SizeToSample()
{
    PVLTABS_CONTROL ctl;
    if (m_hWnd == NULL || ::IsIconic(m_hWnd) || m_tabSample.m_hWnd == NULL ||
        !m_tabSample.GetControlInfo(&ctl))
        return;
    BOOL fHorizontal = IsHorizontal();
    if (fHorizontal != m_fWasHorizontal) {
        int cx = m_cxSample;
        m_cxSample = m_cySample;
        m_cySample = cx;
    }
    if (ctl.fClientArea && !m_fHadClientArea) {
        if (fHorizontal)
            m_cySample *= CLIENTAREA_GROWTH;
        else
            m_cxSample *= CLIENTAREA_GROWTH;
    }
    // Never larger than the screen, whatever a file or the growth asked for.
    m_cxSample = std::max(1, std::min(m_cxSample, ::GetSystemMetrics(SM_CXSCREEN)));
    m_cySample = std::max(1, std::min(m_cySample, ::GetSystemMetrics(SM_CYSCREEN)));

    // OnSize and OnGetMinMaxInfo run inside SetWindowPos with the flags of the last fit.
    SIZE size = WindowSizeFor(m_cxSample, m_cySample);
    // OnSize records the size the window gets (without a client area the tracking size cuts
    // the size across the rows to the rows); nothing it does comes back here.
    SetWindowPos(NULL, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_fHadClientArea = ctl.fClientArea;
    m_fWasHorizontal = IsHorizontal();
}

void CSampleDlg::SetSampleSize(int cx, int cy)
{
    m_cxSample = cx;
    m_cySample = cy;
    SizeToSample();
}

void CSampleDlg::SetStoredSampleSize(int cxDlu, int cyDlu)
{
    SetSampleSize(SampleDluToPixelsX(cxDlu), SampleDluToPixelsY(cyDlu));
    // What the fit made of it (bounded by the screen, the window's smallest size or the rows),
    // not what was asked: that is what the dialog still shows at a save when nobody resized it.
    m_sizeStoredDlu.cx = cxDlu;
    m_sizeStoredDlu.cy = cyDlu;
    m_sizeStoredPixels.cx = m_cxSample;
    m_sizeStoredPixels.cy = m_cySample;
}

SIZE CSampleDlg::GetStoredSampleSize() const
{
    if (m_sizeStoredDlu.cx != -1 && m_cxSample == m_sizeStoredPixels.cx && m_cySample == m_sizeStoredPixels.cy)
        return m_sizeStoredDlu;
    SIZE size = {SamplePixelsToDluX(m_cxSample), SamplePixelsToDluY(m_cySample)};
    return size;
}

void CSampleDlg::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    if (m_tabSample.m_hWnd == NULL || nType == SIZE_MINIMIZED || ::IsIconic(m_hWnd)) return;
    m_tabSample.MoveWindow(m_cxMargin, m_cyMargin, cx - 2 * m_cxMargin, cy - 2 * m_cyMargin, TRUE);
    if (m_fHadClientArea) {
        m_cxSample = cx;
        m_cySample = cy;
    } else if (m_fWasHorizontal) {
        m_cxSample = cx;
    } else {
        m_cySample = cy;
    }
}

LRESULT CSampleDlg::OnGetMinMaxInfo(WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = Default();
    MINMAXINFO* lpMMI = (MINMAXINFO*)lParam;
    PVLTABS_CONTROL ctl;
    if (m_tabSample.m_hWnd == NULL || !m_tabSample.GetControlInfo(&ctl) || ctl.fClientArea)
        return lResult;
    // Without a client area the sample can only be stretched along its tab rows.
    BOOL fHorizontal = IsHorizontal();
    int cx = m_cxSample, cy = m_cySample;
    if (fHorizontal)
        cy = 2 * m_cyMargin + ctl.naturalSize;
    else
        cx = 2 * m_cxMargin + ctl.naturalSize;
    SIZE size = WindowSizeFor(cx, cy);
    if (fHorizontal) {
        lpMMI->ptMinTrackSize.y = size.cy;
        lpMMI->ptMaxTrackSize.y = size.cy;
    } else {
        lpMMI->ptMinTrackSize.x = size.cx;
        lpMMI->ptMaxTrackSize.x = size.cx;
    }
    (void)wParam;
    return lResult;
}

void CSampleDlg::OnPaint()
{
    if (!::IsIconic(m_hWnd)) {
        CDialog::OnPaint();
        return;
    }
    PAINTSTRUCT ps;
    HDC hdc = ::BeginPaint(m_hWnd, &ps);
    SendMessage(WM_ICONERASEBKGND, (WPARAM)hdc, 0);
    RECT rc;
    GetClientRect(&rc);
    int x = (rc.right - ::GetSystemMetrics(SM_CXICON) + 1) / 2;
    int y = (rc.bottom - ::GetSystemMetrics(SM_CYICON) + 1) / 2;
    ::DrawIcon(hdc, x, y, m_hIcon);
    ::EndPaint(m_hWnd, &ps);
}

LRESULT CSampleDlg::OnQueryDragIcon(WPARAM, LPARAM)
{
    return (LRESULT)m_hIcon;
}

LRESULT CSampleDlg::OnContextMenu(WPARAM, LPARAM)
{
    CListBox* pList = g_pWizardDoc != NULL ? g_pWizardDoc->m_pEventList : NULL;
    if (pList != NULL) {
        int index = (int)pList->SendMessage(LB_ADDSTRING, 0, (LPARAM)"Parent window received WM_CONTEXTMENU message");
        if (index >= 0) pList->SendMessage(LB_SETCURSEL, index);
    }
    return 0;
}

// Enter (the dialog's default OK), Escape and Alt+F4 leave the Sample dialog open: ending the
// modeless dialog would hide it for the rest of the run.
void CSampleDlg::OnOK()
{
}

void CSampleDlg::OnCancel()
{
}

void CSampleDlg::OnDestroy()
{
    WINDOWPLACEMENT wp;
    wp.length = sizeof(wp);
    if (::GetWindowPlacement(m_hWnd, &wp)) WriteWindowPlacement(&wp, SECTION_SETTINGS, KEY_SAMPLEDLGPOS);
    CDialog::OnDestroy();
}

// A restore of the main window shows the dialog again with it (the system hides owned windows
// while their owner is minimized). A window manager takes the dialog, mapped anew, for a new
// window and offers it the focus, which would leave the main window the user brought back
// inactive, its keys going to the sample. Under Wine that offer comes as a WM_MOUSEACTIVATE for
// the menu, which the dialog has none of: the first one after such a show is declined, and the
// focus stays with the main window. A click of the user's still activates the dialog: its own
// WM_MOUSEACTIVATE carries the click's hit test. An activation that comes first ends the wait.
LRESULT CSampleDlg::OnShowWindowMessage(WPARAM wParam, LPARAM lParam)
{
    // The default handling of that show shows the window, which tells it again, without the status.
    if (!wParam)
        m_fShownWithOwner = FALSE;
    else if (lParam == SW_PARENTOPENING)
        m_fShownWithOwner = TRUE;
    return Default();
}

LRESULT CSampleDlg::OnMouseActivate(WPARAM wParam, LPARAM lParam)
{
    const BOOL fDecline = m_fShownWithOwner && LOWORD(lParam) == HTMENU;
    m_fShownWithOwner = FALSE;
    if (fDecline) return MA_NOACTIVATE;
    (void)wParam;
    return Default();
}

void CSampleDlg::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    if (nState != WA_INACTIVE) m_fShownWithOwner = FALSE;
    CDialog::OnActivate(nState, pWndOther, bMinimized);
}
