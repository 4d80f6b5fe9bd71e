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
        fixture.indexSet = fixture.isTrigger ? int(kFirstTriggerTree) + fixture.layer : fixture.body ? 1 : 0;
        fixture.leaf = trees[fixture.indexSet].insert(Around(fixture.bounds, kStaticSlack), &fixture);
        insertions[fixture.indexSet] += kMovesPerInsertion;
        return;
    }
    if (fixture.leaf->volume.Contain(Around(fixture.bounds, kStaticSlack / 2))) return;
    btDbvtVolume volume = Around(fixture.bounds, kMovingSlack);
    trees[fixture.indexSet].update(fixture.leaf, volume);
    ++insertions[fixture.indexSet];
}

void ColliderIndex::Remove(Fixture& fixture) {
    trees[fixture.indexSet].remove(std::exchange(fixture.leaf, nullptr));
}

void ColliderIndex::Balance() {
    constexpr int kLeavesJoinedByHand = 4;
    for (size_t i = 0; i < trees.size(); ++i) {
        if (insertions[i] < std::max(kFewInsertions, trees[i].m_leaves / 2) * kMovesPerInsertion) continue;
        trees[i].optimizeTopDown(kLeavesJoinedByHand);
        insertions[i] = 0;
    }
}

}  // namespace engine::physics
