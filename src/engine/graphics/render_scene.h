#pragma once

#include <vector>

#include "engine/graphics/renderer.h"
#include "engine/graphics/static_batches.h"

namespace engine {

/// The enabled renderers with their bounds, packed for culling, and the batches of those that stand still in
/// place of them. A service. One that stands still is not even looked at unless it is in view.
class RenderScene {
public:
    struct Entry {
        Vec3 center;
        Vec3 extents;
        float radius = 0;
        float leastRadius = 0;  // of the smallest thing that it draws, which says whether that looks tiny
        uint8_t layer = 0;
        bool stale = true;
        const Renderer* renderer = nullptr;  // or else
        const MergedPart* merged = nullptr;

        bool CastsShadows() const { return merged ? merged->castShadows : renderer->castShadows; }
        float DrawDistance() const { return merged ? merged->drawDistance : renderer->drawDistance; }
    };

    static Entry Measure(const Renderer& renderer);

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(const MergedPart& merged, int layer);
    void Remove(const MergedPart& merged);
    void MarkStale(const Renderer& renderer) { entries[renderer.sceneSlot].stale = true; }

    /// Brings the bounds of whatever has moved up to date.
    const std::vector<Entry>& Refresh();

private:
    void RemoveAt(int slot);

    std::vector<Entry> entries;
};

}  // namespace engine
