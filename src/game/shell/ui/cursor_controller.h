#pragma once

#include "engine/ui/events.h"
#include "engine/ui/image.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace game {

/// A pointer that the left stick moves, so that a pad can hover, click and drag whatever a mouse can.
class CursorController : public UpdateFromEx {
public:
    static void Describe(Fields<CursorController>& f);
    void UpdateMe() override;

    bool IsEnable = true;

private:
    static constexpr float speed = 500;  // canvas units a second

    void Start() override;
    void UpdatePosition();
    void CheckUI();
    /// Whether the element took something, which ends the frame's search.
    bool OfferTo(const Ref<Object>& element);

    Ref<UIRect> cursor;
    Ref<UIImage> image;
    Ref<Object> canvas;
    Vec2 moveDelta;
    PointerEvent ev;
    PointerEvent lastEv;
    Ref<Object> lastEvObj;
    Vec2 lastMousePosition;
};

}  // namespace game
