/*
 * Once a frame a runner ages the jolts, then has each brain on an active object solve the top
 * virtual camera, blend toward it and, if enabled, show the result. Jolts are added only as the
 * view is shown, so they never leak into the shot that a later blend starts from.
 */
#include "kits/camera_rig/camera_brain.h"

#include "engine/content/describe.h"
#include "engine/core/frame.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "kits/camera_rig/impulse.h"

namespace engine {

class BrainRunner {
public:
    BrainRunner() {
        AddFrameHook(Phase::Cameras, [this] { Update(); });
    }

    std::vector<Ref<CameraBrain>> brains;

private:
    void Update() {
        Service<ImpulseManager>().Advance();
        std::erase_if(brains, [](const Ref<CameraBrain>& brain) { return !brain; });
        // Goes over a copy, since a listener to `needed` may wake a new brain, which appends to
        // the list.
        for (const Ref<CameraBrain>& brain : std::vector(brains)) {
            if (brain->Owner().IsActive()) brain->Guard([&] { brain->Update(); });
        }
    }
};

REGISTER_TYPE(CameraBrain);

void CameraBrain::Describe(Fields<CameraBrain>& f) {
    f.Watch("current", &CameraBrain::current);
}

void CameraBrain::Awake() {
    Service<BrainRunner>().brains.emplace_back(*this);
}

void CameraBrain::OnDisable() {
    if (IsDoomed() || !Owner().IsActive()) return;
    current = Service<VirtualCameras>().Top();
    blendLeft = 0;
    // Zero seconds, so that nothing smoothed over time moves on by this extra solve.
    if (current) Show(latest = current->Solve(0));
}

void CameraBrain::Update() {
    const Ref<VirtualCamera> top = Service<VirtualCameras>().Top();
    if (!top) return;
    if (top != current) {
        const bool isFirst = current.GetHandle() == Handle{};
        // A switch in the middle of a blend starts from the blended view, so it does not jump.
        blendFrom = latest;
        blendLeft = blendTime = isFirst ? 0 : top->blendIn;
        current = top;
    }
    latest = Blended(top->Solve(Time::RealDelta()));

    const ImpulseManager& impulses = Service<ImpulseManager>();
    // Comes before the check below, so that a listener can enable the brain in time for this
    // frame.
    if (top->IsDisplaced() || impulses.IsShaking()) needed.Invoke();
    if (Enabled()) Show({latest.position, latest.rotation * impulses.Turn(), latest.fieldOfView});
}

void CameraBrain::BlendFromHere(float seconds) {
    const auto camera = GetComponent<Camera>();
    blendFrom =
        latest = {Owner().Position(), Owner().Rotation(), camera ? camera->fieldOfView : latest.fieldOfView};
    blendLeft = blendTime = seconds;
    // Taken here so that `Update` sees no change of camera, which would replace `seconds` with the
    // camera's own `blendIn`.
    current = Service<VirtualCameras>().Top();
    SetEnabled(true);
}

Shot CameraBrain::Blended(const Shot& goal) {
    blendLeft = std::max(blendLeft - Time::RealDelta(), 0.0f);
    // Also keeps a blend time of 0 out of the division below. With 0.5 of 2 seconds left, t is
    // 0.75 eased to about 0.84.
    if (blendLeft <= 0) return goal;
    const float t = SmoothStep(0, 1, InverseLerp(blendTime, 0, blendLeft));
    return {Lerp(blendFrom.position, goal.position, t), Slerp(blendFrom.rotation, goal.rotation, t),
            Lerp(blendFrom.fieldOfView, goal.fieldOfView, t)};
}

void CameraBrain::Show(const Shot& shot) {
    Owner().SetPose(shot.position, shot.rotation);
    if (const auto camera = GetComponent<Camera>()) camera->fieldOfView = shot.fieldOfView;
}

}  // namespace engine
