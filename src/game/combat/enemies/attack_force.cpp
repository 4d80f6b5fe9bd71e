/*
 * Gives a body one push and one spin at the moment a collider of it enters, and nothing while it
 * stays inside.
 */
#include "engine/content/describe.h"
#include "engine/physics/physics.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace game {

/// A trigger that flings the bodies that enter it away from itself.
class AttackForce : public UpdateFromEx {
public:
    static void Describe(Fields<AttackForce>& f) {
        f.Field("forcePower", &AttackForce::forcePower);
        f.Field("forceHeight", &AttackForce::forceHeight);
        f.Field("torquePower", &AttackForce::torquePower);
    }

private:
    void OnTriggerEnter(Collider& other) override {
        const Ref<Rigidbody> body = other.AttachedRigidbody();
        if (!body) return;
        // Flattened, so that a difference in height does not weaken the outward push.
        const Vec3 away = Normalized(Flat(other.Owner().Position() - Owner().Position()));
        // `forcePower` scales the lift too. A power of 10 and a height of 0.5 push 10 outwards and
        // 5 up.
        body->AddForce((away + kUp * forceHeight) * forcePower, ForceMode::Impulse);
        body->AddTorque(kRight * torquePower, ForceMode::Impulse);
    }

    float forcePower = 0;
    float forceHeight = 0;
    float torquePower = 0;
};

REGISTER_TYPE(AttackForce);

}  // namespace game
