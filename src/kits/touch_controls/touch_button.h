#pragma once

#include "engine/content/asset.h"
#include "kits/touch_controls/touch_overlay.h"

namespace engine {

struct Sprite;
class UIImage;

/// A round button that holds a control of the device down while it is touched.
class TouchButton : public TouchControl {
public:
    static void Describe(Fields<TouchButton>& f);

    bool IsEnabled() const { return isEnabled; }
    /// Shows it, or lets go of it and hides it.
    void SetAcitive(bool active);
    void SetSprites(Asset<Sprite> idle, Asset<Sprite> pressed);

protected:
    void Awake() override { ShowState(); }
    virtual bool IsDownWith(const Pointer* finger) const { return finger != nullptr; }
    void Release();

    bool isDown = false;

private:
    bool Covers(Vec2 screenPoint) const override;
    void Respond(InputDevice& device, const Pointer* finger) override;
    void ShowState();

    Control target = Control::Action1;
    Ref<UIImage> image;
    Asset<Sprite> idleSprite;
    Asset<Sprite> pressedSprite;
    bool isEnabled = true;
};

/// A button that one touch switches on and the next off.
class TouchToggle : public TouchButton {
public:
    /// Switches it off.
    void Finish() { Release(); }

private:
    bool IsDownWith(const Pointer* finger) const override { return isDown != (finger && finger->pressed); }
};

}  // namespace engine
