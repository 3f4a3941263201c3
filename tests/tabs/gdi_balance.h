// A test fixture that fails a test which leaves more or fewer GDI objects or DCs alive than it
// found.
#pragma once
#include "tests/support/pvltest.h"
#include <gtest/gtest.h>

class GdiBalanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        objects_ = pvltest::LiveGdiObjects();
        dcs_ = pvltest::LiveDCs();
    }
    void TearDown() override {
        EXPECT_EQ(pvltest::LiveGdiObjects(), objects_) << "GDI objects leaked or deleted twice";
        EXPECT_EQ(pvltest::LiveDCs(), dcs_) << "DCs leaked or deleted twice";
    }

private:
    long objects_ = 0, dcs_ = 0;
};
