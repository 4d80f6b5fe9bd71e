#pragma once

#include "engine/physics/internal/link.h"

namespace engine::physics {

/// A spring as a winch: it may use the spring's force, but never more than it takes to close the gap at a
/// set speed. That holds at any strength and step length.
class Spring : public btTypedConstraint {
public:
    Spring(const SpringJoint& joint, const LinkEnds& ends);

    void Prepare(float step);

private:
    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

    /// Gives the force that is left for the anchor itself.
    float HaulChain(Body& first, Vec3 toward, float force, float step) const;

    const SpringJoint& joint;
    LinkEnds ends;
    Vec3 direction;  // from its own anchor to the other
    float closingSpeed = 0;
    float impulse = 0;
    float forceAtWaking = 0;
};

}  // namespace engine::physics
