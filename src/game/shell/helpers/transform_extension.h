/*
 * Builds the single-axis edits as constant function objects, called like ordinary functions. A
 * getter and setter pair names the vector, `SetAxis` or `AddAxis` binds it to an axis, and the
 * constants below give each combination a name. The reset helpers in the second namespace are
 * plain functions that work on the whole pose.
 */
#pragma once

#include "game/game.h"

/// Edits of one axis of a placement: `TransformExtension::SetPositionY(object, 3)`.
namespace game::TransformExtension {

// Both pointers must speak of the same space; a world getter beside a local setter would move an
// object under a displaced parent on any edit.
struct PlacementVector {
    Vec3 (Object::*get)() const;
    void (Object::*set)(Vec3);
};

inline constexpr PlacementVector kPosition{&Object::Position, &Object::SetPosition};
inline constexpr PlacementVector kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
inline constexpr PlacementVector kEulerAngle{&Object::EulerAngles, &Object::SetEulerAngles};
inline constexpr PlacementVector kLocalEulerAngle{&Object::LocalEulerAngles, &Object::SetLocalEulerAngles};
inline constexpr PlacementVector kLocalScale{&Object::LocalScale, &Object::SetLocalScale};

// The setter takes a whole vector, so the other two axes are read and written back: Y set to 5 on
// (1, 2, 3) writes (1, 5, 3).
struct SetAxis {
    PlacementVector vector;
    int axis;

    void operator()(Object& object, float value) const {
        Vec3 edited = (object.*vector.get)();
        edited[axis] = value;
        (object.*vector.set)(edited);
    }
};

// Reads the present value and leaves the write to `SetAxis`, which reads the vector again: adding
// 4 to Y of (1, 2, 3) sets it to 6.
struct AddAxis {
    PlacementVector vector;
    int axis;

    void operator()(Object& object, float value) const {
        SetAxis{vector, axis}(object, (object.*vector.get)()[axis] + value);
    }
};

// The number is the index into the vector: 0 for X, 1 for Y, 2 for Z.
inline constexpr SetAxis SetPositionX{kPosition, 0}, SetPositionY{kPosition, 1}, SetPositionZ{kPosition, 2};
inline constexpr AddAxis AddPositionX{kPosition, 0}, AddPositionY{kPosition, 1}, AddPositionZ{kPosition, 2};
inline constexpr SetAxis SetLocalPositionX{kLocalPosition, 0}, SetLocalPositionY{kLocalPosition, 1},
    SetLocalPositionZ{kLocalPosition, 2};
inline constexpr AddAxis AddLocalPositionX{kLocalPosition, 0}, AddLocalPositionY{kLocalPosition, 1},
    AddLocalPositionZ{kLocalPosition, 2};
inline constexpr SetAxis SetEulerAngleX{kEulerAngle, 0}, SetEulerAngleY{kEulerAngle, 1},
    SetEulerAngleZ{kEulerAngle, 2};
// The sum is handed over without wrapping: 350 plus 20 reaches the setter as 370.
inline constexpr AddAxis AddEulerAngleX{kEulerAngle, 0}, AddEulerAngleY{kEulerAngle, 1},
    AddEulerAngleZ{kEulerAngle, 2};
inline constexpr SetAxis SetLocalEulerAngleX{kLocalEulerAngle, 0}, SetLocalEulerAngleY{kLocalEulerAngle, 1},
    SetLocalEulerAngleZ{kLocalEulerAngle, 2};
inline constexpr AddAxis AddLocalEulerAngleX{kLocalEulerAngle, 0}, AddLocalEulerAngleY{kLocalEulerAngle, 1},
    AddLocalEulerAngleZ{kLocalEulerAngle, 2};
inline constexpr SetAxis SetLocalScaleX{kLocalScale, 0}, SetLocalScaleY{kLocalScale, 1},
    SetLocalScaleZ{kLocalScale, 2};
inline constexpr AddAxis AddLocalScaleX{kLocalScale, 0}, AddLocalScaleY{kLocalScale, 1},
    AddLocalScaleZ{kLocalScale, 2};

}  // namespace game::TransformExtension

namespace game::TransformExtensions {

// Works in local space, so an object with a parent lands on the parent's origin and not on the
// world's.
inline void Reset(Object& object) {
    object.SetLocalPose(kZero, kNoRotation);
    object.SetLocalScale(kOne);
}

inline void ResetToParent(Object& object, Object& parent) {
    // `Reset` must come after this, since it replaces the local pose and scale that the object
    // brings to its new parent.
    object.SetParent(parent, Keep::Local);
    Reset(object);
}

/// Goes to the world's origin, whatever its parent.
inline void ResetExcludeScale(Object& object) {
    object.SetPosition(kZero);
    // The rotation is cleared relative to the parent, so a turned parent still turns the object,
    // unlike the position set above.
    object.SetLocalRotation(kNoRotation);
}

}  // namespace game::TransformExtensions
