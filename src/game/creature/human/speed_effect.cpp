/*
 * Measures how fast the creature moves and turns effects on and off by it. Measure refreshes the
 * speed and three flags once per interval, and UpdateMe applies the latest flags in every frame.
 * The rocket run starts at once but stops only after a short delay, and the drum's volume doubles
 * as a record of whether it is silent, fading or at full strength.
 */
#include "game/creature/human/speed_effect.h"

#include "engine/audio/audio_source.h"
#include "engine/content/describe.h"
#include "engine/graphics/line_renderer.h"
#include "engine/particles/particle_system.h"
#include "game/city/eras/era_manager.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/human/d_human.h"
#include "game/creature/human/third_person_engine.h"

namespace game {

REGISTER_TYPE(SpeedEffect);

void SpeedEffect::Describe(Fields<SpeedEffect>& f) {
    f.Field("requireSpeed", &SpeedEffect::requireSpeed);
    f.Required("camEffect", &SpeedEffect::camEffect);
    f.Required("attackBox", &SpeedEffect::attackBox);
    f.Required("humanRocket", &SpeedEffect::humanRocket);
    f.Required("humanTPE", &SpeedEffect::humanTPE);
    f.Required("drum_Call", &SpeedEffect::drum_Call);
    f.Required("trail_R", &SpeedEffect::trail_R);
    f.Required("trail_L", &SpeedEffect::trail_L);
    f.Field("maxVolume", &SpeedEffect::maxVolume);
    f.Field("stopCallTime_Original", &SpeedEffect::stopCallTime_Original);
    f.Field("posCheckInterval", &SpeedEffect::posCheckInterval);
    f.Watch("speed", &SpeedEffect::speed);
}

void SpeedEffect::Start() {
    // Starting from the real position keeps the first measurement from counting the way from the
    // origin as movement.
    latestPos = BrambokManager::DPosition();
    drum_Call->volume = 0;
    // The drum plays silently from here on; later only its volume changes.
    drum_Call->Play();
    humanRocket->Stop();
}

void SpeedEffect::UpdateMe() {
    Measure();
    camEffect->SetActive(ef_cam);
    attackBox->SetActive(atBox);
    trail_R->SetEnabled(atBox);
    trail_L->SetEnabled(atBox);
    if (ef_rocket && humanTPE->isGrounded) {
        StartRocket();
    } else {
        StopRocketSoon();
    }
}

// Over the whole interval, so that it comes out the same at any frame rate.
void SpeedEffect::Measure() {
    posCheckTime -= Time::RealDelta();
    if (posCheckTime > 0) return;
    const Vec3 position = BrambokManager::DPosition();
    // The timer is zero or below here, so the divisor is the time that really went by. With an
    // interval of 0.1 and a timer at -0.03 it is 0.13.
    speed = (position - latestPos) / (posCheckInterval - posCheckTime);
    latestPos = position;
    posCheckTime = posCheckInterval;

    ef_cam = Length(speed) > requireSpeed && !BrambokManager::Instance()->DHumanScript->IsPlayingAnim;
    // The flames and the ram need the upright body as well as the speed, while the speed lines do
    // not.
    ef_rocket = atBox = ef_cam && BrambokManager::StateEquals(DSTATE::Human);
}

void SpeedEffect::StartRocket() {
    // Refilled in every frame of the run, so a short hop or a brief slowdown does not end it.
    stopCallTime = stopCallTime_Original;
    // In the Space era there are no flames, but the drum still sounds.
    if (!humanRocket->IsPlaying() && EraManager::CurrentEra() != EraType::Space) humanRocket->Play();
    if (drum_Call->volume == 0) FadeDrum(maxVolume);
}

void SpeedEffect::StopRocketSoon() {
    stopCallTime -= Time::RealDelta();
    // This is called in every frame without a run, even when nothing sounds. Waiting for full
    // volume makes it do nothing then, and lets a fade in finish before the fade out begins.
    if (stopCallTime > 0 || drum_Call->volume != maxVolume) return;
    FadeDrum(0);
    stopCallTime = stopCallTime_Original;
    humanRocket->Stop();
}

void SpeedEffect::FadeDrum(float volume) {
    constexpr float kFadeTime = 0.2f;
    // A fade is never cut short. The callers test for exactly 0 or maxVolume, so a request refused
    // here can come again once the volume has settled.
    if (drumFade.IsRunning()) return;
    drumFade = Tween::Value(*this, drum_Call->volume, volume, kFadeTime, [this](float now) {
                   drum_Call->volume = now;
               }).RealTime();
}

}  // namespace game
