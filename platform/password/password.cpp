// platform/password: Argon2id hashes through libsodium.
#include "platform/password/password.h"

#include <sodium.h>

namespace nivora::password {
namespace {

bool Ready() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

constexpr std::string_view kPrefix = "$argon2id$";

}  // namespace

bool IsCodeCharacter(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' '; }

bool IsValidCode(std::string_view code) {
    if (code.size() != kCodeLength) return false;
    for (const char c : code)
        if (!IsCodeCharacter(c)) return false;
    return true;
}

std::optional<std::string> Hash(std::string_view code) {
    if (!Ready()) return std::nullopt;
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, code.data(), code.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return std::nullopt;
    return std::string(out);
}

bool IsHashed(std::string_view stored) { return stored.starts_with(kPrefix); }

bool Verify(std::string_view stored, std::string_view typed) {
    if (stored.empty() || !Ready()) return false;
    if (IsHashed(stored)) {
        const std::string text(stored);  // the library wants a terminated string
        return crypto_pwhash_str_verify(text.c_str(), typed.data(), typed.size()) == 0;
    }
    if (stored.size() != typed.size()) return false;
    return sodium_memcmp(stored.data(), typed.data(), stored.size()) == 0;
}

}  // namespace nivora::password
