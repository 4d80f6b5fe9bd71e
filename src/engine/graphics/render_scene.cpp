/*
 * Keeps a packed array of what may be drawn, in which each renderer or merged part remembers its
 * own index as `sceneSlot`. Removing fills the gap with the last entry, so nothing is searched
 * for, but the order is not kept. `Refresh` first lets the static batches change the list, and
 * then measures the entries that are stale.
 */
#include "engine/graphics/render_scene.h"

#include "engine/core/service.h"

namespace engine {

RenderScene::Entry RenderScene::Measure(const Renderer& renderer) {
    const Bounds bounds = renderer.GetBounds();
    const float radius = Length(bounds.Extents());
    return {.center = bounds.Center(),
            .extents = bounds.Extents(),
            .radius = radius,
            .leastRadius = radius,
            .layer = static_cast<uint8_t>(renderer.Owner().Layer()),
            .stale = renderer.IsRestless(),
            .renderer = &renderer};
}

void RenderScene::Add(Renderer& renderer) {
    renderer.sceneSlot = static_cast<int>(entries.size());
    entries.push_back({.renderer = &renderer});
}

void RenderScene::Remove(Renderer& renderer) {
    RemoveAt(renderer.sceneSlot);
    renderer.sceneSlot = -1;
}

void RenderScene::Add(const MergedPart& merged, int layer) {
    const Bounds& bounds = merged.bounds;
    merged.sceneSlot = static_cast<int>(entries.size());
    entries.push_back({.center = bounds.Center(),
                       .extents = bounds.Extents(),
                       .radius = Length(bounds.Extents()),
                       .leastRadius = merged.leastRadius,
                       .layer = static_cast<uint8_t>(layer),
                       .stale = false,
                       .merged = &merged});
}

void RenderScene::Remove(const MergedPart& merged) {
    RemoveAt(merged.sceneSlot);
    merged.sceneSlot = -1;
}

void RenderScene::RemoveAt(int slot) {
    // If the slot is the last one, the entry is copied onto itself and its index written back, so
    // callers must set `sceneSlot` to -1 after this, not before.
    entries[slot] = entries.back();
    if (const MergedPart* merged = entries[slot].merged) {
        merged->sceneSlot = slot;
    } else {
        entries[slot].renderer->sceneSlot = slot;
    }
    entries.pop_back();
}

const std::vector<RenderScene::Entry>& RenderScene::Refresh() {
    Service<StaticBatches>().Update(*this);
    for (Entry& entry : entries) {
        // A restless renderer comes back from `Measure` still stale, and so is measured at each
        // refresh.
        if (entry.stale) entry = Measure(*entry.renderer);
    }
    return entries;
}

}  // namespace engine
