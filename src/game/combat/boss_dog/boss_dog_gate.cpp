/*
 * Starts the boss dog's fight when an object tagged DHitBox enters the trigger. The saved level-A
 * flag decides both whether the seated dog shows at the start and whether an entry begins the
 * fight or only puts up a caution for two seconds. The entry that begins the fight clears active,
 * which turns away later entries and keeps the dog hidden.
 */
#include "game/combat/boss_dog/boss_dog_gate.h"

#include "engine/content/describe.h"
#include "engine/physics/collider.h"
#include "game/city/cutscenes/city_timeline_manager.h"
#include "game/city/thrill/thrill_manager.h"
#include "game/shell/menus/ui_manager.h"
#include "game/shell/save/save_data_manager.h"
#include "game/shell/save/save_keys.h"

namespace game {
namespace {

bool HasReachedLevelA() {
    return SaveDataManager::Instance()->Load(SaveKeyUtility::ReachedLV_A, false);
}

}  // namespace

REGISTER_TYPE(BossDogGate);

void BossDogGate::Describe(Fields<BossDogGate>& f) {
    f.Field("active", &BossDogGate::active);
    f.Required("Dog_Sit", &BossDogGate::Dog_Sit);
}

void BossDogGate::Start() {
    DogSetActive(HasReachedLevelA());
}

void BossDogGate::OnTriggerEnter(Collider& other) {
    if (!active || other.Owner().Tag() != "DHitBox") return;
    Log("BossDogGate");
    if (!HasReachedLevelA()) return ShowCaution();
    active = false;
    CityTimelineManager::Instance()->PlayTimeline(PlayableType::BossDog);
    ThrillManager::Instance()->SetDisasterLVOnly(DisasterLevel::A);
    DogSetActive(false);
}

void BossDogGate::ShowCaution() {
    constexpr float kShownFor = 2;  // seconds
    const Ref<UIAnimation> caution = UIManager::Instance()->CautionZone_Dog;
    // A second entry while the notice is up adds no timer, so the first one still hides it two
    // seconds after it appeared.
    if (caution->IsActive()) return;
    caution->SetActive(true);
    After(kShownFor, [caution] { caution->SetActive(false); });
}

}  // namespace game
