// The key-value store: whatever lies in values.json reads as texts and numbers, and a write gives back on
// the next start what was read before it.
#include "engine/platform/key_value_store.h"

#include "fuzz_target.h"
#include "json_keys.h"
#include "scratch_folder.h"

namespace {

constexpr const char* kWrittenKey = "fuzz written";

std::vector<std::string> ReadAll(const std::vector<std::string>& keys) {
    const engine::KeyValueStore store;
    std::vector<std::string> reads;
    for (const std::string& key : keys) {
        if (key == kWrittenKey) continue;
        reads.push_back(store.Has(key) ? "present" : "absent");
        reads.push_back(store.GetString(key, "fallback"));
        reads.push_back(std::to_string(store.GetInt(key, -1)));
    }
    return reads;
}

}  // namespace

FUZZ_TARGET(key_value_store) {
    const fuzz::ScratchFolder folder;
    folder.Put("values.json", input);
    // What the game reads from it: the scene to load, the player's id and the preferences' spare copy.
    const std::vector<std::string> keys =
        fuzz::KeysOf(input, {"LoadScene", "player-uuid", "xplayerprefs.sav_bkdata"});
    const std::vector<std::string> before = ReadAll(keys);
    FUZZ_CHECK(engine::KeyValueStore().SetString(kWrittenKey, "1"));
    FUZZ_CHECK(ReadAll(keys) == before);
}
