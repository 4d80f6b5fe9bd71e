#pragma once

#include "game/game.h"
#include "kits/tween/tween.h"

namespace game {

/// Slides its object in from a hidden position, and out again, on real time.
class UISlide : public Behaviour {
public:
    static void Describe(Fields<UISlide>& f);

    bool IsActive() const { return Owner().ActiveSelf(); }
    void Change();
    void SetActive(bool active);

protected:
    virtual void Activate() = 0;
    virtual void Disactivate() = 0;
    void SlideIn(bool fromWhereItIs = false);
    /// Deactivates the object at the end.
    TweenHandle SlideOut();
    TweenHandle Timed(const TweenHandle& tween) const { return tween.SetEase(ease).RealTime(); }

    float duration = 0.3f;
    Vec3 originalLocalPosition;
    TweenHandle slide;

private:
    void Setup();

    Vec3 move;  // from home to the hidden position
    Ease ease = Ease::InOutBack;
    Vec3 moveLocalPosition;
    bool setupDone = false;
};

/// An element of the game's screen. While the game is paused it comes and goes at once.
class UIAnimation : public UISlide {
public:
    static void Describe(Fields<UIAnimation>& f);

private:
    void Activate() override;
    void Disactivate() override;
    bool IsInstant() const { return duration == 0 || Time::Scale() == 0; }
    void Rescale(Vec3 from, Vec3 to);

    bool scaleChange = false;
    Vec3 scale;  // when hidden
    TweenHandle closing;
    TweenHandle scaling;
};

/// Always plays its whole slide, paused or not.
class UIAnimationPopup : public UISlide {
    void Activate() override { SlideIn(); }
    void Disactivate() override { SlideOut(); }
};

}  // namespace game
