/*
 * Holds the settings record in use and carries its values to the language, sound, camera and
 * screen. The static methods get it from DSettings, which loads it on first use and gives null
 * without a manager. Start applies it once; later the rows change it in place, ApplySettings
 * passes it on and Save stores it. Applying is not purely reading, since SetResolution writes the
 * corrected index back to the record.
 */
#include "game/shell/settings/settings_manager.h"

#include <fmt/ranges.h>

#include "engine/audio/audio_listener.h"
#include "engine/content/describe.h"
#include "engine/graphics/projector.h"
#include "engine/platform/screen.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/camera/camera_rig_changer.h"
#include "game/creature/camera/camera_shake.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/data/constants.h"
#include "game/shell/language/language_utility.h"
#include "game/shell/save/save_data_manager.h"
#include "kits/fracture/fracturer.h"

namespace game {
namespace {

constexpr int kHighFrameRate = 60;
constexpr int kLowFrameRate = 30;
constexpr int kTargetFragmentCount = 2;  // pieces of a small thing, so that phones keep up

// Corrections are made to the loaded copy only; the stored one keeps its old values until the next
// Save.
Settings LoadRecord() {
    Settings loaded = SaveDataManager::Instance()->Load(SaveKeyUtility::SettingsKey, Settings());
    const std::vector<std::string> outside = loaded.KeepInRange();
    if (!outside.empty())
        LogWarning("the saved settings hold {} out of range, and the nearest that the panel offers is used",
                   fmt::join(outside, ", "));
    return loaded;
}

// Maps an index outside the list to 0. That covers the default of -1 and makes NextResolution go
// round: after 3 comes 4, which turns into 0.
int ScaleIndex(int index) {
    return index >= 0 && index < std::ssize(SettingsManager::ResolitionScaleList) ? index : 0;
}

void ApplyVolumes(const Settings& settings) {
    AudioListener::SetVolume(settings.Volume);
    SoundManager::VolumeChange(ConstantScriptable::Sound_BGM, settings.Volume_BGM);
    SoundManager::VolumeChange(ConstantScriptable::Sound_SE, settings.Volume_SE);
    // Timeline effects have no setting of their own and follow the SE volume.
    SoundManager::VolumeChange(ConstantScriptable::Sound_SE_Timeline, settings.Volume_SE);
}

Ref<SettingsManager> ManagerOrComplain() {
    const Ref<SettingsManager> manager = SettingsManager::Instance();
    if (!manager) Log("SettingsManagerない");
    return manager;
}

void ApplyToCreature(const Settings& settings, BrambokManager& creature) {
    creature.CameraShakeScript->cameraDistance = settings.CameraDistance;
    CameraRigChanger::EnableCameraRigBrain();
    Log("BrambokManager");
    // The projector is on only while the low-load mode is off.
    creature.ProjectorScript->SetEnabled(!settings.LowLoadMode);
}

}  // namespace

REGISTER_TYPE(SettingsManager);

void Settings::Init() {
    // Marks the record as set up, so that once it is saved a later load does not choose the
    // language again.
    Inithialized = true;
    Language = LanguageUtility::kSimplifiedChinese;
    Log("初期Language : {}", Language);
}

void SettingsManager::Describe(Fields<SettingsManager>& f) {
    f.Required("source", &SettingsManager::source);
    f.Watch("DSettings", [](SettingsManager&) { return ToStored(*DSettings()); });
    f.Action("ApplySettings", &SettingsManager::ApplySettings);
    f.Action("UpdateTranslation", &SettingsManager::UpdateTranslation);
}

void SettingsManager::Start() {
    UpdateTranslation();
    ApplySettings();
}

void SettingsManager::UpdateTranslation() {
    source->ImportFromSpreadsheet(false);
}

// The pointer leads into the manager's own optional, so a write through it changes the record in
// use. It must not be kept beyond the life of the manager.
Settings* SettingsManager::DSettings() {
    const Ref<SettingsManager> manager = ManagerOrComplain();
    if (!manager) return nullptr;
    std::optional<Settings>& held = manager->dSettings;
    if (!held) {
        held = LoadRecord();
        // A record without the mark counts as a first run and gets its starting choices from Init.
        held->Inithialized ? Log("データがあった") : held->Init();
        Log("Load Settings");
    }
    return &*held;
}

void SettingsManager::SetDSettings(const Settings& settings) {
    const Ref<SettingsManager> manager = ManagerOrComplain();
    if (!manager) return;
    // Has to come before Save, which fetches the record through DSettings again.
    manager->dSettings = settings;
    Save();
}

void SettingsManager::Save() {
    Log("Save Settings");
    if (const Settings* settings = DSettings())
        SaveDataManager::Instance()->Save(SaveKeyUtility::SettingsKey, *settings);
}

void SettingsManager::Reset() {
    Settings* settings = DSettings();
    if (!settings) return;
    // A copy, because settings points at the very record that the next line overwrites. That
    // assignment replaces the value in place, so the pointer still leads to the live record
    // afterwards.
    const Settings before = *settings;
    SetDSettings({});
    settings->Language = before.Language;
    settings->LowLoadMode = before.LowLoadMode;
    ApplySettings();
}

void SettingsManager::ReloadSettings() {
    const Ref<SettingsManager> manager = Instance();
    if (!manager) return;
    // Reads the stored record even when one is already held, which DSettings would not do. Changes
    // that have not been saved are lost.
    manager->dSettings = LoadRecord();
    if (!manager->dSettings->Inithialized) manager->dSettings->Init();
    ApplySettings();
}

void SettingsManager::ApplySettings() {
    const Settings* settings = DSettings();
    if (!settings) return;
    LanguageUtility::SetLanguage(settings->Language);
    ApplyVolumes(*settings);
    if (const auto creature = BrambokManager::Instance()) ApplyToCreature(*settings, *creature);
    Service<FractureSettings>().targetFragmentCount = kTargetFragmentCount;
    ScreenResolutionSet();
    Service<Screen>().targetFrameRate = settings->HighFPS ? kHighFrameRate : kLowFrameRate;
}

void SettingsManager::ScreenResolutionSet() {
    const Settings* settings = DSettings();
    if (!settings) return;
    Log("Refresh resolution {}", settings->ResoIndex);
    SetResolution(settings->ResoIndex);
}

void SettingsManager::SetResolution(int index) {
    index = ScaleIndex(index);
    // The record gets the corrected index, not the given one, so NextResolution counts on from a
    // valid place. Without a manager the screen is still set.
    if (Settings* settings = DSettings()) settings->ResoIndex = index;
    Screen& screen = Service<Screen>();
    screen.renderScale = ResolitionScaleList[index];
    screen.verticalSync = true;
    // The place in the list doubles as the quality level: index 2 gives a scale of 0.5 and level
    // 2. Inserting a scale therefore shifts the level of those behind it.
    screen.qualityLevel = index;
    Log("QualityLevel = {0}, DEVICE DPI = {1}, Current DPI = {2}, RESOLUTION = {3}, {4}", index, screen.dpi,
        screen.renderScale, screen.displaySize.x, screen.displaySize.y);
}

void SettingsManager::NextResolution() {
    if (const Settings* settings = DSettings()) SetResolution(settings->ResoIndex + 1);
}

std::string SettingsManager::GetCurrentResolutionPer() {
    const Settings* settings = DSettings();
    // Goes through ScaleIndex because the record may still hold -1, which then reads as 100%.
    const float scale = ResolitionScaleList[ScaleIndex(settings ? settings->ResoIndex : 0)];
    // Index 1 gives 0.75 * 100 = 75. The cast cuts off any fraction, which loses nothing with the
    // four scales in the list.
    return fmt::format("{}%", static_cast<int>(scale * 100));
}

}  // namespace game
