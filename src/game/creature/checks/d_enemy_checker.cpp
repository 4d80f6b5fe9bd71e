/*
 * Restores the music's volume when police enter the trigger and silences it once a countdown runs
 * out. The flag canFadeBGM makes each countdown end in a single request to fade, and a change of
 * music starts a new one.
 */
#include "game/creature/checks/d_enemy_checker.h"

#include "engine/content/describe.h"
#include "engine/physics/collider.h"
#include "game/city/thrill/thrill_manager.h"
#include "game/combat/damage/enemy_hit_box.h"
#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/enemies/spawning/enemy_manager.h"
#include "game/shell/audio/bgm_manager.h"

namespace game {

REGISTER_TYPE(DEnemyChecker);

void DEnemyChecker::Describe(Fields<DEnemyChecker>& f) {
    f.Field("waitTime", &DEnemyChecker::waitTime);
    f.Watch("RemainTime", &DEnemyChecker::RemainTime);
}

void DEnemyChecker::OnEnable() {
    UpdateFromEx::OnEnable();
    lastEnemyInTime = Time::Now();
    if (const auto music = BGMManager::Instance())
        music->BGMChanged.Add(*this, [this] { RestartCountdown(); });
}

void DEnemyChecker::OnDisable() {
    UpdateFromEx::OnDisable();
    if (const auto music = BGMManager::Instance()) music->BGMChanged.Remove(*this);
}

// Doesn't touch the volume; EnemyIn adds that.
void DEnemyChecker::RestartCountdown() {
    lastEnemyInTime = Time::Now();
    canFadeBGM = true;
}

void DEnemyChecker::EnemyIn() {
    RestartCountdown();
    if (const auto music = BGMManager::Instance()) music->ChangeBGMVolume_Original();
}

void DEnemyChecker::OnTriggerEnter(Collider& other) {
    if (other.Owner().Layer() != LayerNamed("EnemyHitCollider")) return;
    const auto hitBox = other.GetComponent<EnemyHitBox>();
    const Ref<EnemyController> enemy = hitBox ? hitBox->EnemyControllerScript() : nullptr;
    if (enemy && EnemyManager::IsPolice(enemy->enemyType)) EnemyIn();
}

// With a wait of 20 and police last met at 100, 5 seconds remain at 115 and the fade comes at 120.
void DEnemyChecker::UpdateMe() {
    if (!canFadeBGM || RemainTime() > 0) return;
    const auto thrill = ThrillManager::Instance();
    // Leaves the flag set, so the fade is only put off: it follows on the first update after the
    // level is no longer A.
    if (thrill && thrill->CurrentDisasterLV == DisasterLevel::A) return;
    canFadeBGM = false;
    if (const auto music = BGMManager::Instance()) music->ChangeBGMVolume_Silent();
}

}  // namespace game
