/*
 * Turns rating requests and the application's pause and focus notifications into log lines. Both
 * notifications store their own flag and then report the two flags together through one method.
 */
#include "game/publisher/channel/tidewell_app_rate.h"

#include "engine/platform/environment.h"

namespace game {
namespace {

struct RatePrompt {
    bool isPCEditor = false;
};

bool OnAndroid() {
    return Service<Environment>().machine.platform == Platform::Android;
}

}  // namespace

void TidewellAppRate::Init() {
    if (!Service<Environment>().machine.IsPhone()) Service<RatePrompt>().isPCEditor = true;
}

void TidewellAppRate::ShowRateApp() {
    if (OnAndroid()) LogWarning("Show RateApp");
}

void TidewellAppRate::AppGoesToBackground(bool) {
    // The flag starts false, is set only by `Init` and is never cleared, so before `Init` only
    // Android logs here.
    if (Service<RatePrompt>().isPCEditor || OnAndroid()) Log("AppGoesToBackground");
}

void TidewellAppRate::OnApplicationPause(bool paused) {
    isPause = paused;
    Report("OnApplicationPause");
}

void TidewellAppRate::OnApplicationFocus(bool focused) {
    isFocus = focused;
    Report("OnApplicationFocus");
}

void TidewellAppRate::Report(const char* notification) const {
    LogWarning("[{}]isPause {} isFocus {}", notification, isPause, isFocus);
    AppGoesToBackground(isPause);
}

}  // namespace game
