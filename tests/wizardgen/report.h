/* report.h - a description of a running tab control as text: its control settings, colours,
   font and every tab's label, tooltip, colours, graphic and state. The code generator test
   writes it for the wizard's sample control and the generated programs write it for the
   control they made; the two texts must be equal. Valid C and C++. */
#ifndef WIZARDGEN_REPORT_H
#define WIZARDGEN_REPORT_H

#include <stdio.h>
#include <string.h>
#include "pvltb.h"

static void ReportEscaped(FILE* f, const char* s) {
    for (; s != NULL && *s != '\0'; ++s) {
        unsigned char ch = (unsigned char)*s;
        if (ch < 0x20 || ch >= 0x7f || ch == '\\')
            fprintf(f, "\\x%02x", ch);
        else
            fputc(ch, f);
    }
}

static void ReportTabControl(FILE* f, HWND hwndTab, int fFontSet) {
    PVLTABS_CONTROL ctl;
    PVLTABS_COLORS colors;
    LOGFONT lf;
    HFONT hFont;
    int i, n;
    memset(&ctl, 0, sizeof ctl);
    PvlTabs_GetControlInfo(hwndTab, &ctl);
    fprintf(f, "style %d rows %d rowtabs %d margins %d %d\n", ctl.style & 0xFF, ctl.nRows, ctl.nRowTabs,
            ctl.leftMargin, ctl.rightMargin);
    fprintf(f, "flags %d %d %d %d %d %d %d %d %d %d %d %d\n", !!ctl.fFixed, !!ctl.fClientArea,
            !!ctl.fMultiline, !!ctl.fDialog, !!ctl.fTextOnly, !!ctl.fScrollable,
            !!ctl.fHideScrollButtons, !!ctl.fBoldFont, !!ctl.fFillComplete, !!ctl.fToolTips,
            !!ctl.fDropText, !!ctl.fCondScrollButtons);
    memset(&colors, 0, sizeof colors);
    PvlTabs_GetCtlColors(hwndTab, &colors);
    fprintf(f, "colors %08lx %08lx %08lx %08lx %08lx %08lx\n", (unsigned long)colors.colorBg,
            (unsigned long)colors.colorFg, (unsigned long)colors.color1, (unsigned long)colors.color2,
            (unsigned long)colors.color3, (unsigned long)colors.color4);
    hFont = fFontSet ? (HFONT)SendMessage(hwndTab, WM_GETFONT, 0, 0) : NULL;
    memset(&lf, 0, sizeof lf);
    if (hFont != NULL)
        GetObject(hFont, sizeof lf, &lf);
    fprintf(f, "font %s %ld %ld\n", hFont != NULL ? lf.lfFaceName : "(none)", (long)(lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight),
            (long)lf.lfWeight);
    n = PvlTabs_GetTabCount(hwndTab);
    fprintf(f, "tabs %d\n", n);
    for (i = 0; i < n; i++) {
        PVLTABS_TAB tab;
        memset(&tab, 0, sizeof tab);
        PvlTabs_GetTabInfo(hwndTab, i, &tab);
        fprintf(f, "tab %d label \"", i);
        ReportEscaped(f, tab.lpszLabel);
        fprintf(f, "\" tooltip \"");
        ReportEscaped(f, tab.lpszToolTip);
        fprintf(f, "\"\n  colors %08lx %08lx %08lx %08lx graph %d %d %s enabled %d\n",
                (unsigned long)tab.colorBg, (unsigned long)tab.colorFg, (unsigned long)tab.colorBgSel,
                (unsigned long)tab.colorFgSel, tab.graph.location, tab.graph.type,
                tab.graph.location >= PVLTABS_GRAPH_LEFTVALIGN ? (tab.graph.item.hBitmap != NULL ? "handle" : "nohandle") : "-",
                !!tab.fEnabled);
    }
}

#endif
