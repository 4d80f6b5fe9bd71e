#pragma once

#include <vector>

#include "engine/graphics/renderer.h"

namespace engine {

/// The enabled renderers with their bounds, packed for culling. A service. One that stands still is not
/// even looked at unless it is in view.
class RenderScene {
public:
    struct Entry {
        Vec3 center;
        Vec3 extents;
        float radius = 0;
        uint8_t layer = 0;
        bool stale = true;
        const Renderer* renderer = nullptr;
    };

    static Entry Measure(const Renderer& renderer);

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void MarkStale(const Renderer& renderer) { entries[renderer.sceneSlot].stale = true; }

    /// Brings the bounds of whatever has moved up to date.
    const std::vector<Entry>& Refresh();

private:
    std::vector<Entry> entries;
};

}  // namespace engine
