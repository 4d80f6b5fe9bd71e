/*
 * Builds the address of the game's page: an Android market link made from the bundle id, or a web
 * address on other platforms, with reviews sent there too.
 */
#pragma once

#include "engine/core/service.h"
#include "engine/platform/environment.h"

namespace game::GameConsts {

inline const std::string BUNDLE_ID = "com.ostrel.brambok";

/// The game's page in the store.
inline std::string GAME_INFO_URL() {
    const bool onAndroid =
        engine::Service<engine::Environment>().machine.platform == engine::Platform::Android;
    return onAndroid ? "market://details?id=" + BUNDLE_ID : "https://brambok.example/";
}

inline std::string GAME_REVIEW_URL() {
    return GAME_INFO_URL();
}

}  // namespace game::GameConsts
