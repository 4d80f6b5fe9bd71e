/*
 * Opens and closes the two kinds of pause menu, both through ShowPaused, which ties the menu's
 * visibility to the time scale. MenuManager finds its menu in UIManager, and first closes the
 * enemy editor's panel and tells SpaceManager; MenuManagerWithoutUIManager uses its own
 * MenuParent.
 */
#include "game/shell/menus/menu_manager.h"

#include "engine/content/describe.h"
#include "game/city/space/space_manager.h"
#include "game/combat/enemies/spawning/enemy_editor_manager.h"
#include "game/shell/menus/ui_manager.h"
#include "game/shell/scenes/time_scale_manager.h"

namespace game {
namespace {

void ShowPaused(SelectableButtonParent& menu, bool open) {
    // Opening an open menu would list its buttons twice, and leave one copy behind on closing.
    if (open && menu.IsOpen()) menu.ClearButtons();
    menu.SetActive(open);
    // Closing a menu that was not open still runs ToOne.
    open ? TimeScaleManager::ToZero() : TimeScaleManager::ToOne();
}

}  // namespace

REGISTER_TYPE(MenuManager);
REGISTER_TYPE(MenuManagerWithoutUIManager);

void MenuManager::Describe(Fields<MenuManager>& f) {
    f.Watch("IsOpen", [](MenuManager&) { return IsOpen(); });
}

bool MenuManager::IsOpen() {
    // With a MenuManager in the scene a UIManager must be there too, since it is not tested.
    return Instance() && UIManager::Instance()->MenuParent->IsOpen();
}

void MenuManager::DoMenu(bool open) {
    if (open && EnemyEditorManager::IsOpen()) EnemyEditorManager::Instance()->PanelClose();
    SpaceManager::DoMenu(open);
    ShowPaused(*UIManager::Instance()->MenuParent, open);
}

void MenuManagerWithoutUIManager::Describe(Fields<MenuManagerWithoutUIManager>& f) {
    f.Required("MenuParent", &MenuManagerWithoutUIManager::MenuParent);
}

bool MenuManagerWithoutUIManager::IsOpen() {
    const auto manager = Instance();
    return manager && manager->MenuParent->IsOpen();
}

void MenuManagerWithoutUIManager::DoMenu(bool open) {
    ShowPaused(*MenuParent, open);
}

void ClosePauseMenus() {
    // Goes round ShowPaused, so that ToOne does not run.
    if (const auto ui = UIManager::Instance()) ui->MenuParent->Close();
    if (const auto manager = MenuManagerWithoutUIManager::Instance()) manager->MenuParent->Close();
}

}  // namespace game
