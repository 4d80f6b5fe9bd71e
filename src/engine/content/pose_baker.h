#pragma once

#include "engine/content/value.h"

struct lua_State;

namespace engine {

/// Gives descriptions `bake_poses(rig, count, pose_at)`, which turns poses into a clip's tracks: each leg
/// bent to put its foot where the pose asks, and every bone's turn and shift sampled evenly.
/// content/lib/rigs/poser.lua says what a rig and a pose are. Baking is most of what loading a scene costs,
/// hence not in Lua. A track's `rotation` or `offset` is a baked channel: a list that Lua may read and change
/// but not lengthen, with its `width`.
void OpenPoseBaker(lua_State* lua);
/// The list of numbers that a channel baked by `bake_poses` holds, with its `width`; nil for another value.
Value ReadBakedChannel(lua_State* lua, int index);

}  // namespace engine
