/*
 * Holds one flag per achievement and four counters, and turns game events into unlocks. The static
 * calls find the scene's instance; the counting ones go through Count, and each unlock ends in
 * _Unlock, which sets the flag, saves, logs and shows the pop-up. Awake loads the state before
 * other behaviours start, Update takes the pop-ups down again, and OnDisable stores everything for
 * the next scene. The flag, row and sprite arrays share one index, the numeric value of ACHVType,
 * so the order of that enum is part of the save format.
 */
#include "game/shell/achievements/steam_achievements.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "game/city/space/space_manager.h"
#include "game/shell/achievements/achievements_ugui.h"
#include "game/shell/helpers/free_cursor.h"
#include "game/shell/menus/menu_manager.h"
#include "game/shell/save/save_data_manager.h"
#include "game/shell/scenes/time_scale_manager.h"
#include "game/shell/title/title_manager.h"
#include "game/shell/ui/selectable_panels.h"
#include "game/shell/ui/ui_animation.h"
#include "game/sidescenes/extras/dlc_parent.h"

namespace game {
namespace {

constexpr int kSheepGoal = 100;
constexpr int kGunGoal = 30;
constexpr int kDeerfyGoal = 10;
constexpr int kBeefGoal = 4;
// This is index 1. The code relies on its place: what comes after it counts as the rest, and the
// list is filled from here on, which leaves out Other at index 0.
constexpr int kAllDone = static_cast<int>(ACHVType::I_am_Brambok);

/// These are covered in the list until they are unlocked.
constexpr std::array Secrets{ACHVType::Self_sacrifice,
                             ACHVType::_13th_Deer,
                             ACHVType::The_Trudeer_Show,
                             ACHVType::Like_a_Truck,
                             ACHVType::Town_Musicians_of_Bremen,
                             ACHVType::Big_Time_Monkey,
                             ACHVType::Kept_You_Waiting,
                             ACHVType::Rhinosaber,
                             ACHVType::_100_BEEF};

}  // namespace

REGISTER_TYPE(SteamAchievements);

void SteamAchievements::Describe(Fields<SteamAchievements>& f) {
    f.Required("AchievementsParent", &SteamAchievements::AchievementsParent);
    f.Required("AchievementsUGUIs", &SteamAchievements::AchievementsUGUIs);
    f.Required("popup", &SteamAchievements::popup);
    f.Required("popupAll", &SteamAchievements::popupAll);
    f.Required("popupImage", &SteamAchievements::popupImage);
    f.Required("popupName", &SteamAchievements::popupName);
    f.Required("Sprites", &SteamAchievements::Sprites);
    f.Field("popWaitTime", &SteamAchievements::popWaitTime);
    f.Watch("AchievementFlag", &SteamAchievements::AchievementFlag);
    f.Watch("countSheep", &SteamAchievements::countSheep);
    f.Watch("countBeef", &SteamAchievements::countBeef);
    f.Watch("countDeerfy", &SteamAchievements::countDeerfy);
    f.Watch("countGun", &SteamAchievements::countGun);
    f.Action("Unlock", &SteamAchievements::Unlock);
    f.Action("DoAchievements", &SteamAchievements::DoAchievements);
    f.Action("IsOpen", &SteamAchievements::IsOpen);
    f.Action("IsUnlocked", &SteamAchievements::IsUnlocked);
}

void SteamAchievements::Awake() {
    SceneSingleton::Awake();
    // Now, so that an unlock during another behaviour's start cannot save empty flags over the real ones.
    if (SaveDataManager::Instance()) ReloadData();
}

void SteamAchievements::Start() {
    // Another behaviour may have unlocked something in its own start, before this one ran. Its
    // pop-up is then already up and must stay.
    if (popCurrentTime > 0) return;
    popup->Owner().SetActive(false);
    popupAll->Owner().SetActive(false);
}

void SteamAchievements::Update() {
    if (popCurrentTime <= 0) return;
    // Real time, so that the pop-up also goes away while the game is paused. With a wait of 4 it
    // closes once four real seconds have been counted off.
    popCurrentTime -= Time::RealDelta();
    if (popCurrentTime > 0) return;
    popup->SetActive(false);
    popupAll->SetActive(false);
}

void SteamAchievements::OnDisable() {
    const Ref<SaveDataManager> store = SaveDataManager::Instance();
    // A duplicate must not write its own counters over those of the real instance.
    if (!store || IsDuplicate()) return;
    store->Save(SaveKeyUtility::AchievementFlag, AchievementFlag);
    // The counters are stored only here, so a run that dies in mid-scene loses what was counted
    // since the scene began.
    store->Save(SaveKeyUtility::CountSheep, countSheep);
    store->Save(SaveKeyUtility::CountBeef, countBeef);
    store->Save(SaveKeyUtility::CountDeerfy, countDeerfy);
    store->Save(SaveKeyUtility::CountGun, countGun);
}

void SteamAchievements::ReloadData() {
    const SaveDataManager& store = *SaveDataManager::Instance();
    AchievementFlag = store.Load(SaveKeyUtility::AchievementFlag, ByType<bool>());
    countSheep = store.Load(SaveKeyUtility::CountSheep, 0);
    countBeef = store.Load(SaveKeyUtility::CountBeef, 0);
    countDeerfy = store.Load(SaveKeyUtility::CountDeerfy, 0);
    countGun = store.Load(SaveKeyUtility::CountGun, 0);
}

void SteamAchievements::DeleteData() {
    const auto self = Instance();
    if (!self) return;
    // These zeros reach the store when OnDisable next saves, unless ReloadData brings the old
    // values back first.
    self->countSheep = self->countBeef = self->countDeerfy = self->countGun = 0;
    self->AchievementFlag = {};
}

void SteamAchievements::CountSheep() {
    Count(&SteamAchievements::countSheep, kSheepGoal, ACHVType::Counting_Sheep);
}

void SteamAchievements::CountGun() {
    Count(&SteamAchievements::countGun, kGunGoal, ACHVType::Deer_hunting);
}

void SteamAchievements::CountDeerfy() {
    Count(&SteamAchievements::countDeerfy, kDeerfyGoal, ACHVType::Dead_or_Deer);
}

void SteamAchievements::CountBeef() {
    Count(&SteamAchievements::countBeef, kBeefGoal, ACHVType::_100_BEEF);
}

void SteamAchievements::Count(int SteamAchievements::*counter, int goal, ACHVType achv) {
    const auto self = Instance();
    // The count goes up before it is compared: with 29 on countGun, the next call makes it 30 and
    // unlocks. Later calls still reach _Unlock, which returns at the flag, and a loaded count
    // already past the goal unlocks on the next call.
    if (self && ++(*self.*counter) >= goal) self->_Unlock(achv);
}

void SteamAchievements::Unlock(ACHVType achv) {
    if (const auto self = Instance()) self->_Unlock(achv);
}

void SteamAchievements::_Unlock(ACHVType achv) {
    const int index = static_cast<int>(achv);
    // Makes repeated unlocks harmless: no second log line and no second pop-up. An index outside
    // the array throws here, before anything has changed.
    if (AchievementFlag.at(index)) return;
    AchievementFlag[index] = true;
    // Checked after the new flag is set, so that the last missing achievement completes the set in
    // the same call. The save below then covers both flags.
    if (!AchievementFlag[kAllDone] && HasAllTheRest()) {
        AchievementFlag[kAllDone] = true;
        popupAll->SetActive(true);
    }
    SaveDataManager::Instance()->Save(SaveKeyUtility::AchievementFlag, AchievementFlag);
    // Only once the flag is saved, so that dying in between cannot bring a second line for the unlock.
    AchievementsUGUIs[index]->Save2csv("SteamACHV_" + std::to_string(index));
    DLCParent::UnlockCheck();
    // One timer serves both pop-ups. An unlock while one is showing replaces the picture and name
    // and starts the wait again.
    popCurrentTime = popWaitTime;
    popupImage->SetSprite(Sprites[index]);
    popupName->SetTerm(AchievementsUGUIs[index]->NameTerm());
    popup->SetActive(true);
}

bool SteamAchievements::HasAllTheRest() const {
    // Looks at indices 2 to 17. Other is never needed, and the flag for having them all must not
    // wait for itself.
    return std::all_of(AchievementFlag.begin() + kAllDone + 1, AchievementFlag.end(), std::identity());
}

bool SteamAchievements::IsOpen() {
    const auto self = Instance();
    return self && self->AchievementsParent->IsOpen();
}

void SteamAchievements::DoAchievements(bool open) {
    SpaceManager::DoMenu(open);
    ClosePauseMenus();
    TitleManager::ShowTitlePanel(!open);
    if (open && TitleManager::Instance()) FreeCursor();
    // Comes after the pause menus are closed, so the list has the last word on the time scale.
    open ? TimeScaleManager::ToZero() : TimeScaleManager::ToOne();
    AchievementsParent->SetActive(open);
    SetupAchievements();
}

void SteamAchievements::SetupAchievements() {
    for (int i = kAllDone; i < AchievementMaxNum; ++i) {
        // Secrets holds only the covered types, so a count above zero means that this row is one
        // of them.
        AchievementsUGUIs[i]->Activate(AchievementFlag[i],
                                       std::ranges::count(Secrets, static_cast<ACHVType>(i)) > 0);
    }
}

}  // namespace game
