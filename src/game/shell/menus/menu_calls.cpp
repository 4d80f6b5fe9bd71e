// What buttons call to open and close the menus. Each acts a frame after the press, so that the same press
// is not read again by whatever has just opened, or by the game that has just resumed.

#include "engine/content/describe.h"
#include "game/creature/d_input_manager.h"
#include "game/shell/achievements/steam_achievements.h"
#include "game/shell/menus/menu_manager.h"
#include "game/shell/settings/settings_gui_manager.h"

namespace game {

class MenuCall : public Behaviour {
public:
    static void Describe(Fields<MenuCall>& f) { f.Action("DoMenu", &MenuCall::DoMenu); }

    Routine DoMenu(bool open) {
        co_await NextFrame();
        if (MenuManager::Instance()) MenuManager::DoMenu(open);
        if (const auto manager = MenuManagerWithoutUIManager::Instance()) manager->DoMenu(open);
    }
};

class SettingCall : public Behaviour {
public:
    static void Describe(Fields<SettingCall>& f) {
        f.Action("DoSettings", &SettingCall::DoSettings);
        f.Action("ChangeSettings", &SettingCall::ChangeSettings);
        f.Action("ChangeSettings_Back", &SettingCall::ChangeSettings_Back);
    }

    Routine DoSettings(bool open) {
        const auto panel = SettingsGUIManager::Instance();
        if (!panel) co_return;
        co_await NextFrame();
        panel->DoSettings(open);
    }
    // The panel has a single page, so there is nothing to change to.
    void ChangeSettings() {}
    void ChangeSettings_Back() {}
};

class AchievementsCall : public Behaviour {
public:
    static void Describe(Fields<AchievementsCall>& f) {
        f.Action("DoAchievements", &AchievementsCall::DoAchievements);
    }

    Routine DoAchievements(bool open) {
        co_await NextFrame();
        if (const auto list = SteamAchievements::Instance()) list->DoAchievements(open);
    }
};

REGISTER_TYPE(AchievementsCall);
/// Takes the death panel's buttons to the creature, which stands in another prefab. These act at once.
class DiedPanelCall : public Behaviour {
public:
    static void Describe(Fields<DiedPanelCall>& f) {
        f.Action("Retry", &DiedPanelCall::Retry);
        f.Action("RetryArmed", &DiedPanelCall::RetryArmed);
        f.Action("GiveUp", &DiedPanelCall::GiveUp);
    }

    static void Retry() { DInputManager::Instance()->PressedRetryButton(); }
    static void RetryArmed() { DInputManager::Instance()->PressedRetryButton_WithW(); }
    static void GiveUp() { DInputManager::Instance()->PressedTitleButton(); }
};

REGISTER_TYPE(DiedPanelCall);
REGISTER_TYPE(MenuCall);
REGISTER_TYPE(SettingCall);

}  // namespace game
