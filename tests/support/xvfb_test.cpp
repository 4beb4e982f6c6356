#include "tests/support/xvfb_test.h"

#include <chrono>
#include <cstdlib>

namespace nivora::testing {

using namespace std::chrono_literals;

void XvfbTest::SetUp() {
    if (const char* old = std::getenv("DISPLAY")) old_display_ = old;
    process::StartRequest request{.args = {"Xvfb", "-displayfd", "1", "-nolisten", "tcp"}};
    request.pipes = true;
    process::StartResult started = process::Start(request);
    if (!started.ok()) GTEST_SKIP() << "no Xvfb: " << started.error_text;
    server_ = std::move(started.process);
    // The server writes its display number once it accepts clients.
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (number.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline &&
           server_->Running()) {
        number = server_->Output(50ms).text;
    }
    ASSERT_NE(number.find('\n'), std::string::npos) << "Xvfb did not start";
    number.erase(number.find('\n'));
    ::setenv("DISPLAY", (":" + number).c_str(), 1);
}

void XvfbTest::TearDown() {
    if (server_) server_->Terminate(5s);
    if (old_display_) {
        ::setenv("DISPLAY", old_display_->c_str(), 1);
    } else {
        ::unsetenv("DISPLAY");
    }
}

}  // namespace nivora::testing
