/*
 * Ties the settings that have a slider to their fields and limits, and pulls a loaded record back
 * inside those limits. Number is the shared lookup: the rows read and write through it, and
 * KeepInRange corrects through it.
 */
#include "game/shell/settings/settings.h"

#include "game/shell/language/language_utility.h"
#include "game/shell/settings/settings_manager.h"

namespace game {
namespace {

// KeepInRange dereferences what Number gives for each entry, so only types that Number knows may
// stand here.
constexpr SettingType kSliders[] = {SettingType::CameraSpeed, SettingType::CameraDistance,
                                    SettingType::Volume, SettingType::Volume_BGM, SettingType::Volume_SE};

}  // namespace

float* Settings::Number(SettingType type) {
    switch (type) {
        case SettingType::CameraSpeed: return &CameraSpeed;
        case SettingType::CameraDistance: return &CameraDistance;
        case SettingType::Volume: return &Volume;
        case SettingType::Volume_BGM: return &Volume_BGM;
        case SettingType::Volume_SE: return &Volume_SE;
        default: return nullptr;
    }
}

std::pair<float, float> Settings::RangeOf(SettingType slider) {
    switch (slider) {
        case SettingType::CameraSpeed: return {1, 10};
        case SettingType::CameraDistance: return {-2.5f, 5};
        default: return {0, 1};  // the volumes
    }
}

std::vector<std::string> Settings::KeepInRange() {
    std::vector<std::string> outside;
    for (const SettingType slider : kSliders) {
        const auto [lowest, highest] = RangeOf(slider);
        float& number = *Number(slider);
        if (number >= lowest && number <= highest) continue;
        // A CameraSpeed of 12 becomes 10 and one of 0 becomes 1; the name is then reported to the
        // caller.
        number = std::clamp(number, lowest, highest);
        outside.emplace_back(EnumName(slider));
    }
    if (!LanguageUtility::IsListed(Language)) {
        Language = LanguageUtility::kSimplifiedChinese;
        outside.emplace_back("Language");
    }
    // The default, -1, stands for the first scale as well.
    if (ResoIndex < -1 || ResoIndex >= std::ssize(SettingsManager::ResolitionScaleList)) {
        // Four scales make 3 the highest index, so 4 or -2 ends up here and falls back to the
        // first scale.
        ResoIndex = 0;
        outside.emplace_back("ResoIndex");
    }
    return outside;
}

}  // namespace game
