/*
 * Launches itself once with a single force, then waits for a trigger contact. A contact that
 * passes the tests in OnTriggerEnter leads to Burst, which pushes the rigidbodies around it,
 * spawns the optional explosion and destroys the ball. Without one, the ball is destroyed after
 * `life` seconds.
 */
#include "engine/content/describe.h"
#include "engine/physics/physics.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace game {

/// A ball of fire that flies ahead, and bursts on the first solid thing that is not its owner's.
class Fireball : public UpdateFromEx {
public:
    static void Describe(Fields<Fireball>& f) {
        f.Field("ignoreLayer", &Fireball::ignoreLayer);
        f.Field("velocity", &Fireball::velocity);
        f.Field("force", &Fireball::force);
        f.Field("radius", &Fireball::radius);
        f.Field("life", &Fireball::life);
        f.Field("explotion", &Fireball::explotion);
        f.Field("owner", &Fireball::owner);
    }

private:
    void Start() override {
        constexpr float kArmingTime = 0.2f;
        c = GetComponent<Collider>();
        // Off for the first 0.2 s, so that it can't burst on whatever it is spawned against.
        c->SetEnabled(false);
        After(kArmingTime, [this] { c->SetEnabled(true); });
        if (const Ref<Rigidbody> body = GetComponent<Rigidbody>())
            body->AddForce(Owner().Forward() * velocity);
        Destroy(Owner(), life);
    }

    void OnTriggerEnter(Collider& other) override {
        Object& met = other.Owner();
        Log("{}にあたったよ", met.Name());
        // The IsDoomed test keeps a ball already marked for destruction from bursting again on
        // another contact.
        if (IsDoomed() || other.IsTrigger() || ignoreLayer.Has(met.Layer())) return;
        // The test starts from the owner's root, so the whole hierarchy that it belongs to is
        // passed through. With no owner, nothing is exempt here.
        if (!owner || !met.IsUnder(owner->Root())) Burst();
    }

    void Burst() {
        const Vec3 position = Owner().Position();
        for (const Ref<Collider>& near : Physics::OverlapSphere(position, radius)) {
            if (const Ref<Rigidbody> body = near->AttachedRigidbody())
                body->AddExplosionForce(force, position, radius);
        }
        if (explotion) Destroy(Instantiate(explotion, position, kNoRotation), 2);
        Destroy(Owner());
    }

    LayerMask ignoreLayer;
    float velocity = 500;  // the force that launches it
    float force = 500;
    float radius = 2;
    float life = 10;
    Prefab explotion;
    Ref<Object> owner;
    Ref<Collider> c;
};

REGISTER_TYPE(Fireball);

}  // namespace game
