/*
 * Combines and inverts poses, and carries vectors and poses between the engine's types and
 * Bullet's.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include <algorithm>
#include <utility>

#include "engine/core/object.h"

namespace engine::physics {

/// A position and a rotation, without scale.
struct Pose {
    Vec3 position;
    Quat rotation = kNoRotation;

    static Pose Of(const Object& object) { return {object.Position(), object.Rotation()}; }

    // Applies `local` first: a pose at (1, 0, 0) turned 90 degrees about z takes the local
    // position (2, 0, 0) to (1, 2, 0).
    Pose operator*(const Pose& local) const {
        return {position + rotation * local.position, rotation * local.rotation};
    }
    // The position is turned back as well as negated, so that a pose times its inverse gives no
    // movement.
    Pose Inverted() const { return {Inverse(rotation) * -position, Inverse(rotation)}; }
    bool operator==(const Pose&) const = default;
};

inline float Greatest(Vec3 v) {
    return std::max({v.x, v.y, v.z});
}
inline float Least(Vec3 v) {
    return std::min({v.x, v.y, v.z});
}

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btTransform ToBullet(const Pose& pose) {
    const Quat& q = pose.rotation;
    // Bullet's quaternion takes w last, while Quat's constructor takes it first.
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

}  // namespace engine::physics
