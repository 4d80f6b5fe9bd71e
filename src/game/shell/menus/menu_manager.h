#pragma once

#include "game/shell/ui/selectable_panels.h"

namespace game {

/// Opens the UI manager's pause menu, and pauses the game while it is open.
class MenuManager : public SceneSingleton<MenuManager> {
public:
    static void Describe(Fields<MenuManager>& f);

    static bool IsOpen();
    static void DoMenu() { DoMenu(!IsOpen()); }
    static void DoMenu(bool open);
};

/// The same for a scene without the game's UI, which has a menu of its own.
class MenuManagerWithoutUIManager : public SerializedSceneSingleton<MenuManagerWithoutUIManager> {
public:
    static void Describe(Fields<MenuManagerWithoutUIManager>& f);

    static bool IsOpen();
    void DoMenu(bool open);

    Ref<SelectableButtonParent> MenuParent;
};

/// Closes whichever pause menus the scene has, for a panel to take their place. The game stays paused.
void ClosePauseMenus();

}  // namespace game
