// How a body gets its shape and its mass from its colliders.

#include <btBulletCollisionCommon.h>

#include "engine/physics/internal/body.h"
#include "engine/physics/internal/simulation.h"

namespace engine::physics {
namespace {

constexpr float kCoreShare = 0.6f;     // of the largest solid's least half size
constexpr float kBareInertia = 0.4f;   // for each kg of a body without solids
constexpr float kThinnestAxis = 0.2f;  // of the greatest inertia; needles spin out of control
constexpr size_t kPartsWorthATree = 8;
// A body falls asleep when its middle, and its rim, have been slower than these for a while.
constexpr float kSleepSpeed = 0.3f;
constexpr float kSleepRimSpeed = 0.6f;

float Bulk(const Fixture* solid) {
    const Vec3 half = solid->shape.HalfSize();
    return half.x * half.y * half.z;
}

float TotalBulk(const std::vector<Fixture*>& solids) {
    float total = 0;
    for (const Fixture* solid : solids) total += Bulk(solid);
    return total;
}

}  // namespace

void Body::Reshape() {
    Leave();
    BuildShape();
    rigid.setMassProps(IsDynamic() ? settings.mass : 0, ToBullet(IsDynamic() ? Inertia() : kZero));
    rigid.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK |
                            (IsDynamic() ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT));
    rigid.setCenterOfMassTransform(ToBullet(pose * massFrame));
    ApplyFreeze();
    rigid.setSleepingThresholds(kSleepSpeed,
                                kSleepRimSpeed / (solids.empty() ? 1 : geometry->getAngularMotionDisc()));

    LayerMask layers;
    LayerMask touches;
    for (const Fixture* solid : solids) {
        layers = layers | LayerMask::Of({solid->layer});
        touches = touches | solid->touches;
    }
    Service<Simulation>().dynamics.addRigidBody(&rigid, static_cast<int>(layers.bits),
                                                static_cast<int>(touches.bits));
    rigid.activate(true);
}

void Body::BuildShape() {
    parts.clear();
    massFrame = {};
    if (solids.size() == 1) {
        massFrame = solids[0]->local;
    } else {
        const float total = TotalBulk(solids);
        for (const Fixture* solid : solids)
            massFrame.position += solid->local.position * (Bulk(solid) / total);
    }
    massFrame.position = settings.centerOfMass.value_or(massFrame.position);

    if (solids.empty()) {
        geometry = std::make_unique<btEmptyShape>();
    } else if (solids.size() == 1 && !settings.centerOfMass) {
        geometry = solids[0]->shape.geometry;
    } else {
        auto compound = std::make_unique<btCompoundShape>(solids.size() >= kPartsWorthATree);
        for (const Fixture* solid : solids) {
            parts.push_back(solid->shape.geometry);
            compound->addChildShape(ToBullet(massFrame.Inverted() * solid->local), parts.back().get());
        }
        geometry = std::move(compound);
    }
    rigid.setCollisionShape(geometry.get());

    coreRadius = 0;
    if (solids.empty()) return;
    const Fixture* largest = *std::ranges::max_element(solids, {}, Bulk);
    core = (massFrame.Inverted() * largest->local).position;
    coreRadius = Least(largest->shape.HalfSize()) * kCoreShare;
}

Vec3 Body::Inertia() const {
    if (solids.empty()) return Vec3(kBareInertia * settings.mass * settings.inertiaScale);
    const float total = TotalBulk(solids);
    Vec3 middle;
    for (const Fixture* solid : solids) middle += solid->local.position * (Bulk(solid) / total);

    // About the middle of the solids: a centre of mass lowered by hand should not make a car slow to turn.
    const Pose toFrame = Pose{middle, massFrame.rotation}.Inverted();
    Vec3 inertia;
    for (const Fixture* solid : solids) {
        const float mass = settings.mass * Bulk(solid) / total;
        btVector3 own;
        solid->shape.geometry->calculateLocalInertia(mass, own);
        const Pose part = toFrame * solid->local;
        const glm::mat3 axes = glm::mat3_cast(part.rotation);
        for (int i = 0; i < 3; ++i) inertia += axes[i] * axes[i] * own[i];
        inertia += mass * (Vec3(SqrLength(part.position)) - part.position * part.position);
    }
    return glm::max(inertia, Greatest(inertia) * kThinnestAxis) * settings.inertiaScale;
}

void Body::MovePart(Fixture& fixture) {
    fixture.Place(pose);
    if (fixture.isTrigger || reshaped) return;
    if (!geometry->isCompound()) {
        // It will move again, which a compound allows without building the body anew.
        auto compound = std::make_unique<btCompoundShape>(false);
        parts = {geometry};
        compound->addChildShape(btTransform::getIdentity(), geometry.get());
        geometry = std::move(compound);
        rigid.setCollisionShape(geometry.get());
        Service<Simulation>().dynamics.ForgetContacts(rigid);
    }
    const auto child = static_cast<int>(std::ranges::find(solids, &fixture) - solids.begin());
    static_cast<btCompoundShape&>(*geometry).updateChildTransform(
        child, ToBullet(massFrame.Inverted() * fixture.local));
    Service<Simulation>().dynamics.updateSingleAabb(&rigid);
    Service<Simulation>().WakeWithin(fixture.bounds);
}

}  // namespace engine::physics
