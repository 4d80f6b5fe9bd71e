/*
 * Reads the service's key from a configuration file and connects the attribution service with it.
 * Without the file it does nothing at all.
 */
#include "game/publisher/analytics/tidewell_tracker_tenjin.h"

#include "engine/content/content.h"
#include "game/publisher/analytics/sdks.h"
#include "game/shell/framework/tw_app_state.h"

namespace game {

void TidewellTrackerTenjin::Init() {
    const std::optional<std::string> text = Service<Content>().ReadText(kAttributionConfigFile);
    if (!text) return;
    QTenjinConfig config;
    config.ReadConfig(kAttributionConfigFile, *text);
    // Has to be set before `Connect`, which takes it.
    api_key = config.Config.AnalyticsApiKey;
    TWAppState::Instance()->BindEvent_OnGameIsFocused([] {}, "Tenjin->OnGameRefocused");
    Service<PublisherSdks>().attribution->Connect(api_key);
}

}  // namespace game
