#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kits/encoding/json.h"

namespace fuzz {

/// The member names of a JSON object, then `known`: the keys worth reading back from a store.
inline std::vector<std::string> KeysOf(std::string_view json, std::vector<std::string> known) {
    const engine::Value parsed = engine::ParseJson(json).value_or(engine::Value());
    for (const auto& entry : parsed.AsTable().entries) known.push_back(entry.name);
    return known;
}

}  // namespace fuzz
