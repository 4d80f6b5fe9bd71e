#include "engine/content/describe.h"
#include "engine/physics/collider.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/human/third_person_engine.h"
#include "kits/tween/tween.h"

namespace game {

/// The trigger above a `StepUp`, which tells a step from the foot of a wall.
class StepUpChild : public UpdateFromEx {
public:
    static void Describe(Fields<StepUpChild>& f) { f.Field("remainTime", &StepUpChild::remainTime); }

    bool IsTriggerStay = false;
    LayerMask layerMask;

private:
    void OnTriggerStay(Collider& other) override {
        if (other.IsTrigger() || !layerMask.Has(other.Owner().Layer())) return;
        IsTriggerStay = true;
        lastStayTime = Time::Now();
    }

    void OnTriggerExit(Collider&) override { IsTriggerStay = false; }

    void UpdateMe() override {
        if (Time::Now() - lastStayTime > remainTime) IsTriggerStay = false;
    }

    float remainTime = 0.5f;  // seconds after which something that vanished is forgotten
    float lastStayTime = 0;
};

REGISTER_TYPE(StepUpChild);

/// A trigger at the toes that lifts the walking body over whatever it meets, if there is room above.
class StepUp : public UpdateFromEx {
public:
    static void Describe(Fields<StepUp>& f) {
        f.Required("stepUpChild", &StepUp::stepUpChild);
        f.Field("up", &StepUp::up);
        f.Field("layerMask", &StepUp::layerMask);
        f.Field("duration", &StepUp::duration);
        f.Field("waitTime", &StepUp::waitTime);
    }

private:
    void Start() override {
        tpe = GetComponentInParent<ThirdPersonEngine>();
        stepUpChild->layerMask = layerMask;
    }

    void UpdateMe() override { remainingTime -= Time::Delta(); }

    void OnTriggerStay(Collider& other) override {
        if (other.IsTrigger() || !layerMask.Has(other.Owner().Layer())) return;
        if (remainingTime > 0 || stepUpChild->IsTriggerStay) return;
        if (!tpe || !tpe->Enabled() || !tpe->isGrounded || BrambokManager::MoveInput() == Vec2()) return;
        Tween::MoveY(tpe->Owner(), Owner().Position().y + up, duration);
        remainingTime = waitTime;
    }

    Ref<StepUpChild> stepUpChild;
    float up = 0.4f;  // metres above this trigger that the body is lifted to
    LayerMask layerMask;
    float duration = 0.1f;
    float waitTime = 0.2f;

    Ref<ThirdPersonEngine> tpe;
    float remainingTime = 0;
};

REGISTER_TYPE(StepUp);

}  // namespace game
