// The states of the rider's animator in which it gets on and off.

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/core/curve.h"
#include "game/creature/riding/mountable.h"
#include "game/creature/riding/rider.h"

namespace game {

/// Carries the rider to the saddle. It does nothing more once the rider has been taken off on the way.
class MountBehavior : public StateBehaviour {
public:
    static void Describe(Fields<MountBehavior>& f) {
        f.Required("MovetoMountPoint", &MountBehavior::MovetoMountPoint);
    }

    void OnStateEnter(Animator& animator, const StateInfo&, int) override {
        rider = animator.GetComponent<Rider>();
        from = rider->Owner().Position();
        facing = rider->Owner().Rotation();
        if (rider->mounted) rider->Start_Mounting();
    }
    void OnStateUpdate(Animator&, const StateInfo& state, int) override {
        if (!rider->IsMouting) return;
        const Object& saddle = *rider->Montura()->MountPoint;
        const float way = MovetoMountPoint.Evaluate(state.normalizedTime);
        rider->Owner().SetPose(Lerp(from, saddle.Position(), way), Slerp(facing, saddle.Rotation(), way));
    }
    void OnStateExit(Animator&, const StateInfo&, int) override {
        if (rider->IsMouting) rider->End_Mounting();
    }

private:
    Curve MovetoMountPoint;  // the share of the way, over the state's time

    Ref<Rider> rider;
    Vec3 from;
    Quat facing = kNoRotation;
};

/// Ends a dismount that is still under way, and leaves alone a rider that is already on its next animal.
class DismountBehavior : public StateBehaviour {
public:
    void OnStateExit(Animator& animator, const StateInfo&, int) override {
        const auto rider = animator.GetComponent<Rider>();
        if (rider->isOnHorse && !rider->mounted) rider->End_Dismounting();
    }
};

REGISTER_TYPE(MountBehavior);
REGISTER_TYPE(DismountBehavior);

}  // namespace game
