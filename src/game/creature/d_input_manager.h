#pragma once

#include "game/shell/singletons/scene_singleton.h"
#include "kits/tween/tween.h"

namespace game {

class BrambokManager;

/// Reads the player's input once a frame and hands each press to exactly one receiver, through a fixed
/// chain of checks. It also owns the pad's rumble.
class DInputManager : public SceneSingleton<DInputManager> {
public:
    static void Describe(Fields<DInputManager>& f);

    // Nothing happens while the player has switched vibration off.
    /// For `time` seconds of real time. A later request replaces an earlier one.
    static void Vibrate(float leftIntensity, float rightIntensity, float time);
    static void Vibrate(float leftIntensity, float rightIntensity);

    /// Ignores input briefly, so that the press that opens or closes a panel does nothing else.
    static void InputStopMoment();

    // The death screen's buttons.
    void PressedRetryButton();
    /// Keeps the equipment, for a video.
    void PressedRetryButton_WithW();
    void PressedTitleButton();

    bool IsEnableInput = true;

private:
    void Start() override;
    void Update() override { UpdateInput(); }

    void UpdateInput();
    Routine InputStopOneFrame();

    // Those that answer say whether the chain stops with them.
    static void Check_Cursor();
    static bool Check_Reward();
    static bool Check_Dead();
    void Check_GameFinished() const;
    void Check_AttackFinish();
    void Check_HumanFinish();
    static bool Check_Timeline();
    static bool Check_Achievements();
    static bool Check_Settings();
    bool Check_Menu() const;
    static bool Check_EnemyEditor();
    bool Check_SkinFinish();
    bool Check_BRAMBOK();
    static void Check_Zone();
    void Check_Ride();
    void Check_Dragon();
    void Check_Human();

    bool IsGameFinished = false;

    Ref<BrambokManager> d;
    bool isEnableMenu = false;
    bool isAttacking = false;
    TweenHandle rumbleStop;
};

}  // namespace game
