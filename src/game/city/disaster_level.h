#pragma once

#include "engine/core/named_enum.h"

namespace game {

/// How much trouble the city is in, from calm upward.
NAMED_ENUM(DisasterLevel, E, D, C, B, A, S);

}  // namespace game
