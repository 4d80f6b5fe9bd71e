/*
 * Runs the saw through two nested states: running, which is the active flag of the blade object,
 * and cutting, which is `is_cutting`. `Use_Start` and `Use_Finish` switch the first,
 * `Start_Cutting` and `End_Cutting` the second, while `UpdateMe` scrolls the chain and ends a cut
 * that has lost contact. One audio source carries the idle or the cutting loop, and the start and
 * end sounds are played over it as one-shots.
 */
#include "game/combat/damage/chain_saw_controller.h"

#include "engine/content/describe.h"
#include "engine/particles/particle_system.h"
#include "game/creature/attack/d_hit_collider.h"
#include "game/shell/audio/sound_manager.h"

namespace game {

REGISTER_TYPE(ChainSaw_Controller);

void ChainSaw_Controller::Describe(Fields<ChainSaw_Controller>& f) {
    f.Field("chain_speed", &ChainSaw_Controller::chain_speed);
    f.Field("clip_start", &ChainSaw_Controller::clip_start);
    f.Field("clip_cut", &ChainSaw_Controller::clip_cut);
    f.Field("clip_idle", &ChainSaw_Controller::clip_idle);
    f.Field("clip_end", &ChainSaw_Controller::clip_end);
    f.Required("dHitColliderSpecial", &ChainSaw_Controller::dHitColliderSpecial);
    f.Watch("is_cutting", &ChainSaw_Controller::is_cutting);
    f.Action("Start_Cutting", &ChainSaw_Controller::Start_Cutting);
    f.Action("End_Cutting", &ChainSaw_Controller::End_Cutting);
}

void ChainSaw_Controller::Awake() {
    rend_chain = Owner().Find("Mesh/chain")->GetComponent<Renderer>();
    ps_sparks = Owner().Find("FX/Spark_Particle")->GetComponent<ParticleSystem>();
    ps_smoke = Owner().Find("FX/Smoke_Particle")->GetComponent<ParticleSystem>();
    a_source = Owner().Find("FX/Audio")->GetComponent<AudioSource>();
    SoundManager::SetAudioMixer(*a_source);
    // Comes last because it uses the references found above. It turns off a blade that was left
    // active in the content.
    Use_Finish();
}

void ChainSaw_Controller::Use_Start() {
    Object& blade = dHitColliderSpecial->Owner();
    // A repeated call must not restart the idle loop or play the start sound again.
    if (blade.ActiveSelf()) return;
    blade.SetActive(true);
    ps_smoke->Play();
    Loop(clip_idle);
    SoundManager::PlaySound_OneShot(clip_start);
}

void ChainSaw_Controller::Use_Finish() {
    // Runs before the blade check, so `is_cutting` is cleared even if the blade is already off.
    // The idle loop it may start is stopped again below.
    End_Cutting();
    Object& blade = dHitColliderSpecial->Owner();
    if (!blade.ActiveSelf()) return;
    blade.SetActive(false);
    ps_smoke->Stop();
    ps_sparks->Stop();
    if (!a_source->IsPlaying()) return;
    a_source->Stop();
    SoundManager::PlaySound_OneShot(clip_end);
}

void ChainSaw_Controller::Start_Cutting() {
    constexpr float kCutLinger = 0.4f;  // seconds
    // Set before the early return, so each new hit prolongs the cut without restarting the sparks
    // or the loop.
    hitSoundTime = kCutLinger;
    if (is_cutting) return;
    is_cutting = true;
    ps_sparks->Play();
    Loop(clip_cut);
}

void ChainSaw_Controller::End_Cutting() {
    if (!is_cutting) return;
    is_cutting = false;
    ps_sparks->Stop();
    // A silent source stays silent: going back to idle only replaces a loop that is already
    // playing.
    if (a_source->IsPlaying()) Loop(clip_idle);
}

void ChainSaw_Controller::UpdateMe() {
    if (!dHitColliderSpecial->Owner().ActiveSelf()) return;
    // `uvSpeedX` holds the distance scrolled so far, not a speed. At a `chain_speed` of 5, a frame
    // of 0.02 seconds adds 0.1 texture widths.
    uvSpeedX += chain_speed * Time::Delta();
    uvOffset = {uvSpeedX, 0};
    rend_chain->OwnMaterial().textureOffset = uvOffset;

    // The countdown stands still during contact. After the last touch, 0.4 seconds at 0.1 a frame
    // last about four frames.
    if (dHitColliderSpecial->IsHitting()) return;
    hitSoundTime -= Time::Delta();
    if (hitSoundTime <= 0) End_Cutting();
}

void ChainSaw_Controller::Loop(const Asset<AudioClip>& clip) {
    a_source->SetClip(clip);
    a_source->loop = true;
    a_source->Play();
}

}  // namespace game
