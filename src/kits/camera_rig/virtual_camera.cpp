/*
 * Enabled cameras keep themselves in a shared list, from which the top one is picked and solved
 * into a shot.
 */
#include "kits/camera_rig/virtual_camera.h"

#include "engine/content/describe.h"
#include "engine/core/service.h"
#include "kits/camera_rig/keep_clear.h"

namespace engine {

REGISTER_TYPE(VirtualCamera);

void VirtualCamera::Describe(Fields<VirtualCamera>& f) {
    f.Field("priority", &VirtualCamera::priority);
    f.Field("fieldOfView", &VirtualCamera::fieldOfView);
    f.Field("blendIn", &VirtualCamera::blendIn);
    f.Field("lookAt", &VirtualCamera::lookAt);
}

void VirtualCamera::OnEnable() {
    Service<VirtualCameras>().enabled.emplace_back(*this);
}

void VirtualCamera::OnDisable() {
    std::erase(Service<VirtualCameras>().enabled, Ref<VirtualCamera>(*this));
}

Shot VirtualCamera::Solve(float seconds) {
    // The correction goes into the shot alone and the object stays put, so the next solve again
    // starts from the wanted place.
    Shot shot{Owner().Position(), Owner().Rotation(), fieldOfView};
    if (const auto keepClear = GetComponent<KeepClear>()) {
        shot.position = keepClear->Place(shot.position, seconds);
        // Must follow `Place`, which works out the turn that `Aim` applies. A `lookAt` then
        // replaces this rotation, seen from the corrected position.
        shot.rotation = keepClear->Aim(shot.rotation);
    }
    if (lookAt) shot.rotation = LookRotation(lookAt->Position() - shot.position);
    return shot;
}

bool VirtualCamera::IsDisplaced() const {
    const auto keepClear = GetComponent<KeepClear>();
    return keepClear && keepClear->IsHoldingBack();
}

Ref<VirtualCamera> VirtualCameras::Top() const {
    Ref<VirtualCamera> top;
    for (const Ref<VirtualCamera>& camera : enabled) {
        // On a tie the camera enabled last wins: of 10, 20 and 20, the third.
        if (!top || camera->priority >= top->priority) top = camera;
    }
    return top;
}

}  // namespace engine
