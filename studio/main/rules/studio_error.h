// The error a studio command stops with: a file that cannot be read or written, a bad number in a
// project file. The window shows its text and stays usable.
#pragma once

#include <stdexcept>
#include <string>

namespace nivora::studio {

class StudioError : public std::runtime_error {
  public:
    explicit StudioError(const std::string& text) : std::runtime_error(text) {}
};

} // namespace nivora::studio
