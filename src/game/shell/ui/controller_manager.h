#pragma once

#include <map>

#include "engine/ui/widgets/dropdown.h"
#include "game/shell/singletons/scene_singleton.h"

namespace game {

NAMED_ENUM(CTRLType, KEYBOARD, XBOX, PS4, Switch);

/// Button hints in one set for each family of controller, of which the current one shows.
class ControllerTypeUGUI : public Behaviour {
public:
    static void Describe(Fields<ControllerTypeUGUI>& f);
    void ChangeCTRL(CTRLType ctrl);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    std::vector<Ref<Object>> UGUIs;  // by CTRLType
};

/// Lets the dropdown on its object choose the family.
class ControllerDropDown : public Behaviour {
public:
    static void Describe(Fields<ControllerDropDown>& f);
    void Change(int index);
    void ChangeCTRL(CTRLType ctrl) { StartRoutine(WaitChangeCTRL(ctrl)); }

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine WaitChangeCTRL(CTRLType ctrl);

    std::map<CTRLType, Ref<UIText>> CTRLTexts;
};

/// Holds the family whose hints are shown. It is not saved.
class ControllerManager : public SceneSingleton<ControllerManager> {
public:
    static void Describe(Fields<ControllerManager>& f);

    void ChangeCTRL(CTRLType ctrl);
    /// Within the last tenth of a second.
    bool IsMovedMouse() const;
    /// When a pad has come or gone, takes the family of the first known one.
    void Update_CheckGamePad();

    CTRLType CurrentCTRL = CTRLType::KEYBOARD;
    std::vector<Ref<ControllerTypeUGUI>> ControllerTypeUGUIs;
    std::vector<Ref<ControllerDropDown>> ControllerDropDowns;

private:
    void Update() override;

    bool followsPads = false;
    int lastDeviceCount = 0;
    float lastMouseMovedTime = -1;  // real seconds
    Vec2 lastMousePosition;
};

}  // namespace game
