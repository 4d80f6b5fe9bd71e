#pragma once

#include "engine/core/named_enum.h"

namespace game {

/// When a scene is set. `Normal` is the present.
NAMED_ENUM(EraType, Normal, Future, BossDeer, Space);

}  // namespace game
