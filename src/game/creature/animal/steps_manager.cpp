/*
 * Turns a foot's trigger touching the ground into a sound, a print and dust. Each foot waits out
 * its own pause, then passes the step to the manager among its parents, which holds a second pause
 * shared by all its feet. That shared countdown falls only in the manager's update, so without
 * updates no step would follow the first.
 */
#include "game/creature/animal/steps_manager.h"

#include "engine/content/describe.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/queries.h"
#include "game/city/eras/era_manager.h"
#include "game/shell/audio/sound_manager.h"

namespace game {

class DStepTrigger : public StepTrigger {};

REGISTER_TYPE(StepsManager);
REGISTER_TYPE(StepTrigger);
REGISTER_TYPE(DStepTrigger);

void StepTrigger::Describe(Fields<StepTrigger>& f) {
    f.Field("WaitNextStep", &StepTrigger::WaitNextStep);
}

void StepTrigger::Awake() {
    _StepsManager = GetComponentInParent<StepsManager>();
    if (!_StepsManager) return Destroy(*this);
    StepAudio = GetComponent<AudioSource>();
    if (!StepAudio) {
        StepAudio = Owner().AddComponent<AudioSource>();
        StepAudio->spatialBlend = 1;
        // The manager's volume goes only to a source made here; one already on the foot keeps its
        // own.
        StepAudio->volume = _StepsManager->StepsVolume;
    }
    SoundManager::SetAudioMixer(*StepAudio);
}

void StepTrigger::OnTriggerEnter(Collider& other) {
    if (waitrack || !_StepsManager || other.Owner().Layer() != LayerNamed("Ground")) return;
    waitrack = true;
    // One timer ends both the foot's wait and its claim to a print, so the next step starts
    // afresh.
    After(WaitNextStep, [this] { waitrack = hastrack = false; });
    _StepsManager->EnterStep(*this, other.Owner().Tag(), WaitNextStep);
}

void StepsManager::Describe(Fields<StepsManager>& f) {
    f.Field("Active", &StepsManager::Active);
    f.Field("GroundLayer", &StepsManager::GroundLayer);
    f.Field("Tracks", &StepsManager::Tracks);
    f.Field("Dust", &StepsManager::Dust);
    f.Field("Dust_Sea", &StepsManager::Dust_Sea);
    f.Field("DustParent", &StepsManager::DustParent);
    f.Field("DustParticles", &StepsManager::DustParticles);
    f.Field("Scale", &StepsManager::Scale);
    f.Field("StepsVolume", &StepsManager::StepsVolume);
    f.Field("clips", &StepsManager::clips);
    f.Field("trackOffset", &StepsManager::trackOffset);
    f.Watch("stepCount", &StepsManager::stepCount);
}

void StepsManager::Start() {
    if (EraManager::CurrentEra() == EraType::Space) Active = false;
    Dust = CopyOfTemplate(Dust);
    Dust_Sea = CopyOfTemplate(Dust_Sea);
}

Ref<ParticleSystem> StepsManager::CopyOfTemplate(Ref<ParticleSystem> system) const {
    // An active system is used where it is, and null passes through to mean no effect. Only an
    // inactive one is copied, so the template itself stays untouched.
    if (!system || system->Owner().ActiveSelf()) return system;
    Object& copy = Instantiate(system->Owner(), DustParent);
    copy.SetLocalScale(Scale);
    copy.SetActive(true);
    return copy.GetComponent<ParticleSystem>();
}

void StepsManager::EnterStep(StepTrigger& foot, const std::string& groundTag, float pause) {
    // With a pause of 0.2, a second foot landing 0.05 seconds after the first finds about 0.15
    // left. Its step is dropped, not queued.
    if (waitStep > 0 || !Active || !Enabled()) return;
    waitStep = pause;
    ++stepCount;
    if (!clips.empty()) foot.StepAudio->PlayOneShot(Random().Pick(clips));

    // Starting 0.1 above the foot lets the ray find ground that the foot has sunk into slightly. A
    // miss costs only the print and dust, as the sound has already been played.
    const auto ground = Physics::Raycast(foot.Owner().Position() + kUp * 0.1f, kDown, 1, GroundLayer);
    if (!ground) return;
    const Quat lie = FromToRotation(kUp, ground->normal);
    if (Tracks && !std::exchange(foot.hastrack, true)) {
        Tracks->EmitAt(ground->point + ground->normal * trackOffset, lie, 1);
    }
    const Ref<ParticleSystem> dust = groundTag == "Sea" ? Dust_Sea : Dust;
    if (dust) dust->EmitAt(ground->point, lie, DustParticles);
}

}  // namespace game
