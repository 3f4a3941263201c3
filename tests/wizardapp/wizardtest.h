// The fixture of the tests that run pvlwizard.exe as its own process: each test starts it with
// no profile (a first start) and the frame in the foreground, and the profile goes again after.
#pragma once
#include <gtest/gtest.h>
#include <memory>
#include "tests/wizardapp/wizardprocess.h"

namespace wizardapp {

class WizardTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearProfile();
        wizard_ = std::make_unique<Wizard>();
        ASSERT_TRUE(wizard_->ok());
        ASSERT_TRUE(wizard_->Foreground());
    }
    void TearDown() override {
        wizard_.reset();
        ClearProfile();
    }
    Wizard& W() { return *wizard_; }

    std::unique_ptr<Wizard> wizard_;
};

}  // namespace wizardapp
