#pragma once

#include "game/shell/helpers/free_cursor.h"
#include "game/shell/input/input_utility.h"
#include "game/shell/input/stick_input_manager.h"
#include "game/shell/menus/menu_manager.h"

namespace game {

/// How both mini-games open: a few pages of description, and then a choice of mode.
template <class T>
class MiniGameFlow : public SceneSingleton<T> {
public:
    /// Turning back from the first page shows the last; turning on from the last closes the description.
    void DiscriptionChange(bool next) {
        const int count = static_cast<int>(DiscriptionObjList.size());
        const bool finished = next && currentDiscriptionIndex == count - 1;
        currentDiscriptionIndex = (currentDiscriptionIndex + (next ? 1 : count - 1)) % count;
        finished ? CloseDiscription() : ShowCurrentPage();
    }
    virtual void CloseDiscription() = 0;

protected:
    static void DescribePages(Fields<T>& f) {
        f.Required("DiscrptionObject", &T::DiscrptionObject);
        f.Required("DiscriptionObjList", &T::DiscriptionObjList);
        f.Watch("currentDiscriptionIndex", &T::currentDiscriptionIndex);
    }

    void OpenDiscription() {
        FreeCursor();
        DiscrptionObject->SetActive(true);
        ShowCurrentPage();
    }
    void TurnPagesByInput() {
        if (InputUtility::GetButtonDown_OK(true) || StickInputManager::IsPressed_LeftStick_Right()) {
            DiscriptionChange(true);
        } else if (StickInputManager::IsPressed_LeftStick_Left()) {
            DiscriptionChange(false);
        }
    }
    static void SetMenuOpen(bool open) { MenuManagerWithoutUIManager::Instance()->DoMenu(open); }
    /// While the pause menu is open, "Menu" closes it, as in every other scene. Gives whether it was open.
    static bool ServeOpenMenu() {
        if (!MenuManagerWithoutUIManager::IsOpen()) return false;
        if (InputUtility::GetButtonDown("Menu")) SetMenuOpen(false);
        return true;
    }

    Ref<Object> DiscrptionObject;
    std::vector<Ref<Object>> DiscriptionObjList;
    int currentDiscriptionIndex = 0;

private:
    void ShowCurrentPage() {
        const Ref<Object> current = DiscriptionObjList.at(currentDiscriptionIndex);
        for (const Ref<Object>& page : DiscriptionObjList) page->SetActive(page == current);
    }
};

}  // namespace game
