// Coin credits: the count, the coin slots, the credit hand-back file the emulator reads and writes
// back, and the per-game credit settings files ("<game>.$$$", "DEFAULT.$$$").
//
// The hand-back file "NivoraMame.xxx" is exactly ten signed 32-bit little-endian integers, 40 bytes,
// written and read as bytes (no line-end translation, so every count comes back as it was written):
// credits + 1, DELAYBEFOREINSERT, CLICKDELAY, CREDITCOINCOUNTER1, CREDITCOINCOUNTER2, START2CREDITS,
// MANUALCREDITINJECTION, INACTIVITYTIME (GAMEDEMODELAY for an attract game), MAMEALLOWSEXIT and
// MAMEALLOWSCONFIG as 1 or 0.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class CFrontEndConfig;

// The credit count (signed; an emulator may hand back 0, which makes it -1).
extern std::int32_t g_nCredits;

inline constexpr std::string_view kCreditHandBackFile = "NivoraMame.xxx";
inline constexpr std::size_t kCreditHandBackSize = 40;

using CreditHandBack = std::array<std::int32_t, 10>;

// The ten integers for a launch with CREDITS credits; ATTRACT for a game started by the screen saver.
CreditHandBack GatherCreditHandBack(const CFrontEndConfig& config, std::int32_t credits, bool attract);
// The 40 bytes of the file.
std::string FormatCreditHandBack(const CreditHandBack& values);
// The credit count a file hands back (its first integer minus one); nullopt when the file is too
// short to hold the first integer whole.
std::optional<std::int32_t> ParseCreditHandBack(std::string_view bytes);

// Writes the file into FOLDER (Windows form, "" for the current folder); false when it cannot be
// written (nothing else happens then).
bool WriteCreditHandBack(const std::string& folder, const CFrontEndConfig& config, bool attract);
// Sets g_nCredits from the file in FOLDER; false (count unchanged) when there is none or it is short.
bool ReadCreditHandBack(const std::string& folder);

// The coin slots: with CREDITS "YES" and FREEPLAY exactly "NO", adds the slot's credits per coin
// and notes the time of the coin.
void InsertCredit(int slot);

// KEY=value lines of a credit settings file into CONFIG's credit members: "//" lines are comments,
// the key is upper-cased and compared exactly, the value read as atoi reads it, a later line wins,
// unknown keys are ignored, a line without "=" is its own key and value.
void ParseGameCreditSettings(std::string_view text, CFrontEndConfig& config);
// Reads the file at PATH; 1 when it exists (even empty), 0 when it does not (CONFIG unchanged).
int ReadGameCreditSettings(const std::string& path, CFrontEndConfig& config);
// The settings for GAME: CREDITSDIR + GAME + ".$$$", else CREDITSDIR + "DEFAULT.$$$". A name that
// is not a plain file name (a separator, "." or "..") reads only the default file.
void LoadGameCreditSettings(const std::string& game, CFrontEndConfig& config);
// True for a name that can stand as one file name inside a folder.
bool IsPlainFileName(std::string_view name);

// C's atoi on TEXT: leading blanks, an optional sign, digits up to the first other character;
// 0 when there are none. Out-of-range values wrap as 32-bit.
std::int32_t AtoiValue(std::string_view text);
