#pragma once

#include <map>

#include "game/game.h"

namespace game {

NAMED_ENUM(E_AndroidAdPlatform, NONE, TWADSDK);
NAMED_ENUM(E_IOSAdPlatform, NONE, Mediation = 2);

/// Which service shows each kind of ad, and the identifiers that it goes by. Nothing acts on the iOS fields.
struct ScriptableTWADConfig {
    struct GameADIDItem {
        std::string Key;
        std::string Value;
    };

    // The endings of the keys of `AdConfigureIDs`.
    static constexpr const char* kKeySuffixes[] = {".banner", ".appid",   ".appkey", ".inst",
                                                   ".video",  ".version", ".channel"};

    static void Describe(Fields<ScriptableTWADConfig>& f);

    /// Takes the identifiers from the local ad data, if there is any. Damaged data is a logged error.
    void LoadConfigureJson();
    /// Ignores letter case.
    std::optional<std::string> GetAdConfigureID(const std::string& key) const;

    E_AndroidAdPlatform AndroidBannerPlatform = E_AndroidAdPlatform::TWADSDK;
    E_IOSAdPlatform IOSBannerPlatform = E_IOSAdPlatform::Mediation;
    E_AndroidAdPlatform AndroidInstPlatform = E_AndroidAdPlatform::TWADSDK;
    E_IOSAdPlatform IOSInstPlatform = E_IOSAdPlatform::Mediation;
    E_AndroidAdPlatform AndroidVideoPlatform = E_AndroidAdPlatform::TWADSDK;
    E_IOSAdPlatform IOSVideoAdPlatform = E_IOSAdPlatform::Mediation;
    std::map<std::string, std::string> AdConfigureIDs;
};

}  // namespace game
