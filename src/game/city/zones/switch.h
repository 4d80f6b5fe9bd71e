#pragma once

#include "game/game.h"
#include "kits/tween/tween.h"

namespace game {

NAMED_ENUM(SwitchKeyType, Other, Deer, Cow, Rhino, Dog);

/// Marks the collider beside it as one that presses switches of its kind.
class SwitchKey : public Behaviour {
public:
    static void Describe(Fields<SwitchKey>& f);

    SwitchKeyType KeyType = SwitchKeyType::Other;

private:
    void Awake() override { Owner().SetLayer(LayerNamed("DeerHitCollider")); }
};

/// A pressure plate with a trigger. Fires `pressedEvent` half a second after it is fully down.
class Switch : public Behaviour {
public:
    static void Describe(Fields<Switch>& f);

    // Both are false while it moves.
    bool IsPressed() const { return IsAt(Z_Pressd); }
    bool IsNotPressed() const { return IsAt(Z_Normal); }
    void Press(bool down);
    /// Puts it down at once, without sound or event.
    void AlreadyPressed();

    bool IsEnabled = true;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool IsAt(float height) const;
    bool Accepts(const Collider& other) const;
    void MoveTo(float height);
    void OnDown();

    float Z_Normal = 0, Z_Pressd = 0;              // local heights
    float duration = 1;                            // seconds of travel
    SwitchKeyType keyType = SwitchKeyType::Other;  // `Other` takes anything
    Event<> pressedEvent;
    bool IsOnceOK = false;  // it stays down

    bool isPressing = false, isReturning = false;
    TweenHandle travel;
};

}  // namespace game
