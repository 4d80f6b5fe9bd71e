// The key-value store: whatever lies in values.json reads as texts and numbers, and a write gives back on
// the next start what was read before it.
#include "engine/platform/key_value_store.h"

#include "store_round_trip.h"

namespace {

std::vector<std::string> ReadAll(const std::vector<std::string>& keys) {
    const engine::KeyValueStore store;
    std::vector<std::string> reads;
    for (const std::string& key : keys) {
        reads.push_back(store.Has(key) ? "present" : "absent");
        reads.push_back(store.GetString(key, "fallback"));
        reads.push_back(std::to_string(store.GetInt(key, -1)));
    }
    return reads;
}

}  // namespace

FUZZ_TARGET(key_value_store) {
    // What the game reads from it: the scene to load, the player's id and the preferences' spare copy.
    fuzz::ReadsTheSameAfterAWrite(
        "values.json", input, {"LoadScene", "player-uuid", "xplayerprefs.sav_bkdata"}, &ReadAll,
        [] { FUZZ_CHECK(engine::KeyValueStore().SetString(fuzz::kWrittenKey, "1")); });
}
