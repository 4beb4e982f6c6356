// A fresh copy of the demo cabinet, as the build made it, in a temporary folder of its own: every
// whole-program test runs in one, so tests running side by side never see each other's files
// (captures, list positions, launch logs) and a demo that was played by hand changes nothing.
// Link nivora_test_demo to use it.
#pragma once

#include <filesystem>

#include "tests/support/temp_dir.h"

namespace nivora::testing {

// The pristine demo cabinet the build keeps for tests to copy. Never run the program in it.
std::filesystem::path PristineDemoCabinet();

class DemoCabinetCopy : public TempDir {
public:
    // Copies the pristine cabinet; throws when it is missing or cannot be copied whole.
    DemoCabinetCopy();
    // Goes back to the folder that was current when the copy was made (the program moves into its
    // home), then the copy goes.
    ~DemoCabinetCopy();
    DemoCabinetCopy(const DemoCabinetCopy&) = delete;
    DemoCabinetCopy& operator=(const DemoCabinetCopy&) = delete;
    // Makes the copy the program's home (NIVORA_HOME) and asks for the headless video driver.
    void UseAsHome() const;

private:
    std::filesystem::path previous_folder_;
};

}  // namespace nivora::testing
