#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_target.h"
#include "kits/encoding/json.h"
#include "scratch_folder.h"

namespace fuzz {

/// The key that a store's write changes, left out of the keys that are compared.
inline constexpr const char* kWrittenKey = "fuzz written";

/// Lays `input` in a data folder as `fileName`, and reads from a store there what `readAll` gives for the
/// keys: those that the game reads, and those of the input if it is a JSON object. Then `write` has the
/// store change `kWrittenKey`, and a store made afresh must read the same.
template <class ReadAll, class Write>
void ReadsTheSameAfterAWrite(std::string_view fileName, std::string_view input, std::vector<std::string> keys,
                             ReadAll readAll, Write write) {
    const ScratchFolder folder;
    folder.Put(fileName, input);
    const engine::Value parsed = engine::ParseJson(input).value_or(engine::Value());
    for (const auto& entry : parsed.AsTable().entries) keys.push_back(entry.name);
    std::erase(keys, kWrittenKey);

    const auto before = readAll(keys);
    write();
    FUZZ_CHECK(readAll(keys) == before);
}

}  // namespace fuzz
