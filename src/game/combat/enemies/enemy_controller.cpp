/*
 * Turns hits into lost health, and the loss of the last health into death. A hit passes the
 * interval check if it has one, then the civilian and invincibility checks, is divided by
 * Durability, and ends in Flinch or Die. Die zeroes HP, reports the death, and leaves a burger, a
 * limp puppet or a dead body handed to BodyQueue. Durability, voices and the body prefab come from
 * the data row of enemyType, so that field must be set before Awake.
 */
#include "game/combat/enemies/enemy_controller.h"

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "game/city/eras/era_manager.h"
#include "game/city/space/space_manager.h"
#include "game/city/thrill/thrill_manager.h"
#include "game/city/traffic/car_path.h"
#include "game/city/vehicles/d_rider.h"
#include "game/combat/bosses/boss_deer_manager.h"
#include "game/combat/bosses/boss_hp_manager.h"
#include "game/combat/destructibles/health_bar_manager.h"
#include "game/combat/enemies/body_queue.h"
#include "game/combat/enemies/china_only_bad_prefab_fix.h"
#include "game/combat/enemies/enemy_agent_controller.h"
#include "game/combat/enemies/spawning/enemy_manager.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/checks/d_enemy_checker.h"
#include "game/creature/d_input_manager.h"
#include "game/creature/riding/rider_3rd_person.h"
#include "game/shell/achievements/steam_achievements.h"
#include "game/shell/audio/bgm_manager.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/data/data_asset_manager.h"
#include "game/shell/save/save_data_manager.h"
#include "game/sidescenes/extras/dlc_parent.h"
#include "kits/puppet/puppet.h"

namespace game {
namespace {

constexpr float kLeastThrill = 0.3f;
constexpr float kPainfulDamage = 10;
constexpr float kRumbleTime = 0.1f;  // seconds

// A row without voices stays silent, as there is nothing to pick from.
void PlayOneOf(const std::vector<Asset<AudioClip>>& voices, float pitchPercent) {
    if (!voices.empty()) SoundManager::PlaySound_PitchRandom(Random().Pick(voices), pitchPercent);
}

}  // namespace

REGISTER_TYPE(EnemyController);

// GetDamage and Tumble are overloaded, so their actions go through Hit and TumbleToward, which
// have one signature each. The Durability set here lasts only until Awake replaces it with the
// row's.
void EnemyController::Describe(Fields<EnemyController>& f) {
    f.Field("enemyType", &EnemyController::enemyType);
    f.Field("isInvincible", &EnemyController::isInvincible);
    f.Field("HP", &EnemyController::HP);
    f.Field("Durability", &EnemyController::Durability);
    f.Field("isTumbleEnabled", &EnemyController::isTumbleEnabled);
    f.Field("isBoss", &EnemyController::isBoss);
    f.Field("puppet", &EnemyController::puppet);
    f.Field("destroyObject", &EnemyController::destroyObject);
    f.Field("animator", &EnemyController::animator);
    f.Field("HPBarAndRagdollPosition", &EnemyController::HPBarAndRagdollPosition);
    f.Field("graph", &EnemyController::graph);
    f.Field("Attacked", &EnemyController::Attacked);
    f.Field("waitToRevive", &EnemyController::waitToRevive);
    f.Field("waitToBlowOff", &EnemyController::waitToBlowOff);
    f.Watch("Grabbed", &EnemyController::Grabbed);
    f.Watch("IsPushing", &EnemyController::IsPushing);
    f.Action("GetDamage", &EnemyController::Hit);
    f.Action("Die", &EnemyController::Die);
    f.Action("Tumble", &EnemyController::TumbleToward);
    f.Action("ModeChange", &EnemyController::ModeChange);
    f.Action("DestroyThis", &EnemyController::DestroyThis);
}

void EnemyController::Awake() {
    SetUpdateOrder(ApplicationUpdateOrder::EnemyController);
    if (!destroyObject) destroyObject = Owner();
    if (!HPBarAndRagdollPosition) HPBarAndRagdollPosition = Owner();
    Durability = Row().Durability;
    // Placed in a scene or spawned, every enemy the player meets wears this edition's look.
    ChinaOnlyBadPrefabFix::FixGameObject(Owner(), enemyType);
    // The puppet sleeps, kinematic and disabled, until BeRagdoll wakes it. Enemies without one
    // stop here, so set-up that they need too belongs above this line.
    if (!puppet) return;
    puppet->SetMode(PuppetMode::Kinematic);
    puppet->SetEnabled(false);
}

const Enemy& EnemyController::Row() const {
    return DataAssetManager::EnemyData().EnemyList[enemyType];
}

bool EnemyController::CheckFutureDeer() const {
    return enemyType == EnemyType::Deer_Future && EraManager::CurrentEra() != EraType::Space;
}

bool EnemyController::IsDLCAnimal() const {
    return enemyType == EnemyType::DLC_Penguin || enemyType == EnemyType::DLC_Shark ||
           enemyType == EnemyType::DLC_Dolphin;
}

// The comparisons are exact and come before Durability. For the future deer 200 becomes 70, 40
// becomes 150, and 75 stays 75; with a Durability of 2, the hit of 40 then costs 75 HP.
float EnemyController::CheckDamage(float damage) const {
    if (!CheckFutureDeer()) return damage;
    return damage == 200 ? 70 : damage == 40 ? 150 : damage;
}

// True means that the interval let the hit through, not that health was lost: an invincible enemy
// also gives true, and can still be tumbled.
bool EnemyController::GetDamage(float damage, float damageInterval, bool activateRagdoll) {
    if (damageInterval > 0) {
        if (Time::Now() - lastDamagedTime < damageInterval) return false;
        lastDamagedTime = Time::Now();
    }
    GetDamage(damage);
    // Comes after the damage, so that a puppet which has just died is thrown as well. An enemy
    // whose own object death has switched off is turned away by Tumble.
    if (activateRagdoll) Tumble();
    const auto creature = BrambokManager::Instance();
    if (Row().IsPolice && creature && creature->DEnemyChecker) creature->DEnemyChecker->EnemyIn();
    return true;
}

// The order of the checks matters. Civilians drop out before anything is raised, and invincibility
// before Attacked. Listeners and the graph then hear of the hit even when it does no damage or the
// enemy is dead, while the HP check keeps a dead enemy from dying twice.
void EnemyController::GetDamage(float damage) {
    damage = CheckDamage(damage);
    if (IsCivilian()) return;
    if (isInvincible) return ShowBar(0, true);

    Attacked.Invoke();
    SendGraphTo("Attacked");
    if (HP <= 0) return;
    if (damage == 0) return ShowBar(0, false);
    // Guards the division below: with no durability, one hit of any size but zero kills.
    if (Durability <= 0) return Die(true);

    // HP is a pool of 100 by default, and Durability stretches it: a hit of 50 costs 50 HP at
    // Durability 1 but 25 at Durability 2.
    HP -= damage / Durability;
    if (HP <= 0) {
        Die(true);
    } else {
        Flinch(damage);
    }
    if (isBoss) BossHPManager::DisplayHealthBar(static_cast<int>(HP), enemyType);
    // A hit that gets this far breaks off a push, whether or not it killed.
    FinishPushing();
    if (CheckFutureDeer()) BossDeerManager::Check(*this);
}

// Reached only by hits that leave some health. Exactly 10 damage is not yet painful. Bosses and
// the future deer get no small bar here.
void EnemyController::Flinch(float damage) {
    DInputManager::Vibrate(0, 0.5f, kRumbleTime);
    if (animator) animator->SetTrigger("Hit");
    Voice_Damaged();
    if (damage > kPainfulDamage) SpaceManager::YouDamagedVoicePlay();
    if (!isBoss && !CheckFutureDeer()) ShowBar(damage, true);
}

// The bar gets whole numbers, cut down: an enemy with 0.6 HP shows 0 and still lives.
void EnemyController::ShowBar(float damage, bool isEnemy) const {
    HealthBarManager::DisplayHealthBar(*HPBarAndRagdollPosition, static_cast<int>(HP), damage, isEnemy);
}

void EnemyController::Voice_Damaged() const {
    PlayOneOf(Row().Voices_Damaged, 5);
}

// HP goes to zero before anything else, so whatever runs from here on finds the enemy dead. That
// also stops a pending GetUp from standing it up.
void EnemyController::Die(bool thrillUp) {
    DInputManager::Vibrate(1, 1, kRumbleTime);
    HP = 0;
    // This deer's death is left to its graph: no body, thrill or achievement comes from here.
    if (enemyType == EnemyType::Deer_Future) return SendGraphTo("Die");
    ShowBar(-1, false);
    HealthBarManager::DisplayHealthBar(Owner(), 0, -1, false);
    // In the space era a death ends with a voice and a body. Thrill, achievements, burgers and
    // unlocks are passed over, and a puppet is not used even if there is one.
    if (EraManager::CurrentEra() == EraType::Space) {
        enemyType == EnemyType::You_Sheep ? SpaceManager::YouDamagedVoicePlay()
                                          : SpaceManager::YouDieVoicePlay();
        return SpawnRagdoll();
    }

    if (const auto path = GetComponent<CarPath>()) path->Stop();
    ReportDeath(thrillUp);
    PlayOneOf(Row().Voices_Dead, 10);
    GrantAchievements();
    if (IsGrilled()) return BeBurger();
    // An enemy with a puppet becomes its own corpse and keeps its object; the others are replaced
    // by a separate body.
    if (puppet) {
        BeRagdoll();
    } else {
        SpawnRagdoll();
    }
    SaveUnlocks();
}

bool EnemyController::IsGrilled() const {
    const auto creature = BrambokManager::Instance();
    return (enemyType == EnemyType::Cow_Big || enemyType == EnemyType::Cow_Big_Future) && creature &&
           creature->DRiderScript->Rider3rdPersonScript->IsRidingDragon;
}

// The burger takes the cow's scale, so a larger cow leaves a larger one. The cow is switched off
// but not destroyed.
void EnemyController::BeBurger() const {
    if (const Prefab& burger = DataAssetManager::EffectData().EffectList[EffectType::Burger].ParticleObject)
        Instantiate(burger, HPBarAndRagdollPosition->Position(), kNoRotation)
            .SetLocalScale(Owner().LocalScale());
    SteamAchievements::CountBeef();
    destroyObject->SetActive(false);
}

void EnemyController::ReportDeath(bool thrillUp) const {
    if (const Ref<EnemyManager> manager = EnemyManager::Instance()) {
        manager->DiePoliceCheck(enemyType);
        if (enemyType == EnemyType::DLC_Dolphin) manager->DieDLCCheck();
    }
    const Ref<ThrillManager> thrill = ThrillManager::Instance();
    // Tougher enemies thrill more: Durability 1 gives 1.3, and Durability 3 gives 3.3. Deaths with
    // thrillUp false, bosses and DLC animals give nothing.
    if (thrill && thrillUp && !isBoss && !IsDLCAnimal()) thrill->AddThrill(Durability + kLeastThrill);
    if (!isBoss) return;
    BossHPManager::HideHealthBar();
    BGMManager::PlayBGM_KOALA_DIED();
}

void EnemyController::GrantAchievements() const {
    switch (enemyType) {
        case EnemyType::Koala_Big:
        case EnemyType::Koala_Big_Future:
        case EnemyType::Koala_Big_Future_Mini: return SteamAchievements::Unlock(ACHVType::Like_a_Truck);
        case EnemyType::BigSaru: return SteamAchievements::Unlock(ACHVType::Big_Time_Monkey);
        case EnemyType::Sheep: return SteamAchievements::CountSheep();
        default: return;
    }
}

// Only the two big koalas unlock anything, each under its own key. The check follows the save so
// that it can see the new value.
void EnemyController::SaveUnlocks() const {
    if (enemyType != EnemyType::Koala_Big && enemyType != EnemyType::Koala_Big_Future) return;
    const bool present = enemyType == EnemyType::Koala_Big;
    SaveDataManager::Instance()->Save(
        present ? SaveKeyUtility::DLCUnlock_Koala : SaveKeyUtility::DLCUnlock_Koala_Holo, true);
    DLCParent::UnlockCheck();
}

void EnemyController::SpawnRagdoll() {
    if (Row().DeadRagdoll) Service<BodyQueue>().Add(*this);
}

// Needs a row with a DeadRagdoll, which SpawnRagdoll checks before queueing. The enemy must still
// exist here, because its position and rotation place the body; that is why DestroyThis comes
// last.
void EnemyController::MakeBody() {
    Object& body = Instantiate(Row().DeadRagdoll, HPBarAndRagdollPosition->Position(),
                               HPBarAndRagdollPosition->Rotation());
    if (const Ref<EnemyManager> manager = EnemyManager::Instance()) manager->EnemyDied(body);
    ChinaOnlyBadPrefabFix::FixRagdoll(body, Row().enemyType);
    DestroyThis();
}

void EnemyController::DestroyThis() {
    // Destruction waits for the end of the frame, so switching the object off first takes it out
    // of play at once.
    destroyObject->SetActive(false);
    Destroy(destroyObject);
}

void EnemyController::SendGraphTo(const std::string& state) const {
    if (graph) graph->GoTo(state);
}

// Looked up on first use and then kept. A null result is not kept, so a later call searches again.
Ref<AgentController> EnemyController::GetAgentController() {
    if (!agentController && graph) agentController = graph->GetComponent<AgentController>();
    return agentController;
}

Ref<EnemyAgentController> EnemyController::GetEnemyAgentController() {
    return GetAgentController().As<EnemyAgentController>();
}

// A push ends even when the mode cannot change, as with the dead or those without an enemy agent.
// The mode is stored before the graph moves, so that the state it enters finds the new one.
void EnemyController::ModeChange(AgentMode agentMode) {
    FinishPushing();
    if (HP <= 0 || !GetEnemyAgentController()) return;
    GetEnemyAgentController()->SetAgentMode(agentMode);
    SendGraphTo("AgentTransition");
}

void EnemyController::SetIsPushing(bool value) {
    isPushing = value;
    if (animator) animator->SetBool("Push", value);
}

// The guard matters: an enemy that is not pushing may have a parent for other reasons, and must
// not be detached from it.
void EnemyController::FinishPushing() {
    if (!isPushing) return;
    Owner().SetParent(nullptr);
    SetIsPushing(false);
}

}  // namespace game
