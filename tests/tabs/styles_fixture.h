// Shared by the tests of the styles beyond Standard: a layout fixture that switches the control
// to a style, control colours that tell the pens apart, pixel probes and a GDI count over many
// paints.
#pragma once
#include "tests/tabs/layout_fixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace tabstest {

const COLORREF kBack = RGB(240, 240, 200), kBorder = RGB(200, 0, 0), kShadow = RGB(0, 150, 0),
               kLight = RGB(0, 0, 220);

struct Probe {
    int x, y;
    COLORREF color;
};

#define EXPECT_PROBES(dib, probes)                                                                            \
    for (const auto &p_ : (probes))                                                                            \
    EXPECT_EQ((dib)->pixel(p_.x, p_.y), p_.color) << "at " << p_.x << "," << p_.y

class StyleTest : public LayoutTest {
protected:
    void UseStyle(int style, const std::function<void(PVLTABS_CONTROL &)> &more = nullptr) {
        Configure([&](PVLTABS_CONTROL &c) {
            c.style = style;
            if (more) more(c);
        });
    }
    // Background, border, shadow and highlight colours of their own.
    void UseColors() {
        PVLTABS_COLORS colors = {kBack, PVLTABS_NOCOLOR, kBorder, kShadow, kLight, PVLTABS_NOCOLOR};
        PvlTabs_SetCtlColors(tabs, &colors);
    }
    // Paints the control many times in every given configuration and fails when GDI objects or
    // DCs are left behind.
    void ExpectNoGdiLeak(const std::vector<std::function<void(PVLTABS_CONTROL &)>> &configs) {
        for (size_t k = 0; k < configs.size(); k++) {
            Configure(configs[k]);
            pvltest::Render(tabs);
            pvltest::PumpMessages();
            const long objects = pvltest::LiveGdiObjects(), dcs = pvltest::LiveDCs();
            for (int i = 0; i < 25; i++) {
                pvltest::Render(tabs, true);
                RedrawWindow(tabs, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_INVALIDATE);
            }
            EXPECT_EQ(pvltest::LiveGdiObjects(), objects) << "configuration " << k;
            EXPECT_EQ(pvltest::LiveDCs(), dcs) << "configuration " << k;
        }
    }
};

}  // namespace tabstest
