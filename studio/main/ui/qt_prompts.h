// The real message boxes, pickers and dialog runner of the studio (Qt).
#pragma once

#include <QString>

#include "studio/main/ui/studio_services.h"

namespace nivora::studio {

// Windows-1252 bytes to a widget's text, and back.
QString ToQString(const std::string& bytes);
std::string FromQString(const QString& text);

class QtPrompts final : public Prompts {
  public:
    void Message(std::string_view text) override;
    bool Confirm(std::string_view text) override;
};

class QtPickers final : public Pickers {
  public:
    std::optional<std::string> OpenFile(const std::string& title, const std::string& filter) override;
    std::optional<std::string> SelectFolder(const std::string& title) override;
};

int RunDialogModally(QDialog& dialog);

} // namespace nivora::studio
