// Behaviours that move or turn an enemy.

#include "engine/content/describe.h"
#include "game/city/eras/era_manager.h"
#include "game/combat/enemies/graph/creature_target.h"
#include "game/shell/audio/bgm_manager.h"
#include "kits/state_graph/agent_controller.h"

namespace game {

class AgentAngularSpeed : public AgentBehaviour {
public:
    static void Describe(Fields<AgentAngularSpeed>& f) {
        f.Field("speed", &AgentAngularSpeed::speed);
        f.Field("baseOffset", &AgentAngularSpeed::baseOffset);
    }
    void OnStateBegin() override {
        // Without a controller there is no agent to set, and the state passes without effect.
        if (!Controller()) return;
        Controller()->Agent()->angularSpeed = speed;
        // Neither value is put back at the end of the state, so both stay until something else
        // sets them.
        Controller()->Agent()->baseOffset = baseOffset;
    }

private:
    float speed = 0;  // degrees a second
    float baseOffset = -0.2f;
};
REGISTER_TYPE(AgentAngularSpeed);

/// Goes straight ahead.
class AgentApproach : public GraphBehaviour {
public:
    static void Describe(Fields<AgentApproach>& f) { f.Field("speed", &AgentApproach::speed); }
    // Scaled by the frame's length to keep the pace even: a speed of 3 over a frame of 0.02
    // seconds moves 0.06.
    void OnStateUpdate() override { Owner().Translate(kForward * (speed * Time::Delta())); }

private:
    float speed = 0;
};
REGISTER_TYPE(AgentApproach);

/// Drifts straight at the creature, in the future alone.
class AgentApproachKoala : public GraphBehaviour {
public:
    static void Describe(Fields<AgentApproachKoala>& f) { f.Field("speed", &AgentApproachKoala::speed); }
    // Settles target and era once, so the update needs a single test. An empty target switches the
    // approach off, which is what lets the update use it unchecked.
    void Start() override {
        target = CreatureHitBox();
        isEnabled = EraManager::CurrentEra() == EraType::Future && target;
    }
    void OnStateUpdate() override {
        if (!isEnabled) return;
        const Vec3 toTarget = target->Position() - Owner().Position();
        // The strict comparison also guards the division in Normalized: at distance 0 there is no
        // direction to take, and even a minDistance of 0 stops there. The direction comes from two
        // world positions, hence the move in world space.
        if (Length(toTarget) > minDistance)
            Owner().Translate(Normalized(toTarget) * (speed * Time::Delta()), Space::World);
    }

protected:
    float minDistance = 0;

private:
    float speed = 0;
    Ref<Object> target;
    bool isEnabled = false;
};
REGISTER_TYPE(AgentApproachKoala);

/// The same to the koala's music, and no nearer than `minDistance`.
class AgentApproachSaru : public AgentApproachKoala {
public:
    static void Describe(Fields<AgentApproachSaru>& f) {
        f.Field("minDistance", &AgentApproachSaru::minDistance);
    }
    void OnStateBegin() override {
        // Runs the base's setup again at each visit, so that the creature and the era are those of
        // now and not of the first start.
        Start();
        // The music does not depend on isEnabled, so it also plays where the approach itself is
        // switched off.
        BGMManager::PlayBGM_KOALA();
    }
    void OnStateEnd() override { BGMManager::PlayBGM_KOALA_DIED(); }
};
REGISTER_TYPE(AgentApproachSaru);

class AgentLookAtDeer : public AgentTurnTo {
    void Start() override { target = {CreatureHitBox()}; }
};
REGISTER_TYPE(AgentLookAtDeer);

}  // namespace game
