#pragma once

#include "game/shell/scheduling/update_from_ex.h"

namespace engine {
class CapsuleCollider;
}

namespace game {

/// The limb to which an attack collider belongs. Animation events name several by adding them up.
NAMED_ENUM(HitType, Other = 0, LEFT_HAND = 1, RIGHT_HAND = 2, LEFT_LEG = 4, RIGHT_LEG = 8, HEAD = 16);

/// The capsule beside it as a melee trigger, which a `Fighter` switches on for the length of a blow.
class HitCollider : public UpdateFromEx {
public:
    static void Describe(Fields<HitCollider>& f);

    virtual void Disable();
    virtual void Enable();
    bool IsAnyOf(int hitTypeMask) const;

private:
    CapsuleCollider& Capsule();

    std::vector<HitType> hitType;  // in content: { "LEFT_HAND", "HEAD" }
    Ref<CapsuleCollider> capsuleCollider;
};

/// Gives a trigger a kinematic body if it has none, so that it notices things that stand still.
void EnsureKinematicBody(Object& trigger);

}  // namespace game
