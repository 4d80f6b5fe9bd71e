#pragma once

#include "engine/core/event.h"
#include "engine/ui/events.h"
#include "engine/ui/image.h"

namespace engine {

/// The base of whatever can be pressed. It darkens its face under the pointer.
class UIControl : public Component, public PointerHandler {
public:
    static void Describe(Fields<UIControl>& f);

    bool OnPointer(PointerAction action, const PointerEvent& event) override;
    void Select() { UIEvents::Select(Owner()); }

protected:
    virtual void OnClick() {}
    void OnDisable() override;

private:
    void Tint(float brightness);

    Ref<UIImage> face;
    bool hovered = false;
};

class UIButton : public UIControl {
public:
    static void Describe(Fields<UIButton>& f);

    Event<> onClick;

private:
    void OnClick() override { onClick.Invoke(); }
};

class UIToggle : public UIControl {
public:
    static void Describe(Fields<UIToggle>& f);

    bool IsOn() const { return isOn; }
    /// Raises `onValueChanged` when that is a change.
    void SetOn(bool value);
    void SetOnSilently(bool value);

    Event<bool> onValueChanged;

private:
    void Awake() override { SetOnSilently(isOn); }
    void OnClick() override { SetOn(!isOn); }

    bool isOn = false;
    Ref<Object> mark;  // shown while on
};

}  // namespace engine
