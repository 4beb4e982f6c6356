// The front end's key file "NivoraFe.key" as the key editor writes it: one line per function, its key
// name, "=" and the decimal virtual-key code of the key that triggers it.
//
// Two ways fill it: the guided capture asks for 18 keys in its own prompt order and writes the 18
// lines in file order (so DOWN comes before UP in the file although UP is asked first); the grid keeps
// the lines of the existing file, in file order, and changes one code at a time.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nivora::studio {

struct KeyFunction {
    const char* key_name;    // as written in the file: PLAYER1_BT1
    const char* prompt;      // as asked: "PLAYER1 BUTTON 1"
    const char* description; // what the key does in the front end
};

inline constexpr int kKeyFunctionCount = 18;

// The 18 functions in file order.
const std::array<KeyFunction, kKeyFunctionCount>& KeyFunctions();
// The description of the function named KEY_NAME (surrounding blanks ignored, case kept); nullopt for a
// name outside the table.
std::optional<std::string> KeyDescription(std::string_view key_name);

// The guided capture: Start, then one Answer per released key until Completed.
class KeyCapture {
  public:
    void Reset();           // idle, at the first prompt
    void Start();           // running, at the first prompt
    bool Running() const { return running_; }
    bool Completed() const { return completed_; }
    int Step() const { return step_; }  // 1 to 18, the prompt now shown
    // The function asked for now (while running).
    const KeyFunction& Current() const;
    // Stores VK for the prompt shown and moves on; after the 18th answer the capture is completed and
    // stops. Ignored while not running.
    void Answer(std::uint16_t vk);
    // The 18 file lines in file order, each name with the code captured at its own prompt.
    std::vector<std::string> FileLines() const;

  private:
    bool running_ = false;
    bool completed_ = false;
    int step_ = 1;
    std::array<std::uint16_t, kKeyFunctionCount> codes_{};  // by file order
};

// One line of the grid: the text before the first "=" and the text after it (a line without "=" is a
// name with an empty code).
struct KeyRow {
    std::string name;
    std::string code;
    bool operator==(const KeyRow&) const = default;
};
std::vector<KeyRow> KeyRowsFromLines(const std::vector<std::string>& lines);
std::vector<std::string> KeyRowLines(const std::vector<KeyRow>& rows);

// The warning shown when CODE is already the code of rows other than CURRENT: the text, then for each
// such row a line feed, a carriage return and its name; nullopt when no other row has it.
std::optional<std::string> DuplicateKeyWarning(const std::vector<KeyRow>& rows, std::size_t current,
                                               std::string_view code);

// A code typed into the grid: decimal digits only, 0 to 255 (a virtual-key code is one byte).
bool IsValidKeyCode(std::string_view code);

// AppDir + "\NivoraFe.key".
std::string KeyFilePath(std::string_view app_dir);

} // namespace nivora::studio
