/*
 * Declares the lone dog that spins after a wind-up, is brought down by Die and gives way to a
 * ragdoll in ChangeRagdoll.
 */
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/content/prefab.h"
#include "game/combat/damage/enemy_hit_collider.h"
#include "game/combat/destructibles/auto_rotate.h"

namespace engine {
class Animator;
}

namespace game {

/// What is left when the heap falls: a dog, spinning.
class BossDogOnly : public Behaviour {
public:
    static void Describe(Fields<BossDogOnly>& f);

    void Die();
    void ChangeRagdoll();

private:
    void Start() override;
    void SetSpinning(bool spinning) const;

    Ref<Animator> animator;
    Ref<AutoRotate> autoRotate;
    Ref<EnemyHitColliderSpecial> hitCollider;
    Ref<AudioSource> rotateSound, endBGM;
    Prefab ragdollPrefab;
    // Kept so that Die can cancel a spin that has not begun.
    RoutineHandle windingUp;
};

}  // namespace game
