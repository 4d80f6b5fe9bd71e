#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/geometry.h"

namespace engine {

/// Keeps a UI object, which needs a `CanvasGroup`, over something in the world. It stays where that last
/// was, and is hidden while that is out of the view, or while it would lie over a `KeepLabelsOff`.
class UIFollowObject : public Behaviour {
public:
    static void Describe(Fields<UIFollowObject>& f);

    void Follow(Object& object);

    Vec2 screenOffset;  // canvas units
    float opacity = 1;

private:
    void LateUpdate() override;

    float height = 0;  // metres above the target
    float margin = 0;  // the share of the screen, at each edge, that it keeps out of
    Ref<Object> target;
    Vec3 place;
};

/// On a panel of the HUD: no label that follows something in the world is shown over it.
class KeepLabelsOff : public Component {
public:
    static void Describe(Fields<KeepLabelsOff>& f);

    static bool Covers(const Rect& screen);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
