#pragma once

#include "engine/audio/audio_clip.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace game {

class DHitColliderSpecial;

/// Runs the chain saw's chain, smoke, sparks and engine. Below it are "Mesh/chain" and, in "FX",
/// "Spark_Particle", "Smoke_Particle" and "Audio".
class ChainSaw_Controller : public UpdateFromEx {
public:
    static void Describe(Fields<ChainSaw_Controller>& f);

    void Use_Start();
    void Use_Finish();
    /// The attack collider's `OnHit` calls this. Cutting ends a moment after the last touch.
    void Start_Cutting();
    void End_Cutting();

    void UpdateMe() override;

private:
    void Awake() override;
    void Loop(const Asset<AudioClip>& clip);

    float chain_speed = 5;  // texture widths a second
    Asset<AudioClip> clip_start, clip_cut, clip_idle, clip_end;
    Ref<AudioSource> a_source;
    Ref<ParticleSystem> ps_sparks, ps_smoke;
    Ref<Renderer> rend_chain;
    Vec2 uvOffset;
    float uvSpeedX = 0;
    bool is_cutting = false;
    Ref<DHitColliderSpecial> dHitColliderSpecial;
    float hitSoundTime = 0;  // seconds of cutting left
};

}  // namespace game
