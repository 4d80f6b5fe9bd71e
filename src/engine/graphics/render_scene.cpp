#include "engine/graphics/render_scene.h"

namespace engine {

RenderScene::Entry RenderScene::Measure(const Renderer& renderer) {
    const Bounds bounds = renderer.GetBounds();
    return {.center = bounds.Center(),
            .extents = bounds.Extents(),
            .radius = Length(bounds.Extents()),
            .layer = static_cast<uint8_t>(renderer.Owner().Layer()),
            .stale = renderer.IsRestless(),
            .renderer = &renderer};
}

void RenderScene::Add(Renderer& renderer) {
    renderer.sceneSlot = static_cast<int>(entries.size());
    entries.push_back({.renderer = &renderer});
}

void RenderScene::Remove(Renderer& renderer) {
    const int slot = renderer.sceneSlot;
    entries[slot] = entries.back();
    entries[slot].renderer->sceneSlot = slot;
    entries.pop_back();
    renderer.sceneSlot = -1;
}

const std::vector<RenderScene::Entry>& RenderScene::Refresh() {
    for (Entry& entry : entries) {
        if (entry.stale) entry = Measure(*entry.renderer);
    }
    return entries;
}

}  // namespace engine
