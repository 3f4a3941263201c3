// colorpage.cpp - the Colors page: areas, the colour list and storing a chosen colour.
#include "wizard/colorpage.h"

#include "wizard/miscpageids.h"
#include "wizard/wizarddoc.h"

// Each area edits one colour of the layout; the area's list item carries the colour's index
// in this table.
struct ColorArea {
    LPCSTR lpszName;
    COLORREF PVLTABS_COLORS::*pColor;
};

static const ColorArea s_areas[CColorPage::NAREAS] = {
    {"Background", &PVLTABS_COLORS::colorBg},
    {"Foreground", &PVLTABS_COLORS::colorFg},
    {"Border Lines", &PVLTABS_COLORS::color1},
    {"Dark Shadow Lines", &PVLTABS_COLORS::color2},
    {"Highlight Lines", &PVLTABS_COLORS::color3},
    {"Partial Highlight Lines", &PVLTABS_COLORS::color4},
};

static const char s_szColorNames[] =
    "(Default),Black,Blue,Cyan,Green,Magenta,Red,White,Yellow,Dk Blue,Dk Cyan,Dk Green,Dk Magenta,"
    "Dk Red,Dk Yellow,Dk Gray,Lt Gray";

static const COLORREF s_colors[CColorPage::NCOLORS + 1] = {
    PVLCOLOR_DEFAULTITEM,
    RGB(0, 0, 0), RGB(0, 0, 255), RGB(0, 255, 255), RGB(0, 255, 0),
    RGB(255, 0, 255), RGB(255, 0, 0), RGB(255, 255, 255), RGB(255, 255, 0),
    RGB(0, 0, 128), RGB(0, 128, 128), RGB(0, 128, 0), RGB(128, 0, 128),
    RGB(128, 0, 0), RGB(128, 128, 0), RGB(128, 128, 128), RGB(192, 192, 192),
    PVLCOLOR_ENDOFLIST,
};

// The "(Default)" item: the layout stores it as "no colour", never as its item data.
static const int DEFAULT_ITEM = 0;
// The 3-D controls library's kind of control for combo boxes.
static const int CTL3D_COMBO = 3;

IMPLEMENT_DYNCREATE(CColorPage, CFormPage)

BEGIN_MESSAGE_MAP(CColorPage, CFormPage)
    ON_CBN_SELCHANGE(IDC_COLOR_AREA, OnSelChangeArea)
    // The colour combo passes its inner combo box's notifications on with its own number.
    ON_CBN_SELCHANGE(IDC_COLOR_COLOR, OnSelChangeColor)
END_MESSAGE_MAP()

CColorPage::CColorPage()
    : CFormPage(IDD_COLORPAGE), m_bAreasLoaded(FALSE)
{
}

void CColorPage::DoDataExchange(CDataExchange* pDX)
{
    CFormPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COLOR_AREA, m_comboArea);
    DDX_Control(pDX, IDC_COLOR_COLOR, m_color);
}

BOOL CColorPage::ActivatePage(CWnd* pParent, CPvlTabs* pTabCtl)
{
    return ActivateFormPage(pParent, pTabCtl);
}

void CColorPage::DeactivatePage(CWnd* pParent, CPvlTabs* pTabCtl, BOOL fFinal)
{
    DeactivateFormPage(pParent, pTabCtl, fFinal);
}

void CColorPage::OnInitialUpdate()
{
    CFormPage::OnInitialUpdate();
    // The dialog-wide 3-D look knows only the system's classes: the colour combo asks for the
    // combo-box look itself.
    m_color.SubclassCtl3d(CTL3D_COMBO);
    if (!m_bAreasLoaded) {
        for (int i = 0; i < NAREAS; i++) {
            int index = (int)m_comboArea.SendMessage(CB_ADDSTRING, 0, (LPARAM)s_areas[i].lpszName);
            if (index >= 0) m_comboArea.SendMessage(CB_SETITEMDATA, index, i);
        }
        PVLCOLOR_LIST list = {AfxGetInstanceHandle(), s_szColorNames, s_colors};
        m_color.SendMessage(PVLCOLORM_LOADCOLORS, TRUE, (LPARAM)&list);
        m_bAreasLoaded = TRUE;
    }
    m_comboArea.SendMessage(CB_SETCURSEL, 0);
    ShowAreaColor();
}

void CColorPage::OnUpdate(CView*, LPARAM lHint, CObject*)
{
    if (lHint == 1 || lHint == 2) return;
    m_comboArea.SendMessage(CB_SETCURSEL, 0);
    ShowAreaColor();
}

COLORREF* CColorPage::SelectedAreaColor()
{
    if (g_pWizardDoc == NULL || m_comboArea.m_hWnd == NULL) return NULL;
    int index = (int)m_comboArea.SendMessage(CB_GETCURSEL);
    if (index < 0) return NULL;
    LRESULT area = m_comboArea.SendMessage(CB_GETITEMDATA, index);
    if (area < 0 || area >= NAREAS) return NULL;
    return &(g_pWizardDoc->m_layout.colors.*s_areas[area].pColor);
}

int FindLayoutColor(CWnd& color, COLORREF layoutColor, BOOL fExact)
{
    if (layoutColor == PVLTABS_NOCOLOR) return DEFAULT_ITEM;
    return (int)color.SendMessage(PVLCOLORM_FINDCOLOR, fExact, (LPARAM)layoutColor);
}

void CColorPage::ShowAreaColor()
{
    COLORREF* pColor = SelectedAreaColor();
    if (pColor == NULL || m_color.m_hWnd == NULL) return;
    // A colour that is not in the list shows no item at all (index -1).
    m_color.SendMessage(CB_SETCURSEL, FindLayoutColor(m_color, *pColor, TRUE));
}

void CColorPage::OnSelChangeArea()
{
    ShowAreaColor();
}

void CColorPage::OnSelChangeColor()
{
    COLORREF* pColor = SelectedAreaColor();
    if (pColor == NULL) return;
    int index = (int)m_color.SendMessage(CB_GETCURSEL);
    if (index < 0) return;
    *pColor = index == DEFAULT_ITEM ? PVLTABS_NOCOLOR : (COLORREF)m_color.SendMessage(CB_GETITEMDATA, index);
    g_pWizardDoc->SetModifiedFlag(TRUE);
    g_pWizardDoc->UpdateAllViews(NULL, 1, NULL);
}
