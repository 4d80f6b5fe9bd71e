#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/input/input.h"

namespace engine {

class Canvas;

/// An on-screen control below a `TouchOverlay`. It claims a finger that comes down on it, and keeps that
/// finger wherever it goes.
class TouchControl : public Component {
public:
    /// Once a frame. While it is out of reach it takes no finger and drops the one it has.
    void Work(InputDevice& device, bool inReach);

protected:
    virtual bool Covers(Vec2 screenPoint) const = 0;
    /// `finger` is the one it holds, if any.
    virtual void Respond(InputDevice& device, const Pointer* finger) = 0;
    void ForgetFinger() { fingerId.reset(); }

private:
    const Pointer* FindFinger() const;

    std::optional<int> fingerId;
};

/// Runs the touch controls on its canvas, which shows from the first touch on, and from the start on a phone.
class TouchOverlay : public Component {
public:
    static void Describe(Fields<TouchOverlay>& f);

    /// Hidden controls take no touches, but a toggle that is on stays on.
    void SetHidden(bool value);

private:
    void Awake() override;
    void Work(InputDevice& device);
    bool IsShown() const { return touched && !hidden; }

    Ref<Canvas> canvas;
    std::vector<Ref<TouchControl>> controls;  // front first
    bool touched = false;
    bool hidden = false;
};

}  // namespace engine
