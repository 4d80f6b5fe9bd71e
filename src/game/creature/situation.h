#pragma once

#include "engine/core/named_enum.h"

namespace game {

/// What the player's controls work on just now, as the HUD's hints tell it.
NAMED_ENUM(Situation, Normal, Ragdoll, Upright, Climbing, Driving, Riding, None);

/// `None` without a creature, and while it is dead or taking a selfie.
Situation CurrentSituation();

}  // namespace game
