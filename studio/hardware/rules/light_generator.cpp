/*
 * Works out which cabinet controls a game lights, turns them into light lines and writes one file
 * per game. A full run indexes the port map once, opens the folder once, and then handles each
 * game as the listing reader delivers it, so the records need not be held in memory. The writer
 * keeps a table of the file names in the folder, which both finds existing files regardless of
 * case and is updated as new ones are made. A write error ends the run and is reported in the
 * result instead of being thrown.
 */
#include "studio/hardware/rules/light_generator.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>

#include "platform/files/files.h"
#include "studio/hardware/rules/control_names.h"
#include "studio/hardware/rules/control_table.h"
#include "studio/hardware/rules/light_file.h"
#include "studio/main/rules/studio_error.h"

namespace nivora::studio::hardware {

namespace {

bool ServesPlayer(const ListedControl& control, int player) {
    return control.player == 0 || control.player == player;
}

void AddOnce(std::vector<std::string>& names, std::string name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
}

// Writes BYTES to NATIVE beside it and renames it into place. No flush to disk: the files are made
// again by the next run, and tens of thousands of syncs would take minutes.
bool WriteBeside(const std::filesystem::path& native, const std::string& bytes) {
    // The temporary file, such as "pacman.led.part", lies in the same folder because rename can't
    // move a file across file systems. Readers see either the old file or the new one, not a
    // half-written one.
    std::filesystem::path temp = native;
    temp += ".part";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t at = 0;
    bool ok = true;
    while (ok && at < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + at, bytes.size() - at);
        if (n < 0 && errno == EINTR) continue;
        // A write may take only part of the bytes, so the loop goes on from where it stopped. A
        // result of zero counts as failure, which keeps the loop from spinning forever.
        ok = n > 0;
        if (ok) at += static_cast<std::size_t>(n);
    }
    // close comes first in the expression so that the descriptor is released even after a failed
    // write. Its own result counts too, since some write errors only show up there.
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temp.c_str(), native.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

// True when NATIVE is a file holding exactly BYTES.
bool SameContent(const std::filesystem::path& native, const std::string& bytes) {
    const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    // Comparing the size first settles most changed files without reading them.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || static_cast<std::size_t>(info.st_size) != bytes.size()) {
        ::close(fd);
        return false;
    }
    // The extra byte shows whether the file has grown since fstat: for 10 expected bytes, a read
    // that fills 11 means the contents differ.
    std::string held(bytes.size() + 1, '\0');
    std::size_t at = 0;
    for (;;) {
        const ssize_t n = ::read(fd, held.data() + at, held.size() - at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        at += static_cast<std::size_t>(n);
        if (at == held.size()) break;
    }
    ::close(fd);
    return at == bytes.size() && held.compare(0, at, bytes) == 0;
}

} // namespace

int ButtonsOfPlayer(const MachineRecord& game, int player) {
    // Starting at -1 separates "no element names buttons" from a named count of 0, which must not
    // fall back to the input's attribute. With 2 buttons for all players and 6 for player 1,
    // player 1 gets 6 and player 2 gets 2.
    int most = -1;
    for (const auto& control : game.controls)
        if (ServesPlayer(control, player) && control.buttons >= 0) most = std::max(most, control.buttons);
    if (most >= 0) return most;
    return std::max(0, game.input_buttons);
}

std::vector<std::string> ControlValuesOfPlayer(const MachineRecord& game, int player) {
    std::vector<std::string> values;
    // The input's attribute counts only when there are no control elements at all. If there are
    // some but none serves this player, the result is empty.
    if (game.controls.empty()) {
        if (!game.input_control.empty()) values.push_back(game.input_control);
        return values;
    }
    for (const auto& control : game.controls)
        if (ServesPlayer(control, player) && !control.value.empty()) AddOnce(values, control.value);
    return values;
}

std::vector<std::string> GameLitControls(const MachineRecord& game) {
    std::vector<std::string> names;
    // Counts above the limits are cut, and zero or negative ones skip the loop. A game with 10
    // buttons for a player lights that player's first 8.
    for (int c = 1; c <= std::min(game.coins, kPlayers); ++c) AddOnce(names, CoinName(c));
    for (int p = 1; p <= std::min(game.players, kPlayers); ++p) {
        const int buttons = std::min(ButtonsOfPlayer(game, p), 8);
        for (int k = 1; k <= buttons; ++k) AddOnce(names, ButtonName(p, k));
        // Two control values of one player can light the same directions, so each name goes
        // through AddOnce to avoid repeated line pairs.
        for (const auto& value : ControlValuesOfPlayer(game, p))
            for (auto& name : JoystickControls(p, value)) AddOnce(names, std::move(name));
    }
    return names;
}

std::vector<std::string> GameLightLines(const MachineRecord& game, const std::vector<std::string>& map_lines) {
    std::vector<std::string> lines;
    for (const auto& control : GameLitControls(game)) AddControlLines(control, map_lines, lines);
    return lines;
}

std::vector<std::string> GameLightLines(const MachineRecord& game, const WiringIndex& wiring) {
    std::vector<std::string> lines;
    for (const auto& control : GameLitControls(game)) wiring.AddControlLines(control, lines);
    return lines;
}

LightFileWriter::LightFileWriter(std::string_view folder) : folder_(folder) {
    const auto native = files::Resolve(folder, files::EntryKind::Folder);
    if (!native) throw StudioError("The LED-Wiz folder \"" + std::string(folder) + "\" does not exist.");
    native_ = *native;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(native_, ec)) {
        const std::string name = entry.path().filename().string();
        // The lower-case key leads to the spelling on disk. When two names differ only in case,
        // emplace keeps the one listed first.
        existing_.emplace(files::ToLowerAscii(name), name);
    }
}

bool LightFileWriter::Write(std::string_view game, const std::vector<std::string>& lines, bool new_only) {
    const std::string file = std::string(game) + ".led";
    const std::string key = files::ToLowerAscii(file);
    const auto found = existing_.find(key);
    if (found != existing_.end() && new_only) return false;
    // A game "pacman" is written to "PacMan.led" if that is the name on disk, so no second file
    // appears beside it.
    const std::filesystem::path native = native_ / (found != existing_.end() ? found->second : file);
    std::string bytes;
    for (const auto& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    if (found != existing_.end() && SameContent(native, bytes)) return true;
    if (!WriteBeside(native, bytes)) throw StudioError("Cannot write the file \"" + LightFilePath(folder_, game) + "\".");
    // Recording the new file lets a later write for the same name, in any case, find it. With
    // new_only, that second write is then refused.
    if (found == existing_.end()) existing_.emplace(key, file);
    return true;
}

bool WriteGameLedFile(std::string_view folder, std::string_view game, const std::vector<std::string>& lines,
                      bool new_only) {
    // Each call lists the folder afresh, so a loop over many games should hold one LightFileWriter
    // instead.
    return LightFileWriter(folder).Write(game, lines, new_only);
}

GenerationResult GenerateLightFiles(const GenerationRequest& request, const GenerationProgress& progress) {
    GenerationResult result;
    result.games.emplace_back(kDefaultGame);
    bool stop = false;
    const WiringIndex wiring(request.map_lines);
    std::optional<LightFileWriter> writer;
    if (request.write_files) {
        try {
            writer.emplace(request.led_folder);
        } catch (const StudioError& error) {
            // A missing folder ends the run before the listing is read, leaving only the default
            // entry in the games.
            result.write_error = error.what();
            return result;
        }
    }
    const auto on_game = [&](const MachineRecord& game) {
        result.games.push_back(game.name);
        if (writer) {
            try {
                if (writer->Write(game.name, GameLightLines(game, wiring), request.new_only))
                    ++result.written;
                else
                    ++result.kept;
            } catch (const StudioError& error) {
                result.write_error = error.what();
                return false;
            }
        }
        return !stop;
    };
    const auto on_progress = [&](std::uint64_t done, std::uint64_t total) {
        // The progress callback only sets the flag; on_game passes it on through its return value.
        // A game delivered after the request is therefore still written before the reader is told
        // to stop.
        if (progress && !progress(done, total)) stop = true;
    };
    result.listing = ReadMameListing(request.xml_path, on_game, on_progress);
    SortGameList(result.games);
    // unique removes only neighbours with identical spelling, so it has to come after the sort.
    result.games.erase(std::unique(result.games.begin(), result.games.end()), result.games.end());
    return result;
}

} // namespace nivora::studio::hardware
