// Props that make, play and put away effects.

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collision.h"
#include "game/city/props/destroy_on_particles_done.h"
#include "game/combat/pools/pool_manager.h"
#include "game/shell/audio/pitch_randomizer.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/data/data_asset_manager.h"
#include "game/shell/scheduling/update_from_ex.h"
#include "kits/fracture/fracturer.h"

namespace game {
namespace {

/// Null, after a logged error, when there is no such entry.
template <class T>
const T* EffectAt(const std::vector<T>& effects, int number) {
    // std::ssize is signed, so the comparison mixes no signed and unsigned numbers. The pointer
    // leads into the vector itself, and holds only as long as the vector is not changed.
    if (number >= 0 && number < std::ssize(effects)) return &effects[number];
    LogError("Incorrect effect number or effect is null");
    return nullptr;
}

}  // namespace

/// Makes effects for the events of an animation.
class AnimationEventEffects : public Behaviour {
public:
    struct EffectInfo {
        static void Describe(Fields<EffectInfo>& f) {
            f.Required("Effect", &EffectInfo::Effect);
            f.Required("StartPositionRotation", &EffectInfo::StartPositionRotation);
            f.Field("DestroyAfter", &EffectInfo::DestroyAfter);
            f.Field("UseLocalPosition", &EffectInfo::UseLocalPosition);
        }

        Prefab Effect;
        Ref<Object> StartPositionRotation;
        float DestroyAfter = 10;       // seconds
        bool UseLocalPosition = true;  // it goes with the object that it starts at
    };

    static void Describe(Fields<AnimationEventEffects>& f) {
        f.Field("Effects", &AnimationEventEffects::Effects);
        f.Action("InstantiateEffect", &AnimationEventEffects::InstantiateEffect);
    }

    // EffectNumber counts from 0, and a wrong one is logged and makes nothing.
    void InstantiateEffect(int EffectNumber) {
        const EffectInfo* info = EffectAt(Effects, EffectNumber);
        if (!info) return;
        Log("エフェクト");
        const Ref<Object> start = info->StartPositionRotation;
        Object& effect = Instantiate(info->Effect, start->Position(), start->Rotation());
        if (info->UseLocalPosition) {
            effect.SetParent(start);
            // The pose is set after the parent because it is measured from it: zero now means
            // exactly on the start object, where before it would have meant the scene's origin.
            // Without UseLocalPosition, the effect stays where it was made while the start object
            // moves on.
            effect.SetLocalPose(kZero, kNoRotation);
        }
        // The time counts from now, whether or not the effect has finished playing by then.
        Destroy(effect, info->DestroyAfter);
    }

private:
    std::vector<EffectInfo> Effects;
};

/// The same with effects that are already there.
class AnimationEventEffectsOpt : public Behaviour {
public:
    struct EffectInfo {
        static void Describe(Fields<EffectInfo>& f) {
            f.Required("Effect", &EffectInfo::Effect);
            f.Required("Audio", &EffectInfo::Audio);
        }

        Ref<ParticleSystem> Effect;
        Ref<PitchRandomizer> Audio;
    };

    static void Describe(Fields<AnimationEventEffectsOpt>& f) {
        f.Field("Effects", &AnimationEventEffectsOpt::Effects);
        f.Action("PlayEffect", &AnimationEventEffectsOpt::PlayEffect);
    }

    // Plays the entry's own particles and sound in place, so nothing is made or destroyed however
    // often the event comes.
    void PlayEffect(int EffectNumber) {
        const EffectInfo* info = EffectAt(Effects, EffectNumber);
        if (!info) return;
        info->Effect->Play();
        info->Audio->Play();
    }

private:
    std::vector<EffectInfo> Effects;
};

void DestroyOnParticlesDone::Describe(Fields<DestroyOnParticlesDone>& f) {
    f.Action("Initialize", &DestroyOnParticlesDone::Initialize);
}

// Has to run before the first Update. With no systems listed, none_of is true, and the effect
// would be handed back at once.
void DestroyOnParticlesDone::Initialize(std::string pool) {
    poolName = std::move(pool);
    // Inactive systems are included, so that one switched on later is also kept from looping and
    // waited for.
    systems = Owner().GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive);
    // A looping system does not run out, and would keep the effect from ever going back to its
    // pool.
    for (const Ref<ParticleSystem>& system : systems) system->looping = false;
}

void DestroyOnParticlesDone::Update() {
    // A system that no longer exists counts as finished, so it can't hold the others back.
    const auto isBusy = [](const Ref<ParticleSystem>& system) { return system && system->IsAlive(); };
    if (std::ranges::none_of(systems, isBusy)) PoolManager::ReturnObjectToPool(poolName, Owner());
}

/// Shatters its object.
class DestroyOnStart : public UpdateFromEx {
    void Start() override {
        constexpr float kPitchPercent = 20;
        FractureOptions::On(Owner()).crossSectionUv = {1, 1, 1, 1};
        SoundManager::PlaySound_PitchRandom(Sfx::Crumble, kPitchPercent);
        // The scene must hold a Fracturer, as the result is used without a check.
        FindObjectOfType<Fracturer>()->Explode(Owner());
        // The whole object is hidden last, so that it is still active while Explode works on it.
        Owner().SetActive(false);
    }
};

/// Makes an effect where something of a tag touches its trigger.
class TouchAndEffect : public Behaviour {
public:
    static void Describe(Fields<TouchAndEffect>& f) {
        f.Required("effectObj", &TouchAndEffect::effectObj);
        f.Field("targetTag", &TouchAndEffect::targetTag);
    }

private:
    void OnTriggerEnter(Collider& other) override {
        if (!other.Owner().HasTag(targetTag)) return;
        // This is the point of the other collider's bounding box nearest to this object's
        // position, so it is close to the touch but may lie a little off the real surface. If the
        // position is inside the box, it is that position itself.
        Instantiate(effectObj, other.ClosestPointOnBounds(Owner().Position()), kNoRotation);
    }

    Prefab effectObj;
    std::string targetTag;
};

/// Raises dust where its object scrapes along something.
class FlyEffect : public UpdateFromEx {
    void Start() override {
        const Effect& effect = DataAssetManager::EffectData().EffectList[EffectType::FlyEffect];
        // One effect is made here and moved about for the contacts that follow, rather than a new
        // one for each.
        particle = Instantiate(effect.ParticleObject).GetComponentInChildren<ParticleSystem>();
    }

    void OnCollisionStay(const Collision& collision) override {
        if (!particle || collision.contacts.empty()) return;
        // With several contacts, the dust rises at the first one alone.
        particle->Owner().SetPosition(collision.contacts.front().point);
        // This callback repeats for as long as the touch lasts, so Play is called only when the
        // dust is not already going.
        if (!particle->IsPlaying()) particle->Play();
    }

    void OnCollisionExit(const Collision&) override {
        // Leaving one thing stops the dust even if the object still touches another, and the next
        // OnCollisionStay can start it again.
        if (particle) particle->Stop();
    }

    Ref<ParticleSystem> particle;
};

REGISTER_TYPE(AnimationEventEffects);
REGISTER_TYPE(AnimationEventEffectsOpt);
REGISTER_TYPE(DestroyOnParticlesDone);
REGISTER_TYPE(DestroyOnStart);
REGISTER_TYPE(TouchAndEffect);
REGISTER_TYPE(FlyEffect);

}  // namespace game
