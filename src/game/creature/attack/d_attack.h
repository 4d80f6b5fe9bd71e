#pragma once

#include "engine/audio/audio_clip.h"
#include "game/creature/creature_types.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace game {

class RayController;

/// What the creature does with Attack when it has no weapon: a head-butt or, in space, a beam from its
/// antlers.
class DAttack : public UpdateFromEx {
public:
    struct Beam {
        static void Describe(Fields<Beam>& f);

        Ref<Object> attackSphere;
        Ref<Object> lightning;
        float power = 0;
    };

    static void Describe(Fields<DAttack>& f);

    void GetButtonDown_Attack();
    void StateChanged(DSTATE state);
    /// Also when the attack is cut short, by a jump or by anything else.
    void GetButtonUp_Attack(bool isJump);
    void Fire(bool isShot2) const;
    void UpdateMe() override;

    /// Shows of the attack's animation, which `FootAttackState` sets off by position.
    std::vector<Event<>> EffectEventList;

private:
    void Awake() override { SetUpdateOrder(ApplicationUpdateOrder::Brambok); }
    void Start() override;

    void AttackBeam_Start();
    void AttackBeam_Update();
    void AttackBeam_Finish();

    Ref<Collider> InAttackCollider;  // on for as long as Attack is held

    std::array<Beam, 2> BeamList;  // charging, and charged
    Ref<Object> beamStartTransform;
    float for2chargeTime = 1;  // seconds
    float chargeStartedTime = 0;
    Ref<RayController> RayCTRL;
    bool isShooting = false;
    float fireInterval = 0;  // seconds
    float lastFiredTime = 0;
    Asset<AudioClip> fireSFX_1, fireSFX_2;
};

}  // namespace game
