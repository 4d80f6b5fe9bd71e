// The analytics and attribution configurations: any text gives their fields, or empty ones.
#include "game/publisher/analytics/tracker_configs.h"
#include "round_trip.h"

FUZZ_TARGET(tracker_config) {
    const std::string text(input);
    fuzz::ReadsAsItWrites(game::QTDConfig::Load(text));
    fuzz::ReadsAsItWrites(game::QTenjinConfig::Load(text));
}
