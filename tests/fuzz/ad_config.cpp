// The local ad data: any text gives its identifiers or nothing, and they read the same once written.
#include "fuzz_target.h"
#include "game/publisher/ads/ad_configure_ids.h"
#include "kits/encoding/json.h"

FUZZ_TARGET(ad_config) {
    const auto ids = game::ReadAdConfigureIDs(input);
    if (!ids) return;
    engine::Table object{.kind = engine::kJsonObject};
    for (const auto& [key, id] : *ids) object.entries.push_back({key, id});
    FUZZ_CHECK(game::ReadAdConfigureIDs(engine::WriteJson(object, false)) == ids);
}
