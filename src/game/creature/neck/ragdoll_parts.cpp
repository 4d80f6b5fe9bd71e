// The small behaviours around the creature's puppet.

#include "engine/animation/state_behaviour.h"
#include "engine/content/describe.h"
#include "engine/graphics/camera.h"
#include "engine/physics/rigidbody.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/neck/head_controller.h"
#include "game/shell/input/input_utility.h"
#include "kits/puppet/puppet.h"

namespace game {

/// Lets the stick push and tumble a limp body.
class DAddForce : public UpdateFromEx {
public:
    static void Describe(Fields<DAddForce>& f) {
        f.Field("force", &DAddForce::force);
        f.Field("forceMode", &DAddForce::forceMode);
        f.Field("isDeersRagdoll", &DAddForce::isDeersRagdoll);
        f.Field("enabledForce", &DAddForce::enabledForce);
        f.Field("enabledTorque", &DAddForce::enabledTorque);
    }

private:
    void Awake() override {
        SetUpdateOrder(ApplicationUpdateOrder::Brambok);
        rig = GetComponent<Rigidbody>();
    }

    void UpdateMe() override {
        if (isDeersRagdoll && !BrambokManager::StateEquals(DSTATE::Ragdoll)) return;
        const Vec2 stick = InputUtility::LeftStick();
        const Vec3 push =
            Camera::Main()->Owner().TransformDirection({stick.x, 0, stick.y}) * force * Time::Delta();
        if (push == kZero) return;
        if (enabledForce) rig->AddForce(push, forceMode);
        if (enabledTorque) rig->AddTorque(-push, forceMode);
    }

    float force = 1000;
    ForceMode forceMode = ForceMode::Force;
    bool isDeersRagdoll = true;
    bool enabledForce = true;
    bool enabledTorque = true;
    Ref<Rigidbody> rig;
};

/// Has the creature's puppet follow the animation until it goes limp.
class DHead : public UpdateFromEx {
    void Awake() override { SetUpdateOrder(ApplicationUpdateOrder::Brambok); }
    void Start() override { BrambokManager::Instance()->BrambokPuppet->SetMode(PuppetMode::Kinematic); }
};

/// For the state in which the creature gets up.
class AnimStateBehavior : public StateBehaviour {
public:
    static void Describe(Fields<AnimStateBehavior>& f) {
        f.Field("EnterEvents", &AnimStateBehavior::EnterEvents);
        f.Field("UpdateEvents", &AnimStateBehavior::UpdateEvents);
        f.Field("ExitEvents", &AnimStateBehavior::ExitEvents);
    }

    void OnStateEnter(Animator&, const StateInfo&, int) override { EnterEvents.Invoke(); }
    void OnStateUpdate(Animator&, const StateInfo&, int) override { UpdateEvents.Invoke(); }
    void OnStateExit(Animator&, const StateInfo&, int) override {
        ExitEvents.Invoke();
        if (const Ref<BrambokManager> creature = BrambokManager::Instance()) {
            creature->HeadControllerScript->GetUpFinished();
        }
    }

private:
    Event<> EnterEvents, UpdateEvents, ExitEvents;
};

REGISTER_TYPE(DAddForce);
REGISTER_TYPE(DHead);
REGISTER_TYPE(AnimStateBehavior);

}  // namespace game
