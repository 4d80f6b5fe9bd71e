/*
 * Follows each pointer from frame to frame and turns its movement and presses into events for UI
 * objects. `Update` first ends the tracks of pointers that have gone, then `Follow` takes each
 * remaining one through hovering, pressing, dragging, releasing and scrolling, in that order.
 * `Send` looks upward for an object that takes an event, while `Offer` asks a single object. What
 * a `Track` remembers decides who gets the later drag, up and click.
 */
#include "engine/ui/events.h"

#include <algorithm>
#include <utility>

#include "engine/core/frame.h"
#include "engine/core/service.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

/// How far a press on a button may wander, in canvas units, before whatever lies around it scrolls.
constexpr float kDragSlack = 10;

// One live group that is not interactable, on the object or anywhere above it, is enough to
// refuse. A group that is not live is passed over.
bool TakesInput(const Object& object) {
    for (Ref<const Object> at = &object; at; at = at->Parent().Get()) {
        const auto group = at->GetComponent<CanvasGroup>();
        if (group && group->IsLive() && !group->interactable) return false;
    }
    return true;
}

}  // namespace

bool UIEvents::Offer(const Ref<Object>& object, PointerAction action, const PointerEvent& event) {
    // These two skip the checks for being live and interactable, so a control that was disabled
    // while pressed or hovered can still leave that state.
    const bool isEnding = action == PointerAction::Up || action == PointerAction::Exit;
    if (!object || (!isEnding && !TakesInput(*object))) return false;
    bool taken = false;
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        auto* handler = dynamic_cast<PointerHandler*>(component.Get());
        if (!handler || !(isEnding || component->IsLive())) continue;
        // Every handler on the object is asked, even after one has taken the event.
        component->Guard([&] { taken |= handler->OnPointer(action, event); });
    }
    return taken;
}

UIEvents::UIEvents() {
    AddFrameHook(Phase::Pointer, [this] { Update(); });
}

std::vector<Ref<Object>> UIEvents::ObjectsAt(Vec2 position) {
    return Service<UISystem>().ObjectsAt(position);
}

// Gives null when nobody up to the root takes the event.
Ref<Object> UIEvents::Send(Ref<Object> target, PointerAction action, const PointerEvent& event) {
    while (target && !Offer(target, action, event)) target = target->Parent();
    return target;
}

Ref<Object> UIEvents::Selected() {
    return Service<UIEvents>().selected;
}

void UIEvents::Select(Ref<Object> object) {
    Service<UIEvents>().selected = object;
}

void UIEvents::Update() {
    const std::vector<Pointer> pointers(Input::Pointers().begin(), Input::Pointers().end());
    const auto isGone = [&](const auto& entry) {
        return std::ranges::find(pointers, entry.first, &Pointer::id) == pointers.end();
    };
    for (auto& entry : tracks) {
        if (!isGone(entry)) continue;
        // A null object means that `Up` is sent but no `Click`, and that everything hovered gets
        // its `Exit`. Both need the track, so it is erased only afterwards.
        Release(entry.second, nullptr, {entry.first});
        Hover(entry.second, nullptr, false, {entry.first});
    }
    std::erase_if(tracks, isGone);
    for (const Pointer& pointer : pointers) Follow(pointer, tracks[pointer.id]);
}

void UIEvents::Follow(const Pointer& pointer, Track& track) {
    // A press on the UI claims the pointer too, hence the check for a track that is already held.
    if (pointer.claimed && !track.held) return;  // by the touch controls
    // What lies under a mouse at rest that holds nothing and hovers over nothing changes nothing.
    const bool wheeled = pointer.IsMouse() && Input::Wheel() != 0;
    const bool resting = !pointer.pressed && !pointer.held && pointer.delta == Vec2() && !wheeled;
    if (resting && !track.held && track.hovered.empty()) return;
    const PointerEvent event{pointer.id, pointer.position, pointer.delta};
    const std::vector<Ref<Object>> under = ObjectsAt(pointer.position);
    const Ref<Object> top = under.empty() ? nullptr : under.front();

    // A mouse at rest must not take the selection from the keys when a menu opens under it.
    Hover(track, top, pointer.pressed || (pointer.delta != Vec2() && !track.held), event);
    if (pointer.pressed) {
        // Ends a hold that is still open, so that each `Down` is matched by an `Up` before the
        // next.
        Release(track, top, event);
        if (top) Input::Claim(pointer.id);
        Press(track, top, event);
    } else if (track.held && pointer.delta != Vec2()) {
        Drag(track, event);
    }
    // A press and release within one frame passes through both branches and still gives `Down`,
    // `Up` and `Click`.
    if (!pointer.held) Release(track, top, event);
    if (pointer.IsMouse() && Input::Wheel() != 0) {
        Send(top, PointerAction::Scroll, {pointer.id, pointer.position, {0, Input::Wheel()}});
    }
}

// `hovered` holds the top object and those above it. Moving between two buttons on one panel sends
// `Exit` to the first and `Enter` to the second, but nothing to the panel. Without `mayEnter`
// objects can only be left.
void UIEvents::Hover(Track& track, Ref<Object> top, bool mayEnter, const PointerEvent& event) {
    std::erase_if(track.hovered, [&](const Ref<Object>& object) {
        if (object && top && top->IsUnder(*object)) return false;
        Offer(object, PointerAction::Exit, event);
        return true;
    });
    for (Ref<Object> object = top; mayEnter && object; object = object->Parent()) {
        if (std::ranges::find(track.hovered, object) != track.hovered.end()) continue;
        track.hovered.push_back(object);
        Offer(object, PointerAction::Enter, event);
    }
}

void UIEvents::Press(Track& track, Ref<Object> top, const PointerEvent& event) {
    track.held = true;
    track.pressedOn = top;
    track.pressedAt = event.position;
    track.holder = Send(top, PointerAction::Down, event);
    // A press that nobody takes clears the selection, as `holder` is then null.
    Select(track.holder);
}

void UIEvents::Drag(Track& track, const PointerEvent& event) {
    // Once an object has taken a drag it keeps it. Until then the holder of the press is asked
    // first, and only a pointer that went beyond the slack lets objects further up take over: at a
    // scale of 1.5 that is 15 pixels from the press.
    if (track.dragged) {
        Offer(track.dragged, PointerAction::Drag, event);
    } else if (Offer(track.holder, PointerAction::Drag, event)) {
        track.dragged = track.holder;
    } else if (track.pressedOn &&
               Length(event.position - track.pressedAt) > kDragSlack * FrameOf(*track.pressedOn).Scale()) {
        track.dragged = Send(track.pressedOn, PointerAction::Drag, event);
    }
}

void UIEvents::Release(Track& track, Ref<Object> top, const PointerEvent& event) {
    if (!track.held) return;
    // The track is reset before any handler runs, keeping only what is hovered.
    const Track ended = std::exchange(track, Track{track.hovered});
    Offer(ended.holder, PointerAction::Up, event);
    // A drag that was taken rules out a click, as does letting go outside the holder.
    if (!ended.dragged && ended.holder && top && top->IsUnder(*ended.holder)) {
        Offer(ended.holder, PointerAction::Click, event);
    }
}

}  // namespace engine
