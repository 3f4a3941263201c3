/* widgetpages.h - the three pages of "Widget Maker". Each is its dialog template and nothing
   more; the radio buttons keep their choice while the page is hidden. */
#ifndef PVLWIDGET_WIDGETPAGES_H
#define PVLWIDGET_WIDGETPAGES_H

#include <afxwin.h>
#include "tabs/pvltb.h"

class CWidgetSizePage : public CPvlTabsPage {
public:
    CWidgetSizePage(CWnd* pParent);

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    DECLARE_MESSAGE_MAP()
};

class CWidgetColorPage : public CPvlTabsPage {
public:
    CWidgetColorPage(CWnd* pParent);

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    DECLARE_MESSAGE_MAP()
};

class CWidgetDonePage : public CPvlTabsPage {
public:
    CWidgetDonePage(CWnd* pParent);

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    DECLARE_MESSAGE_MAP()
};

#endif /* PVLWIDGET_WIDGETPAGES_H */
