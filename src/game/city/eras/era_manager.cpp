/*
 * Holds the era of the scene and carries out the journey to another one. A journey opens a
 * wormhole, freezes the game, its input and its HUD, and loads the next scene after a wait in real
 * time. The static getters and setters work without an instance too: reads give the present and no
 * travel, and writes are ignored.
 */
#include "game/city/eras/era_manager.h"

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "game/city/zone_type.h"
#include "game/creature/camera/camera_rig_changer.h"
#include "game/creature/d_input_manager.h"
#include "game/shell/audio/bgm_manager.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/menus/ui_manager.h"
#include "game/shell/save/save_data_manager.h"
#include "game/shell/save/save_keys.h"
#include "game/shell/scenes/scene_changer.h"
#include "game/shell/scenes/scene_name.h"
#include "game/shell/scenes/time_scale_manager.h"

namespace game {

REGISTER_TYPE(EraManager);

void EraManager::Describe(Fields<EraManager>& f) {
    f.Field("_CurrentEra", &EraManager::_CurrentEra);
    f.Field("animator", &EraManager::animator);
    f.Field("wormhole", &EraManager::wormhole);
    f.Field("wormhole2", &EraManager::wormhole2);
    f.Field("_IsTravering", &EraManager::_IsTravering);
}

EraType EraManager::CurrentEra() {
    const auto self = Instance();
    return self ? self->_CurrentEra : EraType::Normal;
}

void EraManager::SetCurrentEra(EraType era) {
    if (const auto self = Instance()) self->_CurrentEra = era;
}

bool EraManager::IsTravering() {
    const auto self = Instance();
    return self && self->_IsTravering;
}

void EraManager::SetIsTravering(bool isTravering) {
    if (const auto self = Instance()) self->_IsTravering = isTravering;
}

void EraManager::OpenWormhole(Object& effect) {
    SoundManager::PlaySound(Sfx::TimeWarp);
    BGMManager::PlayBGM_WARP();
    CameraRigChanger::EnableCameraRigBrainOnTimeline();
    effect.SetActive(true);
}

void EraManager::GoTo() {
    OpenWormhole(*wormhole);
    if (_CurrentEra == EraType::Normal) return GoTo(SceneName::CityFuture);
    if (_CurrentEra != EraType::Future) return;
    // Only the way back stores a zone; the journey to the future leaves the saved one as it was
    // here.
    SaveDataManager::Instance()->Save(SaveKeyUtility::CurrentZoneType, ZoneType::TimeTravel);
    GoTo(SceneName::City);
}

void EraManager::GoToBossDeer() {
    OpenWormhole(*wormhole2);
    GoTo(SceneName::CityFutureBossDeer);
}

void EraManager::GoTo(const std::string& sceneName) {
    SaveKeyUtility::ResetEquip();
    TimeScaleManager::ToZero();
    SaveDataManager::Instance()->Save(SaveKeyUtility::TimeTraveled, true);
    // Time scale zero does not stop an animator that runs on real time, so its own speed is set to
    // zero.
    if (animator) animator->speed = 0;
    if (const Ref<DInputManager> input = DInputManager::Instance()) input->IsEnableInput = false;
    UIManager::CanvasEnabled(false);
    _IsTravering = true;
    StartRoutine(LoadAsyncScene(sceneName));
}

// The name is taken by value because the routine goes on after GoTo has returned, when a reference
// might no longer be valid.
Routine EraManager::LoadAsyncScene(std::string sceneName) {
    constexpr float kJourney = 7;
    // Game time stands still by now, so a wait measured in it would never end.
    co_await WaitRealSeconds(kJourney);
    SceneChanger::Load(sceneName);
}

}  // namespace game
