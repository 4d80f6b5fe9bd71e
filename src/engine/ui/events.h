#pragma once

#include <map>
#include <vector>

#include "engine/core/object.h"

namespace engine {

struct Pointer;

enum class PointerAction { Enter, Exit, Down, Up, Click, Drag, Scroll };

struct PointerEvent {
    int pointer = -1;  // the mouse, or a finger's id
    Vec2 position;     // pixels
    Vec2 delta;        // since the last frame; for a scroll, the wheel's turn
};

/// A component that answers the pointer. An event goes to the nearest object, at or above the one under the
/// pointer, that has an enabled handler which takes it. Entering and leaving go to all of them.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    /// Whether the event was taken. Whoever took the `Down` gets the `Up`, even when disabled meanwhile.
    virtual bool OnPointer(PointerAction action, const PointerEvent& event) = 0;
};

/// Turns the mouse and the fingers into events on UI objects, and holds the selection. A service.
class UIEvents {
public:
    UIEvents();

    /// The objects that stop a pointer at that pixel, front first.
    static std::vector<Ref<Object>> ObjectsAt(Vec2 position);
    /// Whether a handler on that very object took the event.
    static bool Offer(const Ref<Object>& object, PointerAction action, const PointerEvent& event);
    /// Offers the event to `target` and then upward. Gives the object that took it.
    static Ref<Object> Send(Ref<Object> target, PointerAction action, const PointerEvent& event = {});

    static Ref<Object> Selected();
    static void Select(Ref<Object> object);

private:
    struct Track {
        std::vector<Ref<Object>> hovered;
        Ref<Object> pressedOn;
        Ref<Object> holder;  // took the press
        Ref<Object> dragged;
        Vec2 pressedAt;
        bool held = false;
    };

    void Update();
    void Follow(const Pointer& pointer, Track& track);
    static void Hover(Track& track, Ref<Object> top, bool mayEnter, const PointerEvent& event);
    static void Press(Track& track, Ref<Object> top, const PointerEvent& event);
    static void Drag(Track& track, const PointerEvent& event);
    static void Release(Track& track, Ref<Object> top, const PointerEvent& event);

    std::map<int, Track> tracks;
    Ref<Object> selected;
};

}  // namespace engine
