// Parental control of a screen, the six-key code capture, the start-up game and the layout store.
//
// A protected screen has an access file: its configuration file's path followed by ".access", one
// line holding the code's hash (platform/password; files from before hold the code itself). The file
// is written with owner-only permissions.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace nivora::studio {

std::string AccessFilePath(const std::string& config_path);

struct AccessState {
    bool enabled = false;
    std::string stored;  // the file's first line as it stands
};
AccessState ReadAccess(const std::string& config_path);

// OK of "Parental Control": ENABLED with a newly CAPTURED code writes its hash; ENABLED without one
// keeps the stored line (refused with a message when there is none: a protected screen nobody can
// open); cleared deletes the file. The message, or nullopt when done. Throws StudioError on a file
// that cannot be written or deleted.
std::optional<std::string> ApplyAccess(const std::string& config_path, bool enabled, const AccessState& loaded,
                                       const std::string& captured);

// The capture of a six-key code: only the characters the cabinet's keys type count (letters,
// upper-cased; digits; the blank). Done after six.
class CodeCapture {
  public:
    // Takes the character C (from one key press); false when it does not count.
    bool Type(char c);
    bool Done() const { return code_.size() == 6; }
    const std::string& Code() const { return code_; }
    // "XXXXXX" with one "*" per captured key.
    std::string Progress() const;
    void Reset() { code_.clear(); }

  private:
    std::string code_;
};

// --- "Select startup rom" ---
struct StartupGame {
    std::vector<std::string> roms;  // file names of ROMDIR matching "*." ROMEXTENSION, by name
    bool run_at_start = false;
    bool random = false;
    int selected = -1;
};
StartupGame LoadStartupGame(const std::string& config_path);
// RUNGAMEATSTART, RANDOMSTART and (with a ROM chosen) STARTGAME in one atomic save.
void SaveStartupGame(const std::string& config_path, const StartupGame& game);

// --- "Select a Layout" ---
std::string LayoutStore(const std::string& app_dir);
// The layouts' names (sub-folders of the store), sorted by name.
std::vector<std::string> LayoutNames(const std::string& app_dir);
// The chosen layout's folder with a trailing "\".
std::string LayoutFolder(const std::string& app_dir, const std::string& name);
// The preview picture of a layout, "" when it has none.
std::string LayoutPreview(const std::string& app_dir, const std::string& name);

} // namespace nivora::studio
