#pragma once

#include <array>

#include "game/shell/achievements/achv_type.h"
#include "game/shell/singletons/scene_singleton.h"
#include "kits/localization/localize.h"

namespace engine {
struct Sprite;
class UIImage;
}  // namespace engine

namespace game {

class AchievementsUGUI;
class SelectableButtonParent;
class UIAnimationPopup;

/// Keeps the achievements and their counters, and shows their pop-up and their list. Each scene that has
/// any carries "prefabs/shell/achievements"; without it the static operations do nothing.
class SteamAchievements : public SceneSingleton<SteamAchievements> {
public:
    static constexpr int AchievementMaxNum = 18;
    template <class T>
    using ByType = std::array<T, AchievementMaxNum>;

    static void Describe(Fields<SteamAchievements>& f);

    static void Unlock(ACHVType achv);
    static void CountSheep();
    static void CountGun();
    static void CountDeerfy();
    static void CountBeef();
    /// Forgets everything in memory, and saves nothing.
    static void DeleteData();
    static bool IsOpen();

    /// Opens the list and pauses the game, or the reverse.
    void DoAchievements(bool open);
    void ReloadData();
    bool IsUnlocked(ACHVType achv) const { return AchievementFlag.at(static_cast<size_t>(achv)); }
    bool IsPopupEnabled(int /*index*/) const { return true; }

    ByType<bool> AchievementFlag{};

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    static void Count(int SteamAchievements::*counter, int goal, ACHVType achv);
    void _Unlock(ACHVType achv);
    bool HasAllTheRest() const;
    void SetupAchievements();

    // Saved when the scene ends; the flags are saved at each unlock too.
    int countSheep = 0;
    int countBeef = 0;
    int countDeerfy = 0;
    int countGun = 0;

    Ref<SelectableButtonParent> AchievementsParent;
    ByType<Ref<AchievementsUGUI>> AchievementsUGUIs;
    Ref<UIAnimationPopup> popup;
    Ref<UIAnimationPopup> popupAll;
    Ref<UIImage> popupImage;
    Ref<engine::Localize> popupName;  // says which achievement, in the language of the moment
    ByType<Asset<Sprite>> Sprites;
    float popWaitTime = 4;  // real seconds
    float popCurrentTime = 0;
};

// This edition talks to no online service.
struct SteamManager {
    static constexpr bool Initialized = false;
};
class TrophyPS4 {};

}  // namespace game
