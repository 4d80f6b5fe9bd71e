/*
 * Checks and stores the settings of a rigid body and turns pushes into velocity or acceleration.
 * Setters of numbers refuse bad values with a log, and many setters tell the internal body what
 * has to be redone, such as its shape, kind or frozen axes. Forces end in `AddForce` and
 * `AddTorque`, which either change the velocity at once or add to an acceleration held by the
 * body. Where a result depends on the mass frame or inertia, the simulation is synced first, so
 * that settings changed just before are taken into account.
 */
#include "engine/physics/rigidbody.h"

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/physics/internal/simulation.h"

namespace engine {

using physics::FromBullet;
using physics::Simulation;
using physics::ToBullet;

// Stores frozen axes as letters: position "xz" sets x and z and leaves y free. Reading starts from
// nothing frozen, and stops with an error at the first unknown name or letter; writing puts the
// letters in the order x, y, z.
template <>
struct Codec<Freeze> {
    static void Read(Freeze& out, const Value& value, Reader& reader) {
        out = {};
        for (const auto& [name, letters] : ReadValue<std::map<std::string, std::string>>(value, reader)) {
            if (name != "position" && name != "rotation") return reader.Error("cannot freeze \"{}\"", name);
            for (const char letter : letters) {
                // This also keeps `letter - 'x'` within 0 to 2, the indices of the axes.
                if (letter < 'x' || letter > 'z') return reader.Error("\"{}\" is not an axis", letter);
                (name == "position" ? out.position : out.rotation)[letter - 'x'] = true;
            }
        }
    }
    static Value Write(const Freeze& field) {
        const auto letters = [](glm::bvec3 axes) {
            return std::string(axes.x ? "x" : "") + (axes.y ? "y" : "") + (axes.z ? "z" : "");
        };
        return Table{
            .entries = {{"position", letters(field.position)}, {"rotation", letters(field.rotation)}}};
    }
};

namespace {

constexpr float kLeastMass = 1e-4f;

bool IsAmount(float value) {
    return std::isfinite(value) && value >= 0;
}

bool CountsMass(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Impulse;
}

bool ActsAtOnce(ForceMode mode) {
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}

}  // namespace

REGISTER_TYPE(Rigidbody);

void Rigidbody::Describe(Fields<Rigidbody>& f) {
    f.Property("mass", &Rigidbody::Mass, &Rigidbody::SetMass);
    f.Property("drag", &Rigidbody::Drag, &Rigidbody::SetDrag);
    f.Property("angularDrag", &Rigidbody::AngularDrag, &Rigidbody::SetAngularDrag);
    f.Property("maxAngularVelocity", &Rigidbody::MaxAngularVelocity, &Rigidbody::SetMaxAngularVelocity);
    f.Property(
        "inertiaScale", [](Rigidbody& self) { return self.settings.inertiaScale; },
        &Rigidbody::SetInertiaScale);
    f.Property("useGravity", &Rigidbody::UsesGravity, &Rigidbody::SetUseGravity);
    f.Property("isKinematic", &Rigidbody::IsKinematic, &Rigidbody::SetKinematic);
    f.Property("continuous", &Rigidbody::IsContinuous, &Rigidbody::SetContinuous);
    f.Property(
        "interpolate", [](Rigidbody& self) { return self.settings.interpolate; }, &Rigidbody::SetInterpolate);
    f.Property("freeze", &Rigidbody::Constraints, &Rigidbody::SetConstraints);
    f.Property(
        "centerOfMass", [](Rigidbody& self) { return self.settings.centerOfMass; },
        [](Rigidbody& self, std::optional<Vec3> value) {
            if (value) self.SetCenterOfMass(*value);
        });
    f.Property(
        "group", [](Rigidbody& self) { return self.settings.group; },
        [](Rigidbody& self, Ref<Object> value) {
            self.settings.group = value;
            self.body->NoteReshaped();
        });
    f.Property("velocity", &Rigidbody::Velocity, &Rigidbody::SetVelocity);
    f.Property("angularVelocity", &Rigidbody::AngularVelocity, &Rigidbody::SetAngularVelocity);
    f.Watch("sleeping", &Rigidbody::IsSleeping);
    f.Action("AddForce", &Rigidbody::AddForce);
    f.Action("AddTorque", &Rigidbody::AddTorque);
    f.Action("Sleep", &Rigidbody::Sleep);
    f.Action("WakeUp", &Rigidbody::WakeUp);
}

Rigidbody::Rigidbody() : body(std::make_unique<physics::Body>(*this, settings)) {}

Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
    body->Enable();
}

void Rigidbody::OnDisable() {
    body->Disable();
}

void Rigidbody::OnTransformChanged() {
    body->NoteMoved();
}

bool Rigidbody::Accepts(bool valid, const char* what) const {
    if (!valid) LogError("{}: refused {} that is not finite or out of range", Owner().Path(), what);
    return valid;
}

void Rigidbody::SetMass(float value) {
    if (value == settings.mass || !Accepts(IsAmount(value), "a mass")) return;
    // A mass of 0 is raised to the least, since `AddForce` divides by it.
    settings.mass = std::max(value, kLeastMass);
    body->NoteReshaped();
}

void Rigidbody::SetInertiaScale(float value) {
    if (!Accepts(IsAmount(value) && value > 0, "an inertia")) return;
    settings.inertiaScale = value;
    body->NoteReshaped();
}

void Rigidbody::SetDrag(float value) {
    if (Accepts(IsAmount(value), "a drag")) settings.drag = value;
}

void Rigidbody::SetAngularDrag(float value) {
    if (Accepts(IsAmount(value), "a drag")) settings.angularDrag = value;
}

void Rigidbody::SetMaxAngularVelocity(float value) {
    if (Accepts(IsAmount(value), "a spin")) settings.maxAngularVelocity = value;
}

void Rigidbody::SetUseGravity(bool value) {
    // Waking matters because a sleeping body is not moved, and would hang in the air after gravity
    // is turned on.
    if (std::exchange(settings.useGravity, value) != value) WakeUp();
}

void Rigidbody::SetKinematic(bool value) {
    if (std::exchange(settings.isKinematic, value) != value) body->ChangeKind();
}

void Rigidbody::SetConstraints(Freeze value) {
    if (std::exchange(settings.freeze, value) == value) return;
    body->ApplyFreeze();
    WakeUp();
}

Vec3 Rigidbody::CenterOfMass() const {
    // The mass frame may still await a change of mass or colliders, so it is brought up to date
    // before it is read.
    Service<Simulation>().Sync();
    return settings.centerOfMass.value_or(body->MassFrame().position);
}

void Rigidbody::SetCenterOfMass(Vec3 local) {
    if (settings.centerOfMass == local || !Accepts(IsFinite(local), "a centre of mass")) return;
    settings.centerOfMass = local;
    body->NoteReshaped();
}

Vec3 Rigidbody::WorldCenterOfMass() const {
    return Owner().Position() + Owner().Rotation() * CenterOfMass();
}

Vec3 Rigidbody::Velocity() const {
    return FromBullet(body->rigid.getLinearVelocity());
}

void Rigidbody::SetVelocity(Vec3 value) {
    // On a kinematic body this does nothing, and says nothing unless the value is not finite.
    if (!Accepts(IsFinite(value), "a velocity") || IsKinematic()) return;
    body->SetVelocity(value);
    if (value != kZero) WakeUp();
}

Vec3 Rigidbody::AngularVelocity() const {
    return FromBullet(body->rigid.getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(Vec3 value) {
    if (!Accepts(IsFinite(value), "a spin") || IsKinematic()) return;
    body->SetSpin(value);
    if (value != kZero) WakeUp();
}

Vec3 Rigidbody::PointVelocity(Vec3 worldPoint) const {
    // Adds the part due to spin: at 2 rad/s about y, a point 3 m along x from the centre of mass
    // gains 6 m/s along negative z.
    return Velocity() + Cross(AngularVelocity(), worldPoint - WorldCenterOfMass());
}

bool Rigidbody::CanBePushed(Vec3 amount) const {
    // Just a value that is not finite is logged. A zero push is turned away quietly, so that it
    // does not wake the body.
    return Accepts(IsFinite(amount), "a force") && amount != kZero && IsLive() && !IsKinematic();
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (!CanBePushed(force)) return;
    // With mass 2, a force of 10 counts as a change of 5; in a mode that leaves mass out it stays
    // 10.
    const Vec3 change = CountsMass(mode) ? force / settings.mass : force;
    if (ActsAtOnce(mode)) {
        body->SetVelocity(Velocity() + change);
    } else {
        body->acceleration += change;
    }
    WakeUp();
}

void Rigidbody::AddRelativeForce(Vec3 localForce, ForceMode mode) {
    AddForce(Owner().TransformDirection(localForce), mode);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!CanBePushed(torque)) return;
    // The inverse inertia read below could otherwise predate a change of mass or shape.
    Service<Simulation>().Sync();
    const Vec3 change =
        CountsMass(mode) ? FromBullet(body->rigid.getInvInertiaTensorWorld() * ToBullet(torque)) : torque;
    if (ActsAtOnce(mode)) {
        body->SetSpin(AngularVelocity() + change);
    } else {
        body->angularAcceleration += change;
    }
    WakeUp();
}

void Rigidbody::AddRelativeTorque(Vec3 localTorque, ForceMode mode) {
    AddTorque(Owner().TransformDirection(localTorque), mode);
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    // Both arguments are checked before anything is applied, so a bad point does not leave the
    // push without its turn.
    if (!Accepts(IsFinite(worldPoint), "a position") || !CanBePushed(force)) return;
    AddForce(force, mode);
    // The turn goes through the inertia in any mode, so a push that leaves mass out is first
    // multiplied by it: a velocity change of 3 on mass 2 acts as an impulse of 6.
    const Vec3 torque = Cross(worldPoint - WorldCenterOfMass(), CountsMass(mode) ? force : force * Mass());
    AddTorque(torque, ActsAtOnce(mode) ? ForceMode::Impulse : ForceMode::Force);
}

void Rigidbody::AddExplosionForce(float force, Vec3 center, float radius, float upwards, ForceMode mode) {
    if (!Accepts(IsFinite(center) && IsFinite(Vec3(force, radius, upwards)), "an explosion")) return;
    const Vec3 middle = WorldCenterOfMass();
    const Vec3 nearest = body->ClosestPointOnBounds(center);
    // The push fades with distance to the bounds: at 4 m with radius 10 it is 0.6 of the force,
    // and from 10 m on nothing. A radius of 0 or less gives the full force at any distance.
    const float share = radius > 0 ? Clamp01(1 - Distance(center, nearest) / radius) : 1;
    // A positive `upwards` lowers the apparent centre, which tilts the push up. If that centre
    // falls on the middle of the body, there is no direction and the push goes straight up.
    const Vec3 away = Normalized(middle - (center + kDown * upwards));
    AddForceAtPosition((away == kZero ? kUp : away) * force * share, nearest, mode);
}

bool Rigidbody::IsSleeping() const {
    return !body->rigid.isActive();
}

void Rigidbody::Sleep() {
    // A move that has not been noticed yet would wake it again.
    Simulation& simulation = Service<Simulation>();
    simulation.Sync();
    if (!body->IsSimulated()) return;
    simulation.dynamics.updateSingleAabb(&body->rigid);
    body->Stop();
    // Bullet's `setActivationState` would leave alone a body that is barred from sleeping; the
    // forced form does not.
    body->rigid.forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    body->Wake();
}

}  // namespace engine
