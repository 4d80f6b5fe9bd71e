#pragma once

#include "game/publisher/analytics/tidewell_tracker_template.h"
#include "game/publisher/analytics/tracker_configs.h"

namespace game {

/// The attribution addon. It connects at start-up on every platform, unless its configuration is missing.
class TidewellTrackerTenjin final : public TidewellTrackerTemplate {
public:
    void Init() override;
    std::string GetChannelID() const override { return "googleplay"; }

private:
    std::string api_key = AttributionConfigFile().AnalyticsApiKey;
};

}  // namespace game
