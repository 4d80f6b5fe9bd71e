// The game configuration, "GameConf.json": any text gives its switches or the defaults.
#include "game/shell/framework/tw_core_utils.h"
#include "round_trip.h"

FUZZ_TARGET(game_conf) {
    using game::TWCoreUtils::GameConf;
    fuzz::ReadsAsItWrites(game::FrameworkUtils::JsonDeserialize<GameConf>(input).value_or(GameConf()));
}
