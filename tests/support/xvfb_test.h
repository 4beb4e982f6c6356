// A test on a private Xvfb server: SetUp starts one on a display it chooses itself (-displayfd:
// race-free beside other servers) and points DISPLAY at it for the test; machines without Xvfb skip.
// Link nivora_test_xvfb to use it.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/process/start.h"

namespace nivora::testing {

class XvfbTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::optional<nivora::process::Process> server_;
    std::optional<std::string> old_display_;
};

}  // namespace nivora::testing
