#pragma once

#include "engine/audio/audio_clip.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace game {

class StepsManager;

/// On a foot: tells the body's `StepsManager` when its trigger meets the ground.
class StepTrigger : public Behaviour {
public:
    static void Describe(Fields<StepTrigger>& f);

    Ref<AudioSource> StepAudio;
    bool hastrack = false;  // it has left a print in this step

private:
    void Awake() override;
    void OnEnable() override { waitrack = hastrack = false; }
    void OnTriggerEnter(Collider& other) override;

    float WaitNextStep = 0.2f;  // seconds

    Ref<StepsManager> _StepsManager;
    bool waitrack = false;
};

/// The sound, dust and prints of a body's footsteps.
class StepsManager : public UpdateFromEx {
public:
    static void Describe(Fields<StepsManager>& f);

    void EnterStep(StepTrigger& foot, const std::string& groundTag, float pause);
    void UpdateMe() override { waitStep -= Time::Delta(); }

    bool Active = true;
    float StepsVolume = 0.2f;

private:
    void Awake() override { SetUpdateOrder(ApplicationUpdateOrder::StepsManager); }
    void Start() override;
    Ref<ParticleSystem> CopyOfTemplate(Ref<ParticleSystem> system) const;

    LayerMask GroundLayer{1};
    Ref<ParticleSystem> Tracks, Dust, Dust_Sea;  // an inactive one is a template
    Ref<Object> DustParent;
    int DustParticles = 3;
    Vec3 Scale = kOne;
    std::vector<Asset<AudioClip>> clips;
    float trackOffset = 0.01f;

    float waitStep = 0;  // seconds until the next step may sound
    int stepCount = 0;
};

}  // namespace game
