// The one QApplication of the studio's Qt tests, on the offscreen platform.
#pragma once

#include <QApplication>
#include <cstdlib>

namespace nivora::studio::testing {

inline QApplication& TestApp() {
    static int argc = 1;
    static char name[] = "studio_ui_tests";
    static char* argv[] = {name, nullptr};
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0); // no display in test runs, whatever the runner passes
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

} // namespace nivora::studio::testing
