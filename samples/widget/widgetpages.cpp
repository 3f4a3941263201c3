/* widgetpages.cpp - the pages of "Widget Maker": size, colour and the closing page. */
#include "samples/widget/widgetpages.h"
#include "samples/widget/resource.h"

// The map is empty, so every message the size page receives goes to CPvlTabsPage's map.
BEGIN_MESSAGE_MAP(CWidgetSizePage, CPvlTabsPage)
END_MESSAGE_MAP()

CWidgetSizePage::CWidgetSizePage(CWnd* pParent)
    : CPvlTabsPage(IDD_SIZEPAGE, pParent)
{
}

// Exchanges nothing: the page has no member fields, so its radio button choice lives only in the
// controls themselves.
void CWidgetSizePage::DoDataExchange(CDataExchange* pDX)
{
    (void)pDX;
}

// Empty like the size page's map, so CPvlTabsPage handles everything.
BEGIN_MESSAGE_MAP(CWidgetColorPage, CPvlTabsPage)
END_MESSAGE_MAP()

CWidgetColorPage::CWidgetColorPage(CWnd* pParent)
    : CPvlTabsPage(IDD_COLORPAGE, pParent)
{
}

void CWidgetColorPage::DoDataExchange(CDataExchange* pDX)
{
    (void)pDX;
}

BEGIN_MESSAGE_MAP(CWidgetDonePage, CPvlTabsPage)
END_MESSAGE_MAP()

CWidgetDonePage::CWidgetDonePage(CWnd* pParent)
    : CPvlTabsPage(IDD_DONEPAGE, pParent)
{
}

// The closing page has no controls to exchange either.
void CWidgetDonePage::DoDataExchange(CDataExchange* pDX)
{
    (void)pDX;
}
