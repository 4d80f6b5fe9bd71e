#pragma once

#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/named_enum.h"

namespace engine {

namespace physics {
class Body;
}

inline constexpr Vec3 kGravity{0, -9.81f, 0};

/// Forces and accelerations add up and act over the next step; the other two act at once.
NAMED_ENUM(ForceMode, Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5);

/// The world axes along and about which the simulation may not move a body. In content, the letters of
/// the axes: `{ position = "y", rotation = "xyz" }`.
struct Freeze {
    glm::bvec3 position;
    glm::bvec3 rotation;

    static Freeze Rotation() { return {glm::bvec3(false), glm::bvec3(true)}; }
    static Freeze All() { return {glm::bvec3(true), glm::bvec3(true)}; }
    bool operator==(const Freeze&) const = default;
};

/// What a `Rigidbody` is told, as opposed to what the simulation works out.
struct BodySettings {
    float mass = 1;  // kg
    float drag = 0;  // the share of its speed lost in a second, roughly
    float angularDrag = 0.05f;
    float maxAngularVelocity = 7;  // rad/s
    float inertiaScale = 1;        // above 1 steadies a thin link of a chain
    bool useGravity = true;
    bool isKinematic = false;
    /// No body passes through static or kinematic things. This one does not pass through slow bodies either.
    bool continuous = false;
    bool interpolate = true;
    Freeze freeze;
    std::optional<Vec3> centerOfMass;  // from the object, in metres; otherwise that of the colliders
    Ref<Object> group;                 // bodies that name the same object pass through each other
};

/// Makes one body of the colliders on and below its object, down to the next `Rigidbody`.
///
/// Move it by moving its object, at any time. Inside a step the object has the simulated pose, and in a
/// frame a pose between the last two steps. A kinematic body only follows its object, and pushes what is
/// in its way. Values that are not finite are refused with a logged error. Spin is in radians a second.
class Rigidbody : public Component {
public:
    static void Describe(Fields<Rigidbody>& f);
    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return settings.mass; }
    void SetMass(float value);
    float Drag() const { return settings.drag; }
    void SetDrag(float value);
    float AngularDrag() const { return settings.angularDrag; }
    void SetAngularDrag(float value);
    float MaxAngularVelocity() const { return settings.maxAngularVelocity; }
    void SetMaxAngularVelocity(float value);
    bool UsesGravity() const { return settings.useGravity; }
    void SetUseGravity(bool value);
    bool IsKinematic() const { return settings.isKinematic; }
    /// A change stops the body.
    void SetKinematic(bool value);
    bool IsContinuous() const { return settings.continuous; }
    void SetContinuous(bool value) { settings.continuous = value; }
    void SetInterpolate(bool value) { settings.interpolate = value; }
    Freeze Constraints() const { return settings.freeze; }
    void SetConstraints(Freeze value);
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(Vec3 local);
    Vec3 WorldCenterOfMass() const;

    /// A kinematic body has the velocity at which its object was last moved, and cannot be given one.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 value);
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 value);
    Vec3 PointVelocity(Vec3 worldPoint) const;

    // A kinematic or inactive body ignores these.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vec3 localForce, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vec3 localTorque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    /// Fades to nothing at `radius`, or never when that is 0. It pushes as if from `upwards` metres lower.
    void AddExplosionForce(float force, Vec3 center, float radius, float upwards = 0,
                           ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    physics::Body& Internal() const { return *body; }

private:
    void Awake() override { WatchTransform(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

    bool Accepts(bool valid, const char* what) const;
    bool CanBePushed(Vec3 amount) const;
    void SetInertiaScale(float value);

    BodySettings settings;
    std::unique_ptr<physics::Body> body;
};

}  // namespace engine
