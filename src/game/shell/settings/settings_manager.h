#pragma once

#include <array>
#include <optional>

#include "game/shell/settings/settings.h"
#include "game/shell/singletons/scene_singleton.h"

namespace engine {
class LanguageSource;
}

namespace game {

/// Loads, saves and applies the settings. The boot container carries it.
class SettingsManager : public SerializedSceneSingleton<SettingsManager> {
public:
    static void Describe(Fields<SettingsManager>& f);

    static constexpr std::array ResolitionScaleList{1.0f, 0.75f, 0.5f, 0.25f};

    /// The record in use, loaded when it is first asked for. Null without a manager.
    static Settings* DSettings();
    /// Replaces the record and saves it.
    static void SetDSettings(const Settings& settings);
    static void Save();
    /// Back to the defaults, but for the language and the low-load mode.
    static void Reset();
    static void ReloadSettings();
    static void ApplySettings();

    static void ScreenResolutionSet();
    static void SetResolution(int index);
    static void NextResolution();
    /// Such as "75%".
    static std::string GetCurrentResolutionPer();

    void UpdateTranslation();

private:
    void Start() override;

    std::optional<Settings> dSettings;
    Asset<LanguageSource> source;
};

}  // namespace game
