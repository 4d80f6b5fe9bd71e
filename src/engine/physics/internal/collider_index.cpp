#include "engine/physics/internal/collider_index.h"

namespace engine::physics {
namespace {

// Leaves are larger than their colliders: a cast then starts outside, and a small move changes nothing.
constexpr float kStaticSlack = 0.05f;
constexpr float kMovingSlack = 0.3f;
constexpr int kFewInsertions = 64;
// A leaf that moves is put back near its old place, which spoils a tree more slowly than a new one does.
constexpr int kMovesPerInsertion = 16;

btDbvtVolume Around(const Bounds& bounds, float slack) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min - slack), ToBullet(bounds.max + slack));
}

}  // namespace

ColliderIndex::Slabs::Slabs(const Ray& ray, Vec3 padding)
    : lowOrigin(ray.origin + padding), highOrigin(ray.origin - padding) {
    for (int i = 0; i < 3; ++i)
        inverse[i] = std::abs(ray.direction[i]) > 1e-12f ? 1 / ray.direction[i] : 1e12f;
}

void ColliderIndex::Update(Fixture& fixture) {
    if (!fixture.leaf) {
        fixture.indexSet = fixture.isTrigger ? 2 : fixture.body ? 1 : 0;
        fixture.indexLayer = fixture.layer;
        Tree& tree = TreeOf(fixture);
        fixture.leaf = tree.tree.insert(Around(fixture.bounds, kStaticSlack), &fixture);
        tree.insertions += kMovesPerInsertion;
        occupied[fixture.indexSet] |= 1u << fixture.indexLayer;
        return;
    }
    if (fixture.leaf->volume.Contain(Around(fixture.bounds, kStaticSlack / 2))) return;
    btDbvtVolume volume = Around(fixture.bounds, kMovingSlack);
    Tree& tree = TreeOf(fixture);
    tree.tree.update(fixture.leaf, volume);
    ++tree.insertions;
}

void ColliderIndex::Remove(Fixture& fixture) {
    Tree& tree = TreeOf(fixture);
    tree.tree.remove(std::exchange(fixture.leaf, nullptr));
    if (!tree.tree.m_root) occupied[fixture.indexSet] &= ~(1u << fixture.indexLayer);
}

void ColliderIndex::Balance() {
    constexpr int kLeavesJoinedByHand = 4;
    for (auto& set : trees) {
        for (Tree& tree : set) {
            if (tree.insertions < std::max(kFewInsertions, tree.tree.m_leaves / 2) * kMovesPerInsertion)
                continue;
            tree.tree.optimizeTopDown(kLeavesJoinedByHand);
            tree.insertions = 0;
        }
    }
}

}  // namespace engine::physics
