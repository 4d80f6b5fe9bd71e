#pragma once

#include <gtest/gtest.h>

#include "support/test_world.h"

/// The fixture for anything that needs the engine. A logged error that the test did not take fails it.
class WorldTest : public testing::Test, public TestWorld {
protected:
    void TearDown() override {
        Quit();
        for (const std::string& error : TakeErrors()) ADD_FAILURE() << "logged: " << error;
    }

    /// Takes the errors so far, which must be exactly one that contains `text`.
    void ExpectError(const std::string& text) {
        const std::vector<std::string> logged = TakeErrors();
        ASSERT_EQ(logged.size(), 1u) << "wanted " << text << ", got " << testing::PrintToString(logged);
        EXPECT_NE(logged[0].find(text), std::string::npos) << logged[0];
    }
};
