/*
 * Looks up layers by name and keeps a collision mask for each; all pairs touch until told
 * otherwise.
 */
#include "engine/core/layers.h"

#include <algorithm>

#include "engine/core/service.h"

namespace engine {

LayerTable::LayerTable() {
    matrix.fill(LayerMask::All());
}

int LayerTable::Find(std::string_view name) const {
    const auto found = std::ranges::find(names, name);
    // An empty name would otherwise match the first unnamed layer.
    return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

void LayerTable::IgnoreCollisions(int a, int b) {
    // Both rows change, so CollidesWith agrees from either side.
    matrix.at(a) = matrix.at(a) & ~LayerMask::Of({b});
    matrix.at(b) = matrix.at(b) & ~LayerMask::Of({a});
}

int LayerNamed(std::string_view name) {
    return Service<LayerTable>().Find(name);
}

}  // namespace engine
