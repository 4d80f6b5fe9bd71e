/*
 * Fits the Java ad library to the plug-in interface, and offers two named actions that switch the
 * game's pause on and off.
 */
#include "game/publisher/ads/tidewell_tw_ad_sdk_android.h"

#include "engine/content/describe.h"
#include "game/shell/framework/tidewell_system.h"

namespace game {

REGISTER_TYPE(TidewellTWADSDKAndroid);

void TidewellTWADSDKAndroid::Describe(Fields<TidewellTWADSDKAndroid>& f) {
    f.Action("SEND_GAME_PAUSE", &TidewellTWADSDKAndroid::SEND_GAME_PAUSE);
    f.Action("SEND_GAME_LIVE", &TidewellTWADSDKAndroid::SEND_GAME_LIVE);
}

void TidewellTWADSDKAndroid::Init() {
    // One plug-in may be started once for each kind of ad it serves; only the first call reaches
    // the library.
    if (!std::exchange(m_bInitialized, true)) Sdk().Initialize();
}

void TidewellTWADSDKAndroid::SetBannerLayout(TidewellAdBannerGravity gravity, int, int) {
    // Whatever is not `TOP` becomes `BOTTOM`, and the size is ignored.
    const auto side =
        gravity == TidewellAdBannerGravity::TOP ? TWADBannerGravity::TOP : TWADBannerGravity::BOTTOM;
    Sdk().SetBannerLayoutGravity(static_cast<int>(side));
}

void TidewellTWADSDKAndroid::SEND_GAME_PAUSE() {
    TidewellSystem::SetGamePauseActive(true);
}

void TidewellTWADSDKAndroid::SEND_GAME_LIVE() {
    TidewellSystem::SetGamePauseActive(false);
}

}  // namespace game
