#pragma once

#include <array>

#include "engine/core/object.h"

namespace engine {

/// Each stands for the bone of that name, with its parent and grandparent as the limb.
enum class Limb { LeftFoot, RightFoot, LeftHand, RightHand };

/// Where a hand or a foot should be, in world space. Weights run from 0, as animated, to 1.
struct LimbGoal {
    Vec3 position{0};
    float positionWeight = 0;
    Quat rotation = kNoRotation;
    float rotationWeight = 0;
    Vec3 hint{0};  // the knee or elbow points this way
    float hintWeight = 0;
};

/// Bends the limb that ends in `tip` to its goal, or as near as it reaches. Bones keep their lengths.
void SolveLimb(Object& tip, const LimbGoal& goal);
/// Turns `bone` by `weight` of the rotation that takes the world direction `from` to `to`.
void TurnBone(Object& bone, Vec3 from, Vec3 to, float weight);

/// What one IK pass of an animator is asked for. A goal whose bone is missing does nothing.
class IkGoals {
public:
    explicit IkGoals(Object& skeleton);

    LimbGoal& operator[](Limb limb) { return goals[static_cast<size_t>(limb)]; }
    /// The hand or foot, which is in its animated place until the pass ends.
    Ref<Object> Bone(Limb limb) const { return tips[static_cast<size_t>(limb)]; }
    /// Poses the bones and forgets the goals.
    void Solve();

    Vec3 bodyOffset{0};  // moves the pelvis, in world space
    Vec3 lookAtPosition{0};
    float lookAtWeight = 0;
    float lookAtBodyWeight = 0;  // how much of the turn the chest makes

private:
    std::array<LimbGoal, 4> goals;
    std::array<Ref<Object>, 4> tips;
    Ref<Object> pelvis;
    Ref<Object> chest;
    Ref<Object> head;
};

}  // namespace engine
