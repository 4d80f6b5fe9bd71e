/*
 * Ties together a particle emitter, a DragonFire and a looping level of sound. Activate switches
 * flames and harm together, while FireStart and FireEnd touch the emitter alone. UpdateMe then
 * moves the volume according to the DragonFire's IsActive, so the roar follows the harm and not
 * the flames.
 */
#include "engine/audio/audio_source.h"
#include "engine/content/describe.h"
#include "engine/particles/particle_system.h"
#include "game/combat/damage/dragon_fire.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace game {

/// The dragon's flames, their roar and their harm. Its animator's states switch it.
class FireBreath : public UpdateFromEx {
public:
    static void Describe(Fields<FireBreath>& f) {
        f.Required("emission", &FireBreath::emission);
        f.Required("fire", &FireBreath::fire);
        f.Required("audio", &FireBreath::audio);
        f.Field("volumeChangeSpeed", &FireBreath::volumeChangeSpeed);
        f.Action("Activate", &FireBreath::Activate);
        f.Action("FireStart", &FireBreath::FireStart);
        f.Action("FireEnd", &FireBreath::FireEnd);
    }

    void Activate(bool value) {
        fire->IsActive = value;
        emission->rate = value ? kRate : 0;
    }
    // The flames alone.
    void FireStart() { emission->rate = kRate; }
    void FireEnd() { emission->rate = 0; }

private:
    static constexpr float kRate = 500, kLoudest = 0.5f;

    void Start() override {
        FireEnd();
        audio->volume = 0;
        // Started once and silent. From here on only the volume changes.
        audio->Play();
    }
    void UpdateMe() override {
        // At the default 2 per second, the full 0.5 is reached in a quarter of a second.
        audio->volume =
            MoveTowards(audio->volume, fire->IsActive ? kLoudest : 0, volumeChangeSpeed * Time::Delta());
    }

    Ref<ParticleSystem> emission;
    Ref<DragonFire> fire;
    Ref<AudioSource> audio;
    float volumeChangeSpeed = 2;  // per second
};

REGISTER_TYPE(FireBreath);

}  // namespace game
