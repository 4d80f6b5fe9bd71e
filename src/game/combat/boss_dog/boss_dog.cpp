/*
 * Runs a boss with two stretching arms, driven by animation events, destroyed hit boxes and floor
 * switches. Each frame the distance to the creature switches it between fighting and idling far
 * off. A punch detaches the arm's spine and tweens it to the creature, then lays a cube along the
 * stretched arm until the arm is called back. Each arm goes from `Normal` to `CarBroken` to
 * `ArmBroken`: losing its car enables its switch, and the switch then breaks the arm. Breaking
 * both puts the dog in its dead state.
 */
#include "game/combat/boss_dog/boss_dog.h"

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/particles/particle_system.h"
#include "game/city/eras/era_manager.h"
#include "game/city/zones/switch.h"
#include "game/combat/boss_dog/dog_sounds.h"
#include "game/combat/bosses/boss_hp_manager.h"
#include "game/combat/damage/fighter.h"
#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/enemies/spawning/enemy_manager.h"
#include "game/creature/brambok_manager.h"
#include "game/shell/audio/bgm_manager.h"
#include "game/shell/audio/sound_manager.h"
#include "kits/camera_rig/impulse.h"
#include "kits/state_graph/state_graph.h"

namespace game {
namespace {

constexpr float kPitchPercent = 10;
constexpr int kPunchVoice = 1;
constexpr int kYelpVoice = 5;
constexpr float kImpactLead = 0.3f;  // seconds by which the jolt comes before the fist
// Dealt once for each broken arm, so the two cost 40 together.
constexpr float kArmDamage = 20;

}  // namespace

REGISTER_TYPE(BossDog);

void BossDog::DescribeArms(Fields<BossDog>& f) {
    f.Required("BearSpine_R", &BossDog::BearSpine_R);
    f.Required("Origin_R", &BossDog::Origin_R);
    f.Required("Shoulder_R", &BossDog::Shoulder_R);
    f.Required("DogShoulder_R", &BossDog::DogShoulder_R);
    f.Required("BearRagdoll_R", &BossDog::BearRagdoll_R);
    f.Required("switch_R", &BossDog::switch_R);
    f.Required("BearSpine_L", &BossDog::BearSpine_L);
    f.Required("Origin_L", &BossDog::Origin_L);
    f.Required("Shoulder_L", &BossDog::Shoulder_L);
    f.Required("DogShoulder_L", &BossDog::DogShoulder_L);
    f.Required("BearRagdoll_L", &BossDog::BearRagdoll_L);
    f.Required("switch_L", &BossDog::switch_L);
}

void BossDog::Describe(Fields<BossDog>& f) {
    DescribeArms(f);
    f.Required("DogHead", &BossDog::DogHead);
    f.Field("punchDuration", &BossDog::punchDuration);
    f.Field("backDuration", &BossDog::backDuration);
    f.Field("punchEase", &BossDog::punchEase);
    f.Field("lookAtBuffer", &BossDog::lookAtBuffer);
    f.Required("wayCube", &BossDog::wayCube);
    f.Field("RotateCarAngles", &BossDog::RotateCarAngles);
    f.Field("RotatedDuration", &BossDog::RotatedDuration);
    f.Field("DestroyedEfectType", &BossDog::DestroyedEfectType);
    f.Required("dogOnly", &BossDog::dogOnly);
    f.Required("bothArmEffect", &BossDog::bothArmEffect);
    f.Required("footEffect", &BossDog::footEffect);
    f.Required("impulseSource_Big", &BossDog::impulseSource_Big);
    f.Required("impulseSource_Small", &BossDog::impulseSource_Small);
    f.Required("arrowParticle", &BossDog::arrowParticle);
    f.Field("distance_Far", &BossDog::distance_Far);
    f.Field("distance_Near", &BossDog::distance_Near);
    f.Watch("isIdleFar", &BossDog::isIdleFar);
    f.Watch("ArmSTATE_R", &BossDog::ArmSTATE_R);
    f.Watch("ArmSTATE_L", &BossDog::ArmSTATE_L);
    f.Action("OnSwitchPressed", &BossDog::OnSwitchPressed);
    DescribeAnimationEvents(f);
}

void BossDog::DescribeAnimationEvents(Fields<BossDog>& f) {
    f.Action("_SpineLong_Start_R", &BossDog::_SpineLong_Start_R);
    f.Action("_SpineLong_Start_L", &BossDog::_SpineLong_Start_L);
    f.Action("_SpineLong_Finish_R", &BossDog::_SpineLong_Finish_R);
    f.Action("_SpineLong_Finish_L", &BossDog::_SpineLong_Finish_L);
    f.Action("_BothArmPunch_Start", &BossDog::_BothArmPunch_Start);
    // Bound straight to `EndHitWindow`, since the end of this punch has nothing else to do.
    f.Action("_BothArmPunch_Finish", &BossDog::EndHitWindow);
    f.Action("_FootAttack", &BossDog::_FootAttack);
    f.Action("_ImpulseSmall", &BossDog::_ImpulseSmall);
    f.Action("_ImpulseBig", &BossDog::PunchHit);
    f.Action("_ArrowActivate", &BossDog::_ArrowActivate);
}

// Gathers the separately described fields of each side into one `Arm`, so that the code below can
// take either side by reference. The values go in by position, so a change in the order of the
// members of `Arm` must be repeated here.
void BossDog::Awake() {
    right = {BearSpine_R,      Origin_R, Shoulder_R, DogShoulder_R, BearRagdoll_R, switch_R,
             ArmSTATE::Normal, {},       {}};
    left = {BearSpine_L,      Origin_L, Shoulder_L, DogShoulder_L, BearRagdoll_L, switch_L,
            ArmSTATE::Normal, {},       {}};
}

void BossDog::Start() {
    parent = Owner().Parent();
    wayCube->SetActive(false);
    // Moved up beside the dog, so that the cube laid along an arm does not turn or travel with the
    // body.
    wayCube->SetParent(parent);
    BossHPManager::DisplayHealthBar(100, GetComponent<EnemyController>()->enemyType);
    if (const auto enemies = EnemyManager::Instance()) ++enemies->EnemyCount;
    // Standing on a switch does nothing until `ArmTheSwitch` enables it.
    right.armSwitch->IsEnabled = left.armSwitch->IsEnabled = false;
    arrowParticle->SetActive(false);
}

void BossDog::OnEnable() {
    UpdateFromEx::OnEnable();
    ShowArms(true);
}

void BossDog::OnDisable() {
    UpdateFromEx::OnDisable();
    ShowArms(false);
}

// One that is stretched out is no child of the dog's.
void BossDog::ShowArms(bool shown) const {
    for (const Ref<Object>& end : {right.BearSpine, left.BearSpine}) {
        if (end) end->SetActive(shown);
    }
}

void BossDog::UpdateMe() {
    // Once both arms are broken the distance no longer matters. Without this check, walking up or
    // away would replace the `Dead` state with an idle one.
    if (EraManager::CurrentEra() == EraType::Space || BothArmBroken()) return;
    const float distance = Distance(Owner().Position(), BrambokManager::DPosition());
    // The two limits leave a gap in which nothing changes. With 30 and 40, say, a creature at 35
    // leaves the dog in whichever state it was, so hovering near one limit does not restart the
    // music and the health bar over and over.
    if (isIdleFar && distance < distance_Near) {
        isIdleFar = false;
        SetState("Idle");
        const auto enemy = GetComponent<EnemyController>();
        // The bar was hidden when the creature went away, so it comes back with the health that is
        // left, cut to a whole number.
        BossHPManager::DisplayHealthBar(static_cast<int>(enemy->HP), enemy->enemyType);
        BGMManager::PlayBGM_BossDog();
    } else if (!isIdleFar && distance > distance_Far) {
        isIdleFar = true;
        SetState("Idle Far");
        BossHPManager::HideHealthBar();
        BGMManager::PlayBGM(DisasterLevel::E);
        // A fist may still be out when the creature leaves, and the far idle has no use for it.
        ReturnArms();
    }
}

bool BossDog::BothArmBroken() const {
    return right.state == ArmSTATE::ArmBroken && left.state == ArmSTATE::ArmBroken;
}

void BossDog::SetState(const std::string& name) const {
    const auto graph = GetComponent<StateGraph>();
    // The log line gets a suffix when the graph has no state of that name. The change is requested
    // either way.
    Log("{}{}", name, graph->HasState(name) ? "" : "ない");
    graph->GoTo(name);
}

void BossDog::SpineLong_Start(Arm& arm) {
    GetComponent<DogSounds>()->_DogVoicePlay(kPunchVoice);
    SoundManager::PlaySound_PitchRandom(Sfx::StretchOut, kPitchPercent, Owner().Position());
    // Taken off the dog for the flight, so that the dog's own movement does not drag the fist away
    // from its target.
    arm.BearSpine->SetParent(parent);
    // Counted from the start of the punch: a `punchDuration` of 1 second brings the jolt at 0.7,
    // shortly before the fist lands.
    AfterReal(punchDuration - kImpactLead, [this] { PunchHit(); });

    // Read once, so the fist flies to where the creature stood at the start and can be dodged.
    const Vec3 target = BrambokManager::DPosition();
    // A return may still be running, and its tweens would fight with the new ones over the same
    // spine.
    arm.moving.Kill();
    arm.turning.Kill();
    arm.moving = Tween::Move(*arm.BearSpine, target, punchDuration).SetEase(punchEase);
    // The callback keeps a reference to the arm, so the argument must be one of the dog's own two
    // arms and not a local copy.
    arm.moving.OnComplete(*this, [this, &arm] { MakeCollider(arm); });
    arm.BearSpine->LookAt(target);
    // Has to follow `LookAt`, which sets the whole rotation and would wipe out this correction.
    arm.BearSpine->Rotate(lookAtBuffer);
}

// Runs when the fist arrives. It ends the blow and then stretches the cube between shoulder and
// fist.
void BossDog::MakeCollider(const Arm& arm) const {
    EndHitWindow();
    const Vec3 end = arm.BearSpine->Position();
    wayCube->SetPosition((arm.Shoulder->Position() + end) / 2.0f);
    wayCube->LookAt(end);
    // The length is measured from the arm's resting point, with 20 added to reach past the ends: a
    // fist 30 away gives 50. The cube is centred between shoulder and fist, and its z axis points
    // along the arm after `LookAt`.
    wayCube->SetLocalScale({6, 2, Distance(end, arm.Origin->Position()) + 20});
    wayCube->SetActive(true);
}

void BossDog::SpineLong_Finish(Arm& arm) {
    SoundManager::PlaySound_PitchRandom(Sfx::StretchBack, kPitchPercent);
    SpineLong_Finish_Only(arm);
}

// The silent return, which `ReturnArms` uses for both arms at once. It can be called on an arm
// that is already home, which then just tweens to its own place.
void BossDog::SpineLong_Finish_Only(Arm& arm) {
    arrowParticle->SetActive(false);
    wayCube->SetActive(false);
    arm.moving.Kill();
    arm.turning.Kill();
    // Goes back under the parent of `Origin` before the tweens start, because they aim at the
    // local pose of `Origin`, which has meaning in that parent's space alone.
    arm.BearSpine->SetParent(arm.Origin->Parent());
    arm.moving =
        Tween::LocalMove(*arm.BearSpine, arm.Origin->LocalPosition(), backDuration).SetEase(punchEase);
    arm.turning =
        Tween::LocalRotate(*arm.BearSpine, arm.Origin->LocalRotation(), backDuration).SetEase(punchEase);
}

void BossDog::ReturnArms() {
    // A fist that is called back in flight never arrives, which is where its blow would have ended.
    EndHitWindow();
    SpineLong_Finish_Only(right);
    SpineLong_Finish_Only(left);
}

void BossDog::PunchHit() const {
    impulseSource_Big->GenerateImpulse();
    SoundManager::PlaySound(Sfx::BigImpact);
}

void BossDog::_ImpulseSmall() const {
    impulseSource_Small->GenerateImpulse();
    SoundManager::PlaySound_Soft(Sfx::BigImpact);
}

void BossDog::_BothArmPunch_Start() const {
    GetComponent<Fighter>()->OnHitEventStart(static_cast<int>(HitType::HEAD));
    bothArmEffect->Play();
}

void BossDog::_FootAttack() const {
    footEffect->Play();
    SoundManager::PlaySound_PitchRandom(Sfx::PawSlam, kPitchPercent);
}

void BossDog::EndHitWindow() const {
    GetComponent<Fighter>()->OnHitEventEnd();
}

void BossDog::HitBoxDestroyed(BossDogHitType type) {
    // Any destroyed box cuts the current attack short, whichever part it was.
    EndHitWindow();
    switch (type) {
        case BossDogHitType::Sheep: return SetState("Down");
        case BossDogHitType::PoliceCarR: return ArmTheSwitch(right);
        case BossDogHitType::PoliceCarL: return ArmTheSwitch(left);
        case BossDogHitType::Dog: {
            // The same blow has often killed it already, and it must be counted dead only once.
            const auto enemy = GetComponent<EnemyController>();
            if (enemy->HP > 0) enemy->Die(false);
            return;
        }
        case BossDogHitType::Other: return;
    }
}

// Makes an arm breakable once its car is gone. `OnSwitchPressed` refuses an arm that is not in
// this state.
void BossDog::ArmTheSwitch(Arm& arm) {
    arm.state = ArmSTATE::CarBroken;
    // Enabled before the call below, as `Press` ignores a disabled switch.
    arm.armSwitch->IsEnabled = true;
    // Sends the plate to its raised height, from where the creature can press it down.
    arm.armSwitch->Press(false);
}

void BossDog::OnSwitchPressed(bool isRight) {
    Arm& arm = isRight ? right : left;
    // Lets each arm break once after its car is destroyed. A repeated event finds `ArmBroken` and
    // stops here, so the damage is not dealt twice.
    if (arm.state != ArmSTATE::CarBroken) return;
    arm.state = ArmSTATE::ArmBroken;
    arm.DogShoulder->SetActive(false);
    GetComponent<DogSounds>()->_DogVoicePlay(kYelpVoice);
    SoundManager::PlaySound_PitchRandom(Sfx::AlarmSwitch, kPitchPercent);
    // The loose arm is handed to the parent of dead bodies before it is switched on, so that it
    // does not hang on the dog and follow its moves.
    arm.BearRagdoll->SetParent(SpawnParentManager::Instance()->DiedBodies);
    arm.BearRagdoll->SetActive(true);

    // The state was set above, so the second arm to break already counts here. Breaking the first
    // gives a hit reaction, and breaking the second gives the death state, quieter music and the
    // headless body.
    if (BothArmBroken()) {
        SetState("Dead");
        BGMManager::PlayBGM(DisasterLevel::E);
        DogHead->SetActive(false);
        dogOnly->SetActive(true);
    } else {
        GetComponent<Animator>()->SetTrigger("D_Hit");
    }
    GetComponent<EnemyController>()->GetDamage(kArmDamage);
}

}  // namespace game
