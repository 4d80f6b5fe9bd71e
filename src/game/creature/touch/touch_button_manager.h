#pragma once

#include <array>

#include "game/shell/singletons/scene_singleton.h"

namespace engine {
struct Sprite;
class TouchButton;
class TouchOverlay;
class TouchStick;
class TouchToggle;
}  // namespace engine

namespace game {

/// The uses of the one context action button.
struct TouchAction {
    enum : int { Ride, Gun, Go, Bread, Treasure, Key, Count };
};

/// Decides which touch buttons show in each situation, and with which pictures. For each button the last
/// call wins.
class TouchButtonManager : public SerializedSceneSingleton<TouchButtonManager> {
public:
    static void Describe(Fields<TouchButtonManager>& f);

    /// Shows or hides the whole layout, and leaves each button's own flag alone.
    void AllButtonSetActive(bool isEnabled);
    void ButtonCivilActive(bool isEnabled);
    /// Shows it only in `Normal` and `Ragdoll`.
    void ButtonSetActive_Neck(bool isEnabled);
    void ButtonSetActive_Neck_Bread(bool isEnabled);
    void ButtonSetActive_Dragon(bool isEnabled);
    void ButtonSetActive_Car_Fly(bool isEnabled);
    void ButtonSetActive_Vehicle(bool isEnabled);
    void ButtonSetActiove_Ragdoll(bool isEnabled);
    /// Swaps the dash button for the grab button, or back.
    void ButtonSetActive_Grab(bool isEnabled);
    void ButtonDashChengeRobo(bool isRobo);
    void Fly(bool isFlying);

    /// `index` is a `TouchAction`. The button shows while any use is set, as the one that was set last.
    void ButtonSetActive_Action(bool isEnabled, int index);
    bool actionActiveCheck() const;

    // These switch toggles off.
    void FinishDash();
    void FinishAttack();
    void FinishNeck();
    void FinishAll();

private:
    void Start() override;
    void Update() override;
    void ShowAction(int index);

    Ref<TouchOverlay> overlay;
    Ref<TouchStick> Stick;
    Ref<TouchButton> Button_Jump, Button_Jump_Ragdoll, Button_Action, Button_ActionIcon, Button_Neck_Bread;
    Ref<TouchButton> Button_Right, Button_Up, Button_Left;
    Ref<TouchButton> Button_Fly, Button_GoUp, Button_GoDown;
    Ref<TouchToggle> Button_Dash, Button_Attack, Button_Neck, Button_Grab;

    // Idle, then pressed.
    Asset<Sprite> sprite_Ride_1, sprite_Ride_2;
    Asset<Sprite> sprite_Gun_1, sprite_Gun_2;
    Asset<Sprite> sprite_Go_1, sprite_Go_2;
    Asset<Sprite> sprite_Bread_1, sprite_Bread_2;
    Asset<Sprite> sprite_Treasure_1, sprite_Treasure_2;
    Asset<Sprite> sprite_Key_1, sprite_Key_2;
    Asset<Sprite> sprite_Dash_1, sprite_Dash_2;
    Asset<Sprite> sprite_Dash_Robo_1, sprite_Dash_Robo_2;
    Asset<Sprite> sprite_Fly_1, sprite_Fly_2;
    Asset<Sprite> sprite_Attack_1, sprite_Attack_2;
    Asset<Sprite> sprite_Fire_1, sprite_Fire_2;

    std::array<bool, TouchAction::Count> actionActive{};
    int currentActionIndex = TouchAction::Ride;
};

}  // namespace game
