/*
 * Moves a renderer between being drawn alone, from its own slot in the render scene, and being
 * drawn as part of a static batch. Enabling it adds it to the scene and, if it can merge, to the
 * queue for batching. A change to its materials, bounds or looked-through state takes it out of
 * its batch, and it is not queued again until it is next enabled.
 */
#include "engine/graphics/renderer.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/core/service.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/render_scene.h"
#include "engine/graphics/static_batches.h"

namespace engine {

REGISTER_TYPE(Renderer);

void Renderer::Describe(Fields<Renderer>& f) {
    f.Property("materials", &Renderer::Materials, &Renderer::SetMaterials);
    f.Field("tint", &Renderer::tint);
    f.Field("castShadows", &Renderer::castShadows);
    f.Field("drawDistance", &Renderer::drawDistance);
    f.Watch("isVisible", &Renderer::IsVisible);
    f.Watch("isLookedThrough", &Renderer::IsLookedThrough);
    f.Watch("isMerged", &Renderer::IsMerged);
}

bool Renderer::IsVisible() const {
    if (!IsLive() || lookedThrough) return false;
    const Bounds bounds = GetBounds();
    return std::ranges::any_of(Camera::All(), [&](const Camera* camera) {
        return camera->cullingMask.Has(Owner().Layer()) &&
               Frustum(camera->GetView().ViewProjection()).Touches(bounds.Center(), bounds.Extents());
    });
}

const SharedMaterial& Renderer::DefaultMaterial() const {
    return Service<DefaultMaterials>().lit;
}

const SharedMaterial& Renderer::GetSharedMaterial(size_t slot) const {
    return slot < materials.size() && materials[slot] ? materials[slot] : DefaultMaterial();
}

void Renderer::SetMaterial(SharedMaterial material, size_t slot) {
    if (slot >= materials.size()) materials.resize(slot + 1);
    materials[slot] = std::move(material);
    ownedSlots &= ~(1u << slot);
    Unmerge();
}

void Renderer::SetMaterials(std::vector<SharedMaterial> value) {
    materials = std::move(value);
    ownedSlots = 0;
    Unmerge();
}

Material& Renderer::OwnMaterial(size_t slot) {
    // `SetMaterial` clears the slot's bit, so the bit is set only afterwards; slot 2 has the bit
    // of value 4. Slots must stay below 32, the width of the mask.
    if ((ownedSlots & 1u << slot) == 0) SetMaterial(SharedMaterial(*GetSharedMaterial(slot)), slot);
    ownedSlots |= 1u << slot;
    return *materials[slot];
}

void Renderer::SetLookedThrough(bool value) {
    if (value == lookedThrough) return;
    // Set before `Unmerge`, which reads it to decide whether the renderer goes back into the
    // scene.
    lookedThrough = value;
    if (!IsLive()) return;
    Unmerge();
    if (value && sceneSlot >= 0) {
        Service<RenderScene>().Remove(*this);
    } else if (!value) {
        Service<RenderScene>().Add(*this);
    }
}

void Renderer::OnEnable() {
    // The bounds of a restless one are measured in every frame anyway.
    if (!IsRestless()) WatchTransform();
    if (!lookedThrough) Service<RenderScene>().Add(*this);
    if (CanMerge()) Service<StaticBatches>().Add(*this);
}

void Renderer::OnDisable() {
    if (batched) Service<StaticBatches>().Remove(*this);
    if (sceneSlot >= 0) Service<RenderScene>().Remove(*this);
}

void Renderer::BoundsChanged() {
    // This comes first because a merged renderer has no slot of its own to mark. Unmerging gives
    // it one.
    Unmerge();
    if (sceneSlot >= 0) Service<RenderScene>().MarkStale(*this);
}

bool Renderer::IsMerged() const {
    // `batched` is also true while it waits to be merged. When false, it spares the lookup.
    return batched && Service<StaticBatches>().IsMerged(*this);
}

void Renderer::Unmerge() {
    if (!IsMerged()) return;
    Service<StaticBatches>().Remove(*this);
    if (!lookedThrough && IsLive()) Service<RenderScene>().Add(*this);
}

}  // namespace engine
