// What the studio's forms ask of the outside, passed in so that offscreen tests answer it: message
// boxes, file and folder pickers, modal dialogs, program starts and the clock.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "studio/main/rules/prompts.h"

class QDialog;

namespace nivora::studio {

class Pickers {
  public:
    virtual ~Pickers() = default;
    // A file chosen with an open-file picker, nullopt when cancelled. FILTER in the "Text|*.ext" form.
    virtual std::optional<std::string> OpenFile(const std::string& title, const std::string& filter) = 0;
    // A folder, nullopt when cancelled.
    virtual std::optional<std::string> SelectFolder(const std::string& title) = 0;
};

// Shows a dialog modally and gives its result (QDialog::Accepted or Rejected).
using DialogRunner = std::function<int(QDialog& dialog)>;

struct StudioServices {
    Prompts& prompts;
    Pickers& pickers;
    ProgramStarter& starter;
    Clock& clock;
    DialogRunner run_dialog;
};

} // namespace nivora::studio
