// platform/password: the cabinet's six-key codes at rest.
//
// The exit code (PASSWORD of the global file) and a protected screen's code (its ".access" file) are
// stored as salted, slow Argon2id hashes in libsodium's self-describing text form ("$argon2id$..."),
// so neither file gives the code away. Files written before hashing hold the code itself; Verify
// still accepts those, comparing in constant time, so an old cabinet keeps working until its code is
// defined again.
//
// A code is what the cabinet's keys can type: letters A to Z, digits 0 to 9 and the blank. Codes are
// compared as typed (upper case); callers upper-case before hashing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nivora::password {

// The length of a code.
inline constexpr std::size_t kCodeLength = 6;

// True for the characters a code may hold: 'A'-'Z', '0'-'9' and ' '.
bool IsCodeCharacter(char c);
// True when CODE is kCodeLength code characters.
bool IsValidCode(std::string_view code);

// The stored form of CODE: a fresh salt each time, so two hashes of one code differ. nullopt when
// the library cannot hash (out of memory).
std::optional<std::string> Hash(std::string_view code);

// True when STORED is a hash this module writes (as opposed to a legacy plain code).
bool IsHashed(std::string_view stored);

// True when TYPED is the code STORED stands for: a hash is checked against it; any other text is a
// legacy plain code, compared whole in constant time. An empty STORED never matches.
bool Verify(std::string_view stored, std::string_view typed);

}  // namespace nivora::password
