/*
 * Frees an enemy's body to physics when it is knocked over, then waits for it to settle and hops
 * it upright onto the nav mesh. Fall starts the Recover routine, which ends with HopTo, and the
 * enemy stays helpless until that hop is over.
 */
#include "game/combat/enemies/topple.h"

#include "engine/content/describe.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/enemies/enemy_controller.h"

namespace game {
namespace {

constexpr float kRestingSpeed = 1.2f;   // m/s
constexpr float kFarthestHop = 10;      // metres
constexpr float kHopHeight = 0.7f;      // metres
constexpr float kLookInterval = 0.2f;   // seconds
constexpr float kPatience = 8;          // seconds, after which any ground will do
constexpr float kFarthestRescue = 400;  // metres

}  // namespace

REGISTER_TYPE(Topple);

void Topple::Describe(Fields<Topple>& f) {
    f.Field("downTime", &Topple::downTime);
    f.Field("hopTime", &Topple::hopTime);
    f.Watch("IsDown", &Topple::IsDown);
}

void Topple::Fall() {
    GetComponent<EnemyController>()->SetHelpless(true);
    GetComponent<Rigidbody>()->SetKinematic(false);
    // A second blow cancels the recovery under way, so the full downTime runs again.
    recovery.Stop();
    recovery = StartRoutine(Recover());
}

Routine Topple::Recover() {
    const Ref<EnemyController> enemy = GetComponent<EnemyController>();
    const Ref<Rigidbody> body = GetComponent<Rigidbody>();
    const float radius = GetComponent<NavMeshAgent>()->radius;
    co_await WaitSeconds(downTime);

    // One that has been knocked into the sea, or out of the world, must not stay there for good.
    std::optional<Vec3> ground;
    for (float waited = 0; !ground; waited += kLookInterval) {
        co_await WaitSeconds(kLookInterval);
        if (enemy->HP <= 0) co_return;
        // Being held doesn't use up the patience; the count begins again on release.
        if (enemy->Grabbed) waited = 0;
        const bool stranded = waited > kPatience;
        if (enemy->Grabbed || (!stranded && Length(body->Velocity()) > kRestingSpeed)) continue;
        ground =
            NavMesh::SamplePosition(Owner().Position(), stranded ? kFarthestRescue : kFarthestHop, radius);
    }
    // Physics must let go before the hop, which sets the pose itself every frame.
    body->SetKinematic(true);
    co_await HopTo(*ground);
    enemy->SetHelpless(false);
}

Routine Topple::HopTo(Vec3 ground) {
    const Vec3 from = Owner().Position();
    const Quat lying = Owner().Rotation();
    const Quat upright = LookRotation(Flat(Owner().Forward()));
    for (float t = 0; t < 1;) {
        co_await NextFrame();
        t = MoveTowards(t, 1, Time::Delta() / hopTime);
        // The arc 4t(1 - t) is 0 at both ends and 1 at t = 0.5, so the hop peaks 0.7 m above the
        // straight path.
        Owner().SetPose(Lerp(from, ground, t) + kUp * (kHopHeight * 4 * t * (1 - t)),
                        Slerp(lying, upright, t));
    }
}

}  // namespace game
