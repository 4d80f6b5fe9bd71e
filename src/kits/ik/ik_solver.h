#pragma once

#include <vector>

#include "engine/core/component.h"

namespace engine {

/// Bends bones toward a target each frame, on top of their animation, while it is enabled.
class IkSolver : public Component {
public:
    static void Describe(Fields<IkSolver>& f);

    Ref<Object> target;  // it rests while there is none
    float weight = 1;

protected:
    void OnEnable() override;
    void OnDisable() override { Restore(); }

    /// Every bone that `Solve` turns must go through this first.
    Object& Borrow(Object& bone);

private:
    friend class IkSystem;

    struct Loan {
        Ref<Object> bone;
        Quat before;
        Quat after;
    };

    virtual void Solve(Vec3 goal) = 0;
    void Run();
    /// Undoes the last solve on the bones that nothing has posed since, so that turns never pile up.
    void Restore();

    std::vector<Loan> loans;
    bool listed = false;
};

/// Cyclic coordinate descent: curls a chain of any length until its last bone is at the target.
class CCDIK final : public IkSolver {
public:
    static void Describe(Fields<CCDIK>& f);

private:
    void Solve(Vec3 goal) override;
    void OnEnable() override;

    std::vector<Ref<Object>> bones;  // from the base to the tip
    int iterations = 6;
    float maxBend = 180;  // degrees that each bone may leave its pose by
    /// The chain follows a point that hangs on the target by a spring, in swings a second. 0 is rigid.
    float wobble = 0;

    Vec3 follower{0};
    Vec3 followerVelocity{0};
    bool following = false;
};

/// Reaches for the target with one hand, leaning the spine after it when the arm alone is too short.
class FullBodyIK final : public IkSolver {
public:
    static void Describe(Fields<FullBodyIK>& f);

private:
    void Solve(Vec3 goal) override;

    Ref<Object> hand;
    std::vector<Ref<Object>> spine;  // from the waist up
    float maxLean = 30;              // degrees for each bone of the spine
};

}  // namespace engine
