// platform/files test hooks: only tests include this header.
#pragma once

#include <cstddef>
#include <optional>

namespace nivora::files::testing {

// Makes every later WriteFileAtomic fail once it has written BYTES bytes of its temporary file (as a
// full disk would); nullopt restores normal writes.
void FailWritesAfterBytes(std::optional<std::size_t> bytes);

// Lets RENAMES more atomic writes rename their temporaries; every later one stops just before its
// rename as a killed process would: the temporary stays (no longer held), the file is not replaced
// and the write answers false. nullopt restores normal writes.
void KillWritesAfterRenames(std::optional<int> renames);

// How many times a folder listing has been read from disk since the program started; a lookup answered
// from the listing cache leaves it unchanged.
std::size_t ListingReadCount();

}  // namespace nivora::files::testing
