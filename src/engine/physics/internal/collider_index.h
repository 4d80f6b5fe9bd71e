#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <utility>

#include "engine/physics/internal/fixture.h"

namespace engine::physics {

/// A stretch of a ray, as distances from its origin.
struct Span {
    float from = 0;
    float to = 0;
};

/// Finds colliders by place. Static ones have trees of their own, which moving things leave in peace, and
/// each set has a tree for each layer, so that a search passes over the layers that it cannot meet.
class ColliderIndex {
public:
    static constexpr unsigned kStatic = 1;
    static constexpr unsigned kOfBodies = 2;
    static constexpr unsigned kTriggers = 4;
    static constexpr unsigned kSolids = kStatic | kOfBodies;
    static constexpr unsigned kAll = kSolids | kTriggers;

    /// Adds it if need be.
    void Update(Fixture& fixture);
    void Remove(Fixture& fixture);
    /// Rebuilds a tree that has grown by much, as when a scene has loaded.
    void Balance();

    /// Visits each fixture of `sets` on `layers` whose bounds meet `box`.
    template <class Visit>
    void Within(const Bounds& box, unsigned sets, LayerMask layers, Visit&& visit) const {
        const btDbvtVolume volume = btDbvtVolume::FromMM(ToBullet(box.min), ToBullet(box.max));
        const auto descend = [&](const auto& self, const btDbvtNode* node) -> void {
            for (; Intersect(node->volume, volume); node = node->childs[1]) {
                if (node->isinternal()) {
                    self(self, node->childs[0]);
                    continue;
                }
                Fixture& fixture = *static_cast<Fixture*>(node->data);
                if (Meet(fixture.bounds, box)) visit(fixture);
                return;
            }
        };
        ForEachRoot(sets, layers, [&](const btDbvtNode* root) { descend(descend, root); });
    }

    /// Visits each fixture of `sets` on `layers` that a box of half size `padding` may meet along the ray,
    /// with the stretch in which it may. `visit` can shorten `reach` as it goes.
    template <class Visit>
    void Along(const Ray& ray, const float& reach, Vec3 padding, unsigned sets, LayerMask layers,
               Visit&& visit) const {
        const Slabs slabs(ray, padding);
        // Most rays are short, and a box around all of one passes over most nodes more cheaply than the
        // slabs.
        const Vec3 end = ray.At(reach);
        const btDbvtVolume around = btDbvtVolume::FromMM(ToBullet(glm::min(ray.origin, end) - padding),
                                                         ToBullet(glm::max(ray.origin, end) + padding));
        const auto clip = [&](const btDbvtNode* node) {
            if (!Intersect(node->volume, around)) return Span{1, 0};
            return slabs.Clip(FromBullet(node->volume.Mins()), FromBullet(node->volume.Maxs()), reach);
        };
        // The nearer child first, so that a visit that shortens the reach spares the farther one.
        const auto descend = [&](const auto& self, const btDbvtNode* node, Span span) -> void {
            if (node->isleaf()) return visit(*static_cast<const Fixture*>(node->data), span);
            std::array<std::pair<const btDbvtNode*, Span>, 2> children{
                {{node->childs[0], clip(node->childs[0])}, {node->childs[1], clip(node->childs[1])}}};
            if (children[1].second.from < children[0].second.from) std::swap(children[0], children[1]);
            for (auto [child, childSpan] : children) {
                childSpan.to = std::min(childSpan.to, reach);
                if (childSpan.from <= childSpan.to) self(self, child, childSpan);
            }
        };
        ForEachRoot(sets, layers, [&](const btDbvtNode* root) {
            if (const Span span = clip(root); span.from <= span.to) descend(descend, root, span);
        });
    }

private:
    static constexpr size_t kSets = 3;

    struct Slabs {
        Slabs(const Ray& ray, Vec3 padding);
        Span Clip(Vec3 low, Vec3 high, float reach) const {
            const Vec3 a = (low - lowOrigin) * inverse;
            const Vec3 b = (high - highOrigin) * inverse;
            return {std::max(Greatest(glm::min(a, b)), 0.0f), std::min(Least(glm::max(a, b)), reach)};
        }

        Vec3 lowOrigin;
        Vec3 highOrigin;
        Vec3 inverse;
    };

    struct Tree {
        btDbvt tree;
        int insertions = 0;
    };

    static bool Meet(const Bounds& a, const Bounds& b) {
        return Greatest(glm::max(a.min - b.max, b.min - a.max)) <= 0;
    }

    template <class Visit>
    void ForEachRoot(unsigned sets, LayerMask layers, Visit&& visit) const {
        for (size_t set = 0; set < kSets; ++set) {
            if ((sets >> set & 1) == 0) continue;
            for (uint32_t left = occupied[set] & layers.bits; left != 0; left &= left - 1)
                visit(trees[set][std::countr_zero(left)].tree.m_root);
        }
    }

    Tree& TreeOf(const Fixture& fixture) { return trees[fixture.indexSet][fixture.indexLayer]; }

    std::array<std::array<Tree, kLayerCount>, kSets> trees;
    std::array<uint32_t, kSets> occupied{};  // the layers whose trees have leaves
};

}  // namespace engine::physics
