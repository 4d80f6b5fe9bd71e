#include "game/publisher/ads/scriptable_tw_ad_config.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/content/describe.h"
#include "game/shell/framework/framework_utils.h"

namespace game {
namespace {

constexpr const char* kLocalData = "AndroidConfig/TWADLocalData.json";

bool IsObjectOfTexts(const Value& json) {
    const auto isText = [](const Table::Entry& entry) { return entry.value.IsText(); };
    return IsJsonObject(json) && std::ranges::all_of(json.AsTable().entries, isText);
}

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
    if (!text) return;
    const std::optional<Value> json = ParseJson(FrameworkUtils::WithoutByteOrderMarks(*text));
    // The message quotes nothing of the text, which holds keys.
    if (!json || !IsObjectOfTexts(*json)) return LogError("{} is not one JSON object of texts", kLocalData);
    AdConfigureIDs.clear();
    for (const auto& [key, id] : json->AsTable().entries) AdConfigureIDs[key] = id.Text();
}

std::optional<std::string> ScriptableTWADConfig::GetAdConfigureID(const std::string& key) const {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const auto& [known, id] : AdConfigureIDs) {
        if (std::ranges::equal(known, key, {}, lower, lower)) return id;
    }
    return std::nullopt;
}

}  // namespace game
