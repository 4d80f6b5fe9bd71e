/*
 * Throws physics bodies toward the camera's aim and blows them up. ThrownShot::Initialize prepares
 * the rigidbody and works out a speed, and the virtual Launch turns that into a lob or a direct
 * shot. From then on physics moves the body, while Grenade::UpdateMe watches the time and the path
 * ahead until Blast deals area damage and returns the object to its pool.
 */
#include "game/combat/projectiles/shells.h"

#include <cmath>

#include "engine/content/describe.h"
#include "engine/graphics/camera.h"
#include "engine/physics/physics.h"
#include "game/combat/damage/area_damage.h"
#include "game/combat/pools/pool_manager.h"

namespace game {
namespace {

constexpr float kBlastRadius = 5;   // metres
constexpr float kLookAhead = 0.3f;  // metres beyond a step's travel
constexpr float kTumbleTorque = 100;

}  // namespace

REGISTER_TYPE(Grenade);
REGISTER_TYPE(GLA01);

void ThrownShot::Initialize(const ProjectileData& data) {
    projectileData = data;
    Owner().SetPosition(data.startPosition);
    Owner().SetLayer(ProjectileManager::projectileLayer);
    rigidbody = GetComponent<Rigidbody>();
    if (!rigidbody) rigidbody = Owner().AddComponent<Rigidbody>();
    rigidbody->SetKinematic(false);
    // A reused body may still carry the speed of its last flight.
    rigidbody->SetVelocity(kZero);
    rigidbody->SetAngularDrag(1);

    const Object& camera = Camera::Main()->Owner();
    const Vec3 toAim = camera.Position() + camera.Forward() * maxRange - data.startPosition;
    // This is the least speed that reaches the aim under gravity: for a level aim 35 metres off
    // and gravity of 9.81, the root of 35 * 9.81, about 18.5 metres a second.
    Launch(toAim, std::sqrt(std::abs(toAim.y + Length(toAim)) * Length(kGravity)));
}

void ThrownShot::Launch(Vec3 toAim, float speed) {
    // For that level aim the direction is 35 along and 17.5 up, a climb of about 27 degrees, at
    // 9.3 metres a second.
    rigidbody->SetVelocity(Normalized(Vec3(toAim.x, Length(toAim) / 2, toAim.z)) * (speed / 2));
    rigidbody->AddRelativeTorque(Vec3(Random().InsideUnitCircle() * kTumbleTorque, 0));
}

void GLA01::Launch(Vec3 toAim, float speed) {
    rigidbody->SetVelocity(Normalized(toAim) * speed);
}

void Grenade::UpdateMe() {
    // Until Initialize has run there is no body, and the fuse does not burn.
    if (!rigidbody) return;
    lifeTime -= Time::Delta();
    const Vec3 velocity = rigidbody->Velocity();
    // The body moves in physics steps, so the reach is measured by the fixed step and not by the
    // frame.
    const float reach = Length(velocity) * Time::FixedStep() + kLookAhead;
    if (lifeTime <= 0 || Physics::Raycast(Owner().Position(), velocity, reach, layerMask)) Explode();
}

void ThrownShot::Blast(DAttackType attack) {
    // The damage comes first, while the object still stands where it exploded.
    AreaDamage::DamageFromDeer(attack, kBlastRadius, Owner().Position());
    Destroy();
}

void ThrownShot::Destroy() {
    if (!IsDoomed()) PoolManager::ReturnObjectToPool(projectileData.prefab, Owner());
}

}  // namespace game
