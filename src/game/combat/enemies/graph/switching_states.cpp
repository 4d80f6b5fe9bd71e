// Behaviours that switch something as their state begins, and again as it ends.

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/particles/particle_system.h"
#include "game/combat/enemies/graph/creature_target.h"
#include "game/creature/animal/look_at.h"
#include "game/shell/audio/sound_manager.h"
#include "kits/state_graph/state_graph.h"
#include "kits/tween/tween.h"

namespace game {

// Settles when to switch and leaves to each subclass what is switched, through Set. The two flags
// are independent: the defaults turn a thing on for the length of the state, BeginActive false
// with EndActive true turns it off for that long, and two equal values leave it so afterwards.
class SwitchingState : public GraphBehaviour {
public:
    static void Describe(Fields<SwitchingState>& f) {
        f.Field("BeginActive", &SwitchingState::BeginActive);
        f.Field("EndActive", &SwitchingState::EndActive);
    }
    void OnStateBegin() override { Set(BeginActive); }
    void OnStateEnd() override { Set(EndActive); }

private:
    virtual void Set(bool active) = 0;

    bool BeginActive = true;
    bool EndActive = false;
};
REGISTER_TYPE(SwitchingState);

class ActivateOtherGameObject : public SwitchingState {
public:
    static void Describe(Fields<ActivateOtherGameObject>& f) {
        f.Field("Target", &ActivateOtherGameObject::Target);
    }

private:
    void Set(bool active) override {
        // The target is optional; with none set, the state has no effect here.
        if (Target) Target->SetActive(active);
    }

    Ref<Object> Target;
};
REGISTER_TYPE(ActivateOtherGameObject);

class AgentLookAt : public SwitchingState {
public:
    static void Describe(Fields<AgentLookAt>& f) { f.Required("lookAt", &AgentLookAt::lookAt); }

private:
    void Set(bool active) override { lookAt->active = active; }

    Ref<LookAt> lookAt;
};
REGISTER_TYPE(AgentLookAt);

class AgentRootMotion : public SwitchingState {
public:
    static void Describe(Fields<AgentRootMotion>& f) { f.Field("animator", &AgentRootMotion::animator); }

private:
    // Prefers the animator set in the data and otherwise looks for the owner's at each call,
    // without keeping it. One of the two has to exist.
    void Set(bool active) override {
        (animator ? animator : Owner().GetComponent<Animator>())->applyRootMotion = active;
    }

    Ref<Animator> animator;
};
REGISTER_TYPE(AgentRootMotion);

class GraphParticle : public SwitchingState {
public:
    static void Describe(Fields<GraphParticle>& f) { f.Required("particle", &GraphParticle::particle); }

private:
    void Set(bool active) override { active ? particle->Play() : particle->Stop(); }

    Ref<ParticleSystem> particle;
};
REGISTER_TYPE(GraphParticle);

/// Heard from where its enemy stands, so that a player who cannot see it knows which way a blow comes from.
class PlaySoundState : public SwitchingState {
public:
    static void Describe(Fields<PlaySoundState>& f) { f.Field("audioClip", &PlaySoundState::audioClip); }

private:
    // Sounds on a true flag and ignores a false one, which does not cut off a clip already
    // playing. With the defaults that means once, at the beginning; EndActive true adds a second
    // sound at the end.
    void Set(bool active) override {
        if (audioClip && active) SoundManager::PlaySound(audioClip, 1, Owner().Position());
    }

    Asset<AudioClip> audioClip;
};
REGISTER_TYPE(PlaySoundState);

/// Eases an object to another scale for as long as its state lasts.
class DoChangeState : public GraphBehaviour {
public:
    static void Describe(Fields<DoChangeState>& f) {
        f.Required("target", &DoChangeState::target);
        f.Field("originalScale", &DoChangeState::originalScale);
        f.Field("toScale", &DoChangeState::toScale);
        f.Field("duration", &DoChangeState::duration);
        f.Field("ease", &DoChangeState::ease);
    }
    void OnStateBegin() override { ScaleTo(toScale); }
    // Eases back over the same duration, so the object is still changing size after the state has
    // ended.
    void OnStateEnd() override { ScaleTo(originalScale); }

private:
    void ScaleTo(Vec3 scale) {
        // A state may end before its easing does, say after 0.1 of 0.3 seconds. The running tween
        // is killed first, or two of them would pull the same scale towards different sizes.
        scaling.Kill();
        scaling = Tween::Scale(*target, scale, duration).SetEase(ease);
    }

    Ref<Object> target;
    // Set in the data, not read from the target. If it differs from the scale the object really
    // has, the object ends up at this one after the first visit.
    Vec3 originalScale = kOne;
    Vec3 toScale = kOne;
    float duration = 0.3f;
    Ease ease = Ease::OutQuad;
    TweenHandle scaling;
};
REGISTER_TYPE(DoChangeState);

/// Puts an object in one of the graph's slots, for other behaviours to go for.
class OutputTargetTransform : public GraphBehaviour {
public:
    static void Describe(Fields<OutputTargetTransform>& f) {
        f.Required("outputSlot", &OutputTargetTransform::outputSlot);
        f.Required("target", &OutputTargetTransform::target);
    }
    // The slot is not emptied at the end of the state, so later states of the graph can go on
    // using the target.
    void OnStateBegin() override { Graph().SetSlot(outputSlot, target); }

private:
    std::string outputSlot;
    Ref<Object> target;
};
REGISTER_TYPE(OutputTargetTransform);

/// The same for the creature.
class OutputBrambokTransform : public GraphBehaviour {
public:
    static void Describe(Fields<OutputBrambokTransform>& f) {
        f.Required("outputSlot", &OutputBrambokTransform::outputSlot);
    }
    void OnStateBegin() override {
        const Ref<Object> hitBox = CreatureHitBox();
        if (!hitBox) Log("ターゲットないよ");
        // Falls back on the owner, so that the slot holds an object even in a scene without the
        // creature. A behaviour that measures from the owner to this slot then gets a distance of
        // 0.
        Graph().SetSlot(outputSlot, hitBox ? *hitBox : Owner());
    }

private:
    std::string outputSlot;
};
REGISTER_TYPE(OutputBrambokTransform);

}  // namespace game
