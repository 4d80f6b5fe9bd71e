/*
 * Names the six modes of an agent.
 */
#pragma once

#include "engine/core/named_enum.h"

namespace game {

NAMED_ENUM(AgentMode, Idle, Escape, Attack, Follow, Greet, Dance);

}  // namespace game
