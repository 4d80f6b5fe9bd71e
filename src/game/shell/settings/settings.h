#pragma once

#include "game/game.h"

namespace game {

/// The rows of the settings panel.
NAMED_ENUM(SettingType, CameraSpeed, CameraInverse_X, CameraInverse_Y, Volume, Volume_BGM, Language,
           Vibration, Volume_SE, UpdateTranslation, Debug, ResolutionIndex, FullScreen, CameraDistance,
           WaterReflection, LowLoadMode, HighFPS, JoystickFollow);

/// The player's settings, saved whole under one key.
struct Settings {
    static void SavedFields(auto& f) {
        f.Field("Inithialized", &Settings::Inithialized);
        f.Field("CameraSpeed", &Settings::CameraSpeed);
        f.Field("CameraInverse_X", &Settings::CameraInverse_X);
        f.Field("CameraInverse_Y", &Settings::CameraInverse_Y);
        f.Field("Volume", &Settings::Volume);
        f.Field("Volume_BGM", &Settings::Volume_BGM);
        f.Field("Volume_SE", &Settings::Volume_SE);
        f.Field("Language", &Settings::Language);
        f.Field("Vibration", &Settings::Vibration);
        f.Field("ResoIndex", &Settings::ResoIndex);
        f.Field("FullScreen", &Settings::FullScreen);
        f.Field("CameraDistance", &Settings::CameraDistance);
        f.Field("WaterReflection", &Settings::WaterReflection);
        f.Field("LowLoadMode", &Settings::LowLoadMode);
        f.Field("HighFPS", &Settings::HighFPS);
        f.Field("JoyStickFollow", &Settings::JoyStickFollow);
    }

    /// The first run's choices. This edition starts in Simplified Chinese, whatever the system speaks.
    void Init();

    /// The number that a slider of the panel sets, or null.
    float* Number(SettingType type);
    /// The lowest and the highest that the slider offers.
    static std::pair<float, float> RangeOf(SettingType slider);
    /// Holds every field to what its row of the panel offers, as a saved record may hold anything. Gives
    /// the names of those that were out of range.
    std::vector<std::string> KeepInRange();

    bool Inithialized = false;
    float CameraSpeed = 5;
    bool CameraInverse_X = false;
    bool CameraInverse_Y = false;
    float Volume = 1;  // the three volumes run from 0 to 1
    float Volume_BGM = 1;
    float Volume_SE = 0.8f;
    int Language = 0;  // into LanguageUtility::LanguageList
    bool Vibration = true;
    int ResoIndex = -1;  // into SettingsManager::ResolitionScaleList; any other number stands for 0
    bool FullScreen = true;
    float CameraDistance = 0;
    bool WaterReflection = true;
    bool LowLoadMode = false;
    bool HighFPS = false;
    bool JoyStickFollow = false;
};

}  // namespace game
