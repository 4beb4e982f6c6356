#include "frontend/core/config_key_table.h"

#include <array>
#include <unordered_map>

#include "frontend/core/front_end_config.h"

namespace {

using TextMember = std::string CFrontEndConfig::*;
using NumberMember = std::int32_t CFrontEndConfig::*;
using ListMember = std::vector<std::string> CFrontEndConfig::*;

constexpr TextMember AsText(TextMember m) { return m; }
constexpr TextMember AsText(NumberMember) { return nullptr; }
constexpr TextMember AsText(ListMember) { return nullptr; }
constexpr NumberMember AsNumber(TextMember) { return nullptr; }
constexpr NumberMember AsNumber(NumberMember m) { return m; }
constexpr NumberMember AsNumber(ListMember) { return nullptr; }

#define X(KEY, member, kind, text_default, number_default, reset, place)                                     \
    ConfigKeyDescriptor{#KEY,                                                                                \
                        ConfigKeyKind::kind,                                                                 \
                        text_default,                                                                        \
                        number_default,                                                                      \
                        ConfigResetClass::reset,                                                             \
                        ConfigKeyPlace::place,                                                               \
                        AsText(&CFrontEndConfig::member),                                                    \
                        AsNumber(&CFrontEndConfig::member)},
const ConfigKeyDescriptor kKeys[] = {
#include "frontend/core/config_keys.def"
};
#undef X

}  // namespace

std::span<const ConfigKeyDescriptor> ConfigKeyTable() { return kKeys; }

const ConfigKeyDescriptor* FindConfigKey(std::string_view key) {
    static const auto index = [] {
        std::unordered_map<std::string_view, const ConfigKeyDescriptor*> map;
        for (const auto& d : kKeys) map.emplace(d.key, &d);
        return map;
    }();
    const auto it = index.find(key);
    return it == index.end() ? nullptr : it->second;
}
