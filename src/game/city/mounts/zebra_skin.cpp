/*
 * Adds the speed to a running texture offset on each update and wraps it at the ends of 0 to
 * loopOffset.
 */
#include "game/city/mounts/zebra_skin.h"

#include "engine/content/describe.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/creature/brambok_manager.h"

namespace game {

REGISTER_TYPE(ZebraSkin);

void ZebraSkin::Describe(Fields<ZebraSkin>& f) {
    f.Field("loopOffset", &ZebraSkin::loopOffset);
    f.Watch("speed", &ZebraSkin::speed);
    f.Watch("currentOffset", &ZebraSkin::currentOffset);
}

void ZebraSkin::Awake() {
    skin = GetComponent<MeshRenderer>();
}

void ZebraSkin::SpeedChange_Run() {
    // Full input of 1 gives -0.1, which UpdateMe halves to 0.05 of the texture a second, so a loop
    // of 0.35 takes seven seconds.
    speed = -0.1f * BrambokManager::MoveInput().y;
}

void ZebraSkin::UpdateMe() {
    currentOffset += Time::Delta() * speed * 0.5f;
    // Passing one end jumps to the other: at rest the offset falls, so from 0 it goes to 0.35 and
    // down again.
    if (currentOffset > loopOffset) currentOffset = 0;
    if (currentOffset < 0) currentOffset = loopOffset;
    Material& mat = skin->OwnMaterial();
    mat.textureOffset = {currentOffset, 0};
}

}  // namespace game
