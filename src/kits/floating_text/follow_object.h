#pragma once

#include "engine/core/behaviour.h"

namespace engine {

/// Keeps a UI object, which needs a `CanvasGroup`, over something in the world. It stays where that last
/// was, and is hidden while that is behind the camera.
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

}  // namespace engine
