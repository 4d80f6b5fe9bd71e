#pragma once

#include <initializer_list>
#include <optional>

#include "engine/core/object.h"

namespace engine::Physics {

/// Where a body that is about to appear can stand: the nearest shift, up or to a side, in steps of `step` up
/// to `reach` metres, at which its solid box colliders overlap nothing that they would touch but its own
/// colliders, the others of its rigid body, loose bodies of less than a tenth of its mass (which it pushes
/// aside) and what is under `besides`. Going up is tried first at each distance. A contact of a few
/// centimetres, such as that of its wheels with the ground, does not count. None when there is no room within
/// `reach`.
std::optional<Vec3> RoomNear(const Object& body, float reach, float step,
                             std::initializer_list<const Object*> besides = {});

/// Moves `body` by `RoomNear`, leaving it where it is when there is no room. Returns the shift.
Vec3 MakeRoom(Object& body, float reach, float step, std::initializer_list<const Object*> besides = {});

}  // namespace engine::Physics
