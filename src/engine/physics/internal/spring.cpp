/*
 * Turns a spring joint into one solver row that pulls two anchors together and does not push them
 * apart. `Prepare` has to run before the solver reads the row through `getInfo1` and `getInfo2`,
 * as it sets the direction, closing speed and impulse they report. When one end is not dynamic,
 * part of the force goes directly to the chain at the other end, and the row keeps the rest.
 */
#include "engine/physics/internal/spring.h"

namespace engine::physics {
namespace {

constexpr float kClosedPerStep = 0.4f;
// In m/s² of a whole chain: how hard it is pulled by the anchor, which its joints must bear, and in all.
constexpr float kHardestTug = 60;
constexpr float kHardestHaul = 160;
constexpr float kWakingChange = 0.1f;  // of the force

}  // namespace

Spring::Spring(const SpringJoint& joint, const LinkEnds& ends)
    : btTypedConstraint(D6_SPRING_CONSTRAINT_TYPE, ends.own.Rigid(), ends.other.Rigid()),
      joint(joint),
      ends(ends) {}

void Spring::Prepare(float step) {
    const Vec3 gap = ends.other.Point() - ends.own.Point();
    const float stretch = std::max(Length(gap) - joint.MaxDistance(), 0.0f);
    float force = joint.Spring() * stretch;
    // The force is compared with that at the last waking, not the last step, so a slow change
    // still adds up: from 10 N, the bodies are woken below 9 or above 11.
    if (std::abs(force - forceAtWaking) > forceAtWaking * kWakingChange) {
        forceAtWaking = force;
        for (const LinkEnd* end : {&ends.own, &ends.other}) {
            if (end->body) end->body->Wake();
        }
    }
    // Cleared before the early return, so that a slack spring asks for no row.
    impulse = 0;
    if (force <= 0) return;

    direction = Normalized(gap);
    closingSpeed = std::min(stretch * kClosedPerStep / step, joint.MaxSpeed());
    force =
        std::max(force - joint.Damper() * Dot(ends.own.Velocity() - ends.other.Velocity(), direction), 0.0f);
    if (!ends.other.IsDynamic()) force = HaulChain(*ends.own.body, direction, force, step);
    if (!ends.own.IsDynamic()) force = HaulChain(*ends.other.body, -direction, force, step);
    impulse = force * step;
}

// What the joints could not bear is given to every body of the chain alike.
float Spring::HaulChain(Body& first, Vec3 toward, float force, float step) const {
    if (!first.rigid.isActive()) return force;
    const Chain chain(first);
    // For a chain of 2 kg and 400 N, 200 m/s² is asked: the tug takes 60, the haul 100, the other
    // 40 is dropped, and 120 N goes back to the row.
    const float tug = std::min(force / chain.mass, kHardestTug);
    const float haul = std::min(force / chain.mass, kHardestHaul) - tug;
    // Haul and tug together may not take the chain past the closing speed.
    const float gain = std::min(haul * step, closingSpeed - Dot(chain.velocity, toward) - tug * step);
    if (gain > 0) chain.AddVelocity(toward * gain);
    return tug * chain.mass;
}

void Spring::getInfo1(btConstraintInfo1* info) {
    info->m_numConstraintRows = impulse > 0 ? 1 : 0;
    info->nub = 0;
}

void Spring::getInfo2(btConstraintInfo2* info) {
    const Vec3 ownTurn = Cross(ends.own.Arm(), direction);
    const Vec3 otherTurn = Cross(ends.other.Arm(), direction);
    for (int i = 0; i < 3; ++i) {
        info->m_J1linearAxis[i] = direction[i];
        info->m_J1angularAxis[i] = ownTurn[i];
        info->m_J2linearAxis[i] = -direction[i];
        info->m_J2angularAxis[i] = -otherTurn[i];
    }
    info->m_constraintError[0] = closingSpeed;
    info->m_lowerLimit[0] = 0;
    info->m_upperLimit[0] = impulse;
}

}  // namespace engine::physics
