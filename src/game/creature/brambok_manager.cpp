/*
 * Keeps the player creature's state and brings its parts into line with it. A change of
 * CurrentSTATE reaches StateChanged, which does the work common to all states, such as ending
 * attacks and setting touch buttons, and then runs the new state's own handler where it has one.
 * Other methods ask for a change, after checking the state being left, or move the creature in
 * three steps: make it ready, move it, settle it. The static getters go through Instance and fall
 * back to fixed values when there is no creature.
 */
#include "game/creature/brambok_manager.h"
#include "game/city/space/space_manager.h"
#include "game/city/zones/zone_manager.h"

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/projector.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/screen.h"
#include "game/city/cutscenes/city_timeline_manager.h"
#include "game/city/vehicles/d_rider.h"
#include "game/combat/bosses/boss_deer_manager.h"
#include "game/combat/equipment/d_equip_checker.h"
#include "game/combat/grabbing/d_grab_checker.h"
#include "game/combat/grabbing/d_treasure_checker.h"
#include "game/combat/pools/impact_manager.h"
#include "game/combat/pools/pool_manager.h"
#include "game/combat/projectiles/projectile_manager.h"
#include "game/creature/attack/d_attack.h"
#include "game/creature/camera/cam_target_controller.h"
#include "game/creature/camera/camera_shake.h"
#include "game/creature/checks/d_enemy_checker.h"
#include "game/creature/health/d_hitbox.h"
#include "game/creature/health/d_status.h"
#include "game/creature/human/d_human.h"
#include "game/creature/human/speed_effect.h"
#include "game/creature/neck/head_controller.h"
#include "game/creature/skins/d_bread.h"
#include "game/creature/skins/d_mesh.h"
#include "game/creature/skins/d_photo.h"
#include "game/creature/slow_devices.h"
#include "game/creature/touch/touch_button_manager.h"
#include "game/shell/audio/bgm_manager.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/data/data_asset_manager.h"
#include "game/shell/input/input_utility.h"
#include "game/shell/menus/ui_manager.h"
#include "game/shell/scenes/time_scale_manager.h"
#include "game/shell/settings/settings_manager.h"
#include "game/shell/ui/ui_helpers.h"
#include "game/sidescenes/avatar/skin_animation_manager.h"
#include "kits/puppet/puppet.h"

namespace game {
namespace {

// A touch attack ends on every state change, but a dash only on a return to Normal. Without a
// touch manager nothing is done.
void ArrangeTouchButtons(DSTATE state) {
    const Ref<TouchButtonManager> touch = TouchButtonManager::Instance();
    if (!touch) return;
    touch->FinishAttack();
    if (state == DSTATE::Normal) touch->FinishDash();
    if (state == DSTATE::Dead) touch->AllButtonSetActive(false);
    if (state == DSTATE::Ride || state == DSTATE::Human || state == DSTATE::Dead)
        touch->ButtonSetActive_Neck(false);
}

}  // namespace

REGISTER_TYPE(BrambokManager);

// DMeshScript, DAttackScript, DStatusScript, DPhotoScript, CamTargetCTRL and DEnemyChecker are not
// listed, because Awake looks them up on this object or its children.
void BrambokManager::Describe(Fields<BrambokManager>& f) {
    f.Required("HeadControllerScript", &BrambokManager::HeadControllerScript);
    f.Required("DHitboxScript", &BrambokManager::DHitboxScript);
    f.Required("DHumanScript", &BrambokManager::DHumanScript);
    f.Required("SpeedEffectScript", &BrambokManager::SpeedEffectScript);
    f.Required("DGrabCheckerScript", &BrambokManager::DGrabCheckerScript);
    f.Required("DTreasureChecker", &BrambokManager::DTreasureChecker);
    f.Required("Animator_Human", &BrambokManager::Animator_Human);
    f.Required("DEquipCheckerScript", &BrambokManager::DEquipCheckerScript);
    f.Required("DRiderScript", &BrambokManager::DRiderScript);
    f.Required("DBreadScript", &BrambokManager::DBreadScript);
    f.Required("ProjectorScript", &BrambokManager::ProjectorScript);
    f.Required("Animator_Normal", &BrambokManager::Animator_Normal);
    f.Required("BrambokCamera", &BrambokManager::BrambokCamera);
    f.Required("CameraShakeScript", &BrambokManager::CameraShakeScript);
    f.Required("BrambokPuppet", &BrambokManager::BrambokPuppet);
    f.Required("BrambokPuppetPelvisRigidbody", &BrambokManager::BrambokPuppetPelvisRigidbody);
    f.Required("BrambokPuppetNeckRigidbody", &BrambokManager::BrambokPuppetNeckRigidbody);
    f.Required("inPauseCollider", &BrambokManager::inPauseCollider);
    f.Field("IsNoDamage", &BrambokManager::IsNoDamage);
    f.Field("IsMaxPower", &BrambokManager::IsMaxPower);
    f.Watch("CurrentSTATE", [](BrambokManager& self) { return self.CurrentSTATE.Value(); });
    f.Watch("CurrentSkin", [](BrambokManager&) { return CurrentSkin(); });
    f.Watch("DPosition", [](BrambokManager&) { return DPosition(); });
    f.Action("BecomePhoto", &BrambokManager::BecomePhoto);
    f.Action("SetStartPosition", &BrambokManager::SetStartPosition);
    f.Action("SetPosition_Air", &BrambokManager::SetPosition_Air);
}

// StateEquals and StateIsNormalOrHuman read through this, so with no creature both report Normal
// as true.
DSTATE BrambokManager::CurrentSTATEValue() {
    const Ref<BrambokManager> creature = Instance();
    return creature ? creature->CurrentSTATE.Value() : DSTATE::Normal;
}

SkinType BrambokManager::CurrentSkin() {
    const Ref<BrambokManager> creature = Instance();
    // Deer is also the answer while DMeshScript is still unset, that is, until Awake has looked it
    // up.
    return creature && creature->DMeshScript ? creature->DMeshScript->CurrentSkinType() : SkinType::Deer;
}

void BrambokManager::SetCurrentSkin(SkinType skin) {
    if (const Ref<BrambokManager> creature = Instance()) creature->DMeshScript->SetCurrentSkinType(skin);
}

Vec3 BrambokManager::DPosition() {
    const Ref<BrambokManager> creature = Instance();
    return creature ? creature->HitBox()->Position() : kZero;
}

Ref<Object> BrambokManager::HitBox() const {
    return DHitboxScript->Owner();
}

// With no creature the state reads as Normal, so the stick still gets through unless time is
// stopped.
Vec2 BrambokManager::MoveInput() {
    return TimeScaleManager::TimeScale() == 0 || StateEquals(DSTATE::Dead) ? Vec2()
                                                                           : InputUtility::LeftStick();
}

void BrambokManager::InPauseCollider(bool active) {
    if (const Ref<BrambokManager> creature = Instance()) creature->inPauseCollider->SetEnabled(active);
}

// The components must be looked up before StateChanged is called below, since it uses the mesh,
// photo, attack and camera scripts without checking them.
void BrambokManager::Awake() {
    SceneSingleton::Awake();
    InPauseCollider(false);
    Service<Screen>().targetFrameRate = 60;
    CamTargetCTRL = GetComponent<CamTargetController>();
    DMeshScript = GetComponent<DMesh>();
    DEnemyChecker = GetComponentInChildren<game::DEnemyChecker>();
    DPhotoScript = GetComponent<DPhoto>();
    DAttackScript = GetComponent<DAttack>();
    DStatusScript = GetComponent<DStatus>();
    PoolManager::Initialize();
    ProjectileManager::Initialize();
    ImpactManager::Initialize();

    CurrentSTATE.SetValue(DSTATE::Normal);
    // The handler is not subscribed yet, so SetValue cannot reach it. This direct call makes the
    // first arrangement, and subscribing afterwards keeps it to a single run.
    StateChanged(DSTATE::Normal);
    CurrentSTATE.mChanged.Add(*this, [this](DSTATE state) { StateChanged(state); });
}

// The settings asset overrides whatever content gave for the two flags.
void BrambokManager::Start() {
    IsNoDamage = DataAssetManager::BRAMBOKSetting().NoDamage;
    IsMaxPower = DataAssetManager::BRAMBOKSetting().MaxPower;
    StartRoutine(AfterStart());
    HuaweiSpeedhackSpecial();
}

// The handler added in Awake captures this object, so it is taken off here under the same key.
void BrambokManager::OnDisable() {
    CurrentSTATE.mChanged.Remove(*this);
}

// The projector is set a frame after Start; without settings it keeps the state it has.
Routine BrambokManager::AfterStart() {
    co_await NextFrame();
    if (const Settings* settings = SettingsManager::DSettings())
        ProjectorScript->SetEnabled(!settings->LowLoadMode);
}

// Does nothing unless the creature is in fromState, so a late request cannot end some other state:
// leaving Photo while in Ride has no effect. It is also refused while the human script is playing
// an animation.
void BrambokManager::BecomeDeerFrom(DSTATE fromState) {
    if (DHumanScript->IsPlayingAnim || CurrentSTATE.Value() != fromState) return;
    CurrentSTATE.SetValueIfNotEqual(DSTATE::Normal);
}

// Possible from Normal only. The state is changed first because StateChanged has activated the
// human script by the time that returns, and the Roll trigger comes after.
void BrambokManager::BecomeHuman() {
    if (CurrentSTATE.Value() != DSTATE::Normal) return;
    CurrentSTATE.SetValueIfNotEqual(DSTATE::Human);
    SkinAnimationManager::SetTriger_Human("Roll");
    SoundManager::PlaySound(Sfx::BecomeHuman);
}

// Photo mode is entered from Normal or Human but always left to Normal, so Human, Photo and back
// ends in Normal. In other states the call changes nothing.
void BrambokManager::BecomePhoto() {
    if (StateIsNormalOrHuman()) return CurrentSTATE.SetValueIfNotEqual(DSTATE::Photo);
    BecomeDeerFrom(DSTATE::Photo);
}

// Attacks are ended as if the attack button had been let go, on each of the three scripts that may
// be handling it. StateChanged relies on this so that a held attack does not run on into the next
// state.
void BrambokManager::AttackFinish() const {
    DAttackScript->GetButtonUp_Attack(false);
    DEquipCheckerScript->GetButtonUp_Attack();
    DRiderScript->GetButtonUp_Attack();
}

// Runs inside the change of CurrentSTATE, and once from Awake. The common steps come before the
// switch, so a handler can count on attacks being ended and the human script being on or off
// already.
void BrambokManager::StateChanged(DSTATE state) {
    DEquipCheckerScript->ChangeEquipPosition_ByState(state);
    DMeshScript->ChangeSkin_ByState();
    DPhotoScript->DoSelfie(false);
    DAttackScript->StateChanged(state);
    AttackFinish();
    DGrabCheckerScript->GetButtonUp_Human();
    DHumanScript->Activate(state == DSTATE::Human);
    ArrangeTouchButtons(state);
    if (const Ref<UIManager> ui = UIManager::Instance()) ui->GetUpButton->SetActive(state == DSTATE::Ragdoll);

    switch (state) {
        case DSTATE::Normal: return OnNormal();
        case DSTATE::Ragdoll: return OnRagdoll();
        case DSTATE::Ride: return OnRide();
        case DSTATE::Human: return OnHuman();
        case DSTATE::Dead: return OnDead();
        // These two have no handler: hit box point, camera target and head mode stay as the
        // previous state left them. A new DSTATE without a case would behave the same way.
        case DSTATE::Grab:
        case DSTATE::Photo: return;
    }
}

void BrambokManager::OnNormal() {
    DHitboxScript->SetHitBoxPoint_Normal();
    CamTargetCTRL->ChangeCamPosi_Normal();
    HeadControllerScript->ActivateBrambokMode();
}

// Neither the hit box point nor the head mode is set here, unlike in the upright states.
void BrambokManager::OnRagdoll() {
    DMeshScript->SkinReset(true);
    CamTargetCTRL->ChangeCamPosi_Ragdoll();
}

void BrambokManager::OnRide() {
    DHitboxScript->SetHitBoxPoint_Normal();
    CamTargetCTRL->ChangeCamPosi_Ride();
    HeadControllerScript->DisactivateBrambokMode();
}

void BrambokManager::OnHuman() {
    DHitboxScript->SetHitBoxPoint_Human();
    CamTargetCTRL->ChangeCamPosi_Human();
    HeadControllerScript->DisactivateBrambokMode();
}

// The camera uses the same target as in Ragdoll. The cut-scene, space and boss managers are told
// only where they exist, as a scene need not have them.
void BrambokManager::OnDead() {
    DMeshScript->SkinReset(false);
    HeadControllerScript->ActivateRagDoll(true);
    CamTargetCTRL->ChangeCamPosi_Ragdoll();
    BGMManager::PlayInDead();
    if (const auto cutScenes = CityTimelineManager::Instance()) cutScenes->Dead();
    if (const auto space = SpaceManager::Instance()) space->Dead();
    if (const auto fight = BossDeerManager::Instance()) fight->Dead();
}

void BrambokManager::Dismount() const {
    DRiderScript->Dismount();
}

void BrambokManager::SetStartPosition() {
    SoundManager::PlaySound(Sfx::Appear);
    if (const Ref<UIManager> ui = UIManager::Instance()) ui->FadeIn->FadeInStart();
    SetPosition(ZoneType::Other);
}

// Settling takes the body back to its place under this object.
void BrambokManager::SetPosition(ZoneType zone) {
    // The order matters: the state must be Normal or on its way there before the move, and
    // settling needs the final place. With no zone manager the creature is still made ready and
    // settled, but where it stands.
    GetReadyToBeMoved();
    if (const auto zones = ZoneManager::Instance()) zones->DeerPositionSet(zone);
    SettleAfterMove();
}

void BrambokManager::SetPosition_Air() {
    GetReadyToBeMoved();
    // An absolute place, 1000 units above the world's origin, and not a height added to the
    // present position.
    Owner().SetPosition(kUp * 1000.0f);
    SettleAfterMove();
}

// Dismounting comes first, and the state is read only after it, so that a ride which has just
// ended is not treated as still going on.
void BrambokManager::GetReadyToBeMoved() {
    Dismount();
    if (CurrentSTATE.Value() == DSTATE::Ragdoll) {
        HeadControllerScript->DisactivateRagDoll();
    } else {
        DHumanScript->IsPlayingAnim = false;  // or the upright body would stay behind, and pull it back
        // Passing the current state makes the fromState check hold, so Human, Grab, Photo and even
        // Dead go to Normal. If it is Normal already, nothing changes.
        BecomeDeerFrom(CurrentSTATE.Value());
    }
    BrambokPuppet->SetMappingWeight(0);
}

// Clears the body's offset from this object and the speed it had before the move, which would
// otherwise carry it off from the new place. The puppet's pelvis is handled last, once the body is
// where it should be.
void BrambokManager::SettleAfterMove() {
    HeadControllerScript->Owner().SetLocalPosition(kZero);
    HeadControllerScript->GetComponent<Rigidbody>()->SetVelocity(kZero);
    HeadControllerScript->ModifyPuppetPelvisPosition();
}

}  // namespace game
