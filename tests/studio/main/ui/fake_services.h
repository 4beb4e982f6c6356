// The outside of the studio's forms answered by the tests: pickers that give what the test set
// (and record the filters asked for), a starter that records what it would start, a fixed clock.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "studio/main/ui/studio_services.h"

namespace nivora::studio::testing {

class FakePickers final : public Pickers {
  public:
    std::optional<std::string> OpenFile(const std::string&, const std::string& filter) override {
        filters.push_back(filter);
        return file;
    }
    std::optional<std::string> SelectFolder(const std::string&) override { return folder; }
    std::optional<std::string> file;
    std::optional<std::string> folder;
    std::vector<std::string> filters;
};

class RecordingStarter final : public ProgramStarter {
  public:
    bool Start(const process::StartRequest& request) override {
        requests.push_back(request);
        return true;
    }
    std::vector<process::StartRequest> requests;
};

class FixedClock final : public Clock {
  public:
    std::string Today() const override { return "21/12/2026"; }
    unsigned TickCount() const override { return 1234; }
};

} // namespace nivora::studio::testing
