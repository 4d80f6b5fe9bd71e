/*
 * Keeps one tab chosen and shows its panel. A click and a stick step take the same path: Change
 * moves the index and sends the tab a click, and the click's binding to Selected recolours the
 * tabs and switches the panels.
 */
#include "game/shell/menus/menu_bar.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/ui/events.h"
#include "game/shell/input/stick_input_manager.h"

namespace game {

REGISTER_TYPE(MenuBar);

void MenuBar::Describe(Fields<MenuBar>& f) {
    f.Field("color_Normal", &MenuBar::color_Normal);
    f.Field("color_Selected", &MenuBar::color_Selected);
    f.Required("Buttons", &MenuBar::Buttons);
    f.Required("ButtonsChildren", &MenuBar::ButtonsChildren);
    f.Required("Panels", &MenuBar::Panels);
    f.Watch("currentIndex", &MenuBar::currentIndex);
    f.Action("Selected", &MenuBar::Selected);
}

void MenuBar::Selected(Ref<UIImage> image) {
    const auto tab = std::ranges::find(Buttons, image);
    if (tab == Buttons.end()) return;
    currentIndex = static_cast<int>(tab - Buttons.begin());
    // The three lists run in parallel, and at() throws if a tab lacks its child or panel.
    for (int i = 0; i < std::ssize(Buttons); ++i) {
        const bool chosen = i == currentIndex;
        Buttons[i]->SetColor(chosen ? color_Selected : color_Normal);
        ButtonsChildren.at(i)->SetColor(chosen ? color_Normal : color_Selected);
        Panels.at(i)->SetActive(chosen);
    }
}

void MenuBar::Change(bool next) {
    const int count = static_cast<int>(Buttons.size());
    // Adding count - 1 steps back without going negative: with 4 tabs, 0 gives 3 % 4 = 3.
    currentIndex = (currentIndex + (next ? 1 : count - 1)) % count;
    UIEvents::Send(Buttons[currentIndex]->Owner(), PointerAction::Click);
}

void MenuBar::UpdateMe() {
    if (StickInputManager::IsPressed_LeftStick_Right()) Change(true);
    if (StickInputManager::IsPressed_LeftStick_Left()) Change(false);
}

}  // namespace game
