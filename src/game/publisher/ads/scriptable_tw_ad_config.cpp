/*
 * Fills the ad configuration in two stages: named fields arrive through the description, then a
 * local JSON file may replace the identifiers. Identifiers are looked up by key without regard to
 * letter case.
 */
#include "game/publisher/ads/scriptable_tw_ad_config.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/content/describe.h"
#include "game/publisher/ads/ad_configure_ids.h"

namespace game {
namespace {

constexpr const char* kLocalData = "AndroidConfig/TWADLocalData.json";

}  // namespace

void ScriptableTWADConfig::Describe(Fields<ScriptableTWADConfig>& f) {
    f.Field("AndroidBannerPlatform", &ScriptableTWADConfig::AndroidBannerPlatform);
    f.Field("IOSBannerPlatform", &ScriptableTWADConfig::IOSBannerPlatform);
    f.Field("AndroidInstPlatform", &ScriptableTWADConfig::AndroidInstPlatform);
    f.Field("IOSInstPlatform", &ScriptableTWADConfig::IOSInstPlatform);
    f.Field("AndroidVideoPlatform", &ScriptableTWADConfig::AndroidVideoPlatform);
    f.Field("IOSVideoAdPlatform", &ScriptableTWADConfig::IOSVideoAdPlatform);
    f.Field("AdConfigureIDs", &ScriptableTWADConfig::AdConfigureIDs);
}

void ScriptableTWADConfig::LoadConfigureJson() {
    const std::optional<std::string> text = Service<Content>().ReadText(kLocalData);
    // With no local file, the identifiers already held stay as they are.
    if (!text) return;
    std::optional<std::map<std::string, std::string>> ids = ReadAdConfigureIDs(*text);
    // The message quotes nothing of the text, which holds keys.
    if (!ids) return LogError("{} is not one JSON object of texts", kLocalData);
    // Replaces the whole map and merges nothing, so a key that only the earlier map had is gone.
    AdConfigureIDs = std::move(*ids);
}

std::optional<std::string> ScriptableTWADConfig::GetAdConfigureID(const std::string& key) const {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    // The map is ordered by exact letters, so a search that ignores case has to walk it. If two
    // keys differ only in case, the first in map order wins.
    for (const auto& [known, id] : AdConfigureIDs) {
        if (std::ranges::equal(known, key, {}, lower, lower)) return id;
    }
    return std::nullopt;
}

}  // namespace game
