#pragma once

#include "game/shell/scheduling/update_from_ex.h"
#include "kits/tween/tween.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace game {

class ThirdPersonEngine;

/// Speed lines while the creature is fast; upright, also the rocket run's flames, drum and battering ram.
class SpeedEffect : public UpdateFromEx {
public:
    static void Describe(Fields<SpeedEffect>& f);

    Vec3 DeerSpeed() const { return speed; }

private:
    void Start() override;
    void UpdateMe() override;

    void Measure();
    void StartRocket();
    void StopRocketSoon();
    void FadeDrum(float volume);

    float requireSpeed = 1.5f;  // m/s
    Ref<Object> camEffect, attackBox;
    Ref<ParticleSystem> humanRocket;
    Ref<ThirdPersonEngine> humanTPE;
    Ref<AudioSource> drum_Call;
    Ref<TrailRenderer> trail_R, trail_L;
    float maxVolume = 1;
    // Real seconds.
    float stopCallTime_Original = 0.3f;
    float posCheckInterval = 0.1f;

    Vec3 speed;
    Vec3 latestPos;
    float stopCallTime = 0;
    float posCheckTime = 0.1f;
    bool ef_cam = false, ef_rocket = false, atBox = false;
    TweenHandle drumFade;
};

}  // namespace game
