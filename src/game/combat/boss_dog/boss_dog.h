#pragma once

#include "game/combat/effect_type.h"
#include "game/shell/scheduling/update_from_ex.h"
#include "kits/tween/tween.h"

namespace engine {
class ImpulseSource;
class ParticleSystem;
}  // namespace engine

namespace game {

class Switch;

NAMED_ENUM(ArmSTATE, Normal, CarBroken, ArmBroken);
NAMED_ENUM(BossDogHitType, Other = 0, Sheep = 2, Dog = 3, PoliceCarR = 4, PoliceCarL = 5);

/// The present's boss: a dog on a heap of animals, with bears for arms and police cars for fists. Wrecking a
/// car arms the switch on that shoulder, and the switch breaks the arm off.
class BossDog : public UpdateFromEx {
public:
    static void Describe(Fields<BossDog>& f);

    void ReturnArms();
    void HitBoxDestroyed(BossDogHitType type);
    void OnSwitchPressed(bool isRight);
    void SetState(const std::string& name) const;
    bool BothArmBroken() const;
    ArmSTATE ArmSTATE_R() const { return right.state; }
    ArmSTATE ArmSTATE_L() const { return left.state; }

    Vec3 RotateCarAngles;
    float RotatedDuration = 1;
    EffectType DestroyedEfectType = EffectType::Explosion_L;

private:
    struct Arm {
        Ref<Object> BearSpine;  // the end that flies out
        Ref<Object> Origin;     // where that rests
        Ref<Object> Shoulder;
        Ref<Object> DogShoulder;  // all that goes when the arm breaks
        Ref<Object> BearRagdoll;
        Ref<Switch> armSwitch;
        ArmSTATE state = ArmSTATE::Normal;
        TweenHandle moving, turning;
    };

    static void DescribeArms(Fields<BossDog>& f);
    static void DescribeAnimationEvents(Fields<BossDog>& f);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateMe() override;

    void ShowArms(bool shown) const;
    void SpineLong_Start(Arm& arm);
    void MakeCollider(const Arm& arm) const;
    void SpineLong_Finish(Arm& arm);
    void SpineLong_Finish_Only(Arm& arm);
    void PunchHit() const;
    void EndHitWindow() const;
    static void ArmTheSwitch(Arm& arm);

    void _SpineLong_Start_R() { SpineLong_Start(right); }
    void _SpineLong_Start_L() { SpineLong_Start(left); }
    void _SpineLong_Finish_R() { SpineLong_Finish(right); }
    void _SpineLong_Finish_L() { SpineLong_Finish(left); }
    void _BothArmPunch_Start() const;
    void _FootAttack() const;
    void _ImpulseSmall() const;
    void _ArrowActivate() const { arrowParticle->SetActive(true); }

    Ref<Object> BearSpine_L, BearSpine_R, Origin_L, Origin_R, Shoulder_R, Shoulder_L;
    Ref<Object> DogShoulder_R, DogShoulder_L, BearRagdoll_R, BearRagdoll_L;
    Ref<Switch> switch_R, switch_L;
    Arm right, left;  // the same, by side
    Ref<Object> DogHead;
    float punchDuration = 0.5f;
    float backDuration = 0.5f;
    Ease punchEase = Ease::InOutQuad;
    Vec3 lookAtBuffer;
    Ref<Object> wayCube;  // the way up an arm that is stretched out
    Ref<Object> dogOnly;
    Ref<ParticleSystem> bothArmEffect, footEffect;
    Ref<ImpulseSource> impulseSource_Big, impulseSource_Small;
    Ref<Object> arrowParticle;
    Ref<Object> parent;
    float distance_Far = 100, distance_Near = 50;
    bool isIdleFar = false;
};

}  // namespace game
