#pragma once

#include "engine/core/named_enum.h"

namespace game {

/// What the creature is doing with its body. Nothing enters `Grab`.
NAMED_ENUM(DSTATE, Normal, Ragdoll, Ride, Grab, Human, Photo, Dead);

NAMED_ENUM(SkinType, Deer, Bread, Tiger, Bear, You, Giraffe);

}  // namespace game
