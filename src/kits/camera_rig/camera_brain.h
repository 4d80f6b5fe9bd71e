#pragma once

#include "engine/core/event.h"
#include "kits/camera_rig/virtual_camera.h"

namespace engine {

/// While enabled, gives the `Camera` beside it the view of the top virtual camera, with blends and jolts.
/// Disabling it ends a blend, and leaves the camera where that virtual camera is.
class CameraBrain : public Component {
public:
    static void Describe(Fields<CameraBrain>& f);

    /// Once a frame, enabled or not, before the view is placed: a wall or a jolt calls for the brain.
    Event<> needed;

    /// Enables it, gliding the view from wherever the camera stands now to the top virtual camera.
    void BlendFromHere(float seconds);

private:
    friend class BrainRunner;

    void Awake() override;
    void OnDisable() override;
    void Update();
    Shot Blended(const Shot& goal);
    void Show(const Shot& shot);

    Ref<VirtualCamera> current;
    Shot latest;  // before jolts
    Shot blendFrom;
    float blendTime = 0;
    float blendLeft = 0;
};

}  // namespace engine
