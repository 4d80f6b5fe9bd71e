#pragma once

#include "engine/core/named_enum.h"

namespace game {

/// The story's cut-scenes. The numbers 7 and 10 are not in use.
NAMED_ENUM(PlayableType, Other, Robo, Gun, BossDog, Bread, AKIRA, TimeTravel, BossDeerStand = 8, BossDeerEnd,
           SpaceEnd = 11);

}  // namespace game
