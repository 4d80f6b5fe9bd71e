/*
 * Two scenery behaviours that act on physics bodies from the moment they wake. One runs an endless
 * routine that waits a random time and then sets off particles, sound, a push on the body and a
 * recoil tween together. The other applies a single force and does nothing more.
 */
#include "engine/audio/audio_source.h"
#include "engine/content/describe.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "game/game.h"
#include "kits/tween/tween_animation.h"

namespace game {

/// A weapon in the scenery that fires by itself, for show.
class WeaponAttack : public Behaviour {
public:
    static void Describe(Fields<WeaponAttack>& f) {
        f.Required("fireParticle", &WeaponAttack::fireParticle);
        f.Required("fireSFX", &WeaponAttack::fireSFX);
        f.Required("bodyRig", &WeaponAttack::bodyRig);
        f.Field("powerReat", &WeaponAttack::powerReat);
        f.Required("recoil", &WeaponAttack::recoil);
    }

private:
    void Awake() override { StartRoutine(KeepFiring()); }

    Routine KeepFiring() {
        while (true) {
            // The wait is drawn anew for every shot and comes before the first, so weapons that
            // wake together drift apart. It is also the loop's one suspension, without which the
            // frame would never end.
            co_await WaitSeconds(Random().Range(0.5f, 1.4f));
            fireParticle->Play();
            fireSFX->Play();
            bodyRig->AddForce({0, 0, -powerReat});
            recoil->Restart();
        }
    }

    Ref<ParticleSystem> fireParticle;
    Ref<AudioSource> fireSFX;
    Ref<Rigidbody> bodyRig;
    float powerReat = 0;  // newtons of recoil
    Ref<TweenAnimation> recoil;
};

REGISTER_TYPE(WeaponAttack);

/// Pushes its own body once, as it is made.
class AddForceScript : public Behaviour {
public:
    static void Describe(Fields<AddForceScript>& f) { f.Field("force", &AddForceScript::force); }

private:
    // The body has to sit on this same object, as no field names it.
    void Awake() override { GetComponent<Rigidbody>()->AddForce(force); }

    Vec3 force;
};

REGISTER_TYPE(AddForceScript);

}  // namespace game
