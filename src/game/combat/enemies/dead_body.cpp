#include <algorithm>

#include "engine/content/describe.h"
#include "game/creature/brambok_manager.h"
#include "kits/puppet/puppet.h"

namespace game {
namespace {

constexpr int kLooseBodies = 6;        // the newest, which can still be kicked about
constexpr float kRestingSpeed = 0.7f;  // m/s
constexpr float kLookInterval = 0.2f;  // seconds
constexpr float kLongestFall = 12;     // seconds

}  // namespace

/// Throws a newly made dead body, whose puppet is limp, up and away from the creature. Once enough others
/// have died after it, it is left as it lies and costs physics nothing more.
class DeadBody : public Behaviour {
public:
    static void Describe(Fields<DeadBody>& f) { f.Field("speed", &DeadBody::speed); }

private:
    void Start() override {
        const Vec3 away = Normalized(Flat(Owner().Position() - BrambokManager::DPosition()));
        const Vec3 velocity = (away * 0.7f + kUp) * speed;
        for (const Ref<Rigidbody>& part : Owner().GetComponentsInChildren<Rigidbody>()) {
            part->SetVelocity(velocity + Random().InsideUnitSphere() * (speed * 0.4f));
            part->SetAngularVelocity(Random().OnUnitSphere() * speed);
        }
        if (Owner().Parent()) StartRoutine(LayToRest());
    }

    bool IsAmongTheNewest() const {
        const std::vector<Object*>& bodies = Owner().Parent()->Children();
        return bodies.end() - std::ranges::find(bodies, &Owner()) <= kLooseBodies;
    }

    Routine LayToRest() {
        const Ref<Puppet> puppet = GetComponentInChildren<Puppet>();
        const float diedAt = Time::Now();
        // Twice running, or it might be the top of its flight.
        for (int restingLooks = 0; restingLooks < 2;) {
            co_await WaitSeconds(kLookInterval);
            // Cleared away from the others, it is gone at the end of the frame.
            if (!Owner().Parent()) co_return;
            const bool rests =
                Length(puppet->Pelvis()->Velocity()) < kRestingSpeed || Time::Now() - diedAt > kLongestFall;
            restingLooks = rests && !IsAmongTheNewest() ? restingLooks + 1 : 0;
        }
        puppet->SetEnabled(false);
    }

    float speed = 6;  // m/s
};

REGISTER_TYPE(DeadBody);

}  // namespace game
