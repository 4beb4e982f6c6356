// Makes a MAME-style XML game list of a given number of machines, about 6 KB each as MAME writes
// them (ROMs, chips, display, sound, inputs with control elements, DIP switches), one in ten a
// device or BIOS set. Used by the benchmark; never checked in.
#pragma once

#include <cstdint>
#include <filesystem>

namespace nivora::bench {

// Writes the listing to PATH unless a file of the expected size is there already; its size in bytes.
std::uint64_t MakeMameListing(const std::filesystem::path& path, int machines);

} // namespace nivora::bench
