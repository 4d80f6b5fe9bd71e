/*
 * Covers the level with a grid of navigation tiles and keeps them up to date as colliders move.
 * The constructor surveys and builds all tiles at once. After that, Mend checks a few recorded
 * colliders a call and rebuilds one stale tile at a time in the background. Physics and the mesh
 * itself are touched only by the calling thread, while the other threads work on copied solids.
 */
#include "engine/navigation/internal/tiled_mesh.h"

#include <DetourAlloc.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/physics/queries.h"
#include "engine/physics/rigidbody.h"

namespace engine::navigation {
namespace {

// Detour's 32-bit references keep 10 bits for a tile's salt, the fewest that init accepts.
constexpr int kReferenceBits = 22;  // shared by a tile's number and a polygon's
constexpr size_t kChecksAFrame = 24;
constexpr float kTolerance = 1;  // metres; a building that only shudders stays as it was

}  // namespace

TiledMesh::TiledMesh(const NavMeshSettings& settings) : settings(settings) {
    const float side = kTileCells * settings.cellSize;
    const glm::ivec3 tiles = glm::max(glm::ceil((settings.max - settings.min) / side), 1.0f);
    // A power of two wastes no bits: 10 by 10 tiles round up to 128, which takes 7 bits and leaves
    // 15, or 32768 polygons a tile.
    const int maxTiles = static_cast<int>(std::bit_ceil(static_cast<unsigned>(tiles.x * tiles.z)));
    const dtNavMeshParams layout{{settings.min.x, settings.min.y, settings.min.z},
                                 side,
                                 side,
                                 maxTiles,
                                 (1 << kReferenceBits) / maxTiles};
    if (dtStatusFailed(polygons.init(&layout))) throw std::runtime_error("the navigation mesh is too large");
    std::vector<Vec2Int> all;
    for (int z = 0; z < tiles.z; ++z) {
        for (int x = 0; x < tiles.x; ++x) all.push_back({x, z});
    }
    // The tiles are built side by side on every core, each as soon as this thread has surveyed it, and put in
    // in order.
    std::vector<std::vector<Solid>> solids(all.size());
    std::vector<TileData> built(all.size());
    std::atomic<size_t> next = 0;
    size_t surveyed = 0;
    std::mutex surveying;
    std::condition_variable more;
    {
        // Declared in a block of their own, so that they are joined at its end, before Install
        // reads what they built.
        std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1u));
        for (std::jthread& worker : workers) {
            worker = std::jthread([&] {
                for (size_t i = next++; i < all.size(); i = next++) {
                    std::unique_lock lock(surveying);
                    // Surveys arrive in order, so a count above i means that solids[i] is filled.
                    more.wait(lock, [&] { return surveyed > i; });
                    // Each tile's survey goes as soon as it is built, since all of them together are large.
                    std::vector<Solid> survey = std::exchange(solids[i], {});
                    // Building under the lock would let only one tile be built at a time and hold
                    // up the survey.
                    lock.unlock();
                    built[i] = BuildTile(settings, all[i], survey);
                }
            });
        }
        for (size_t i = 0; i < all.size(); ++i) {
            std::vector<Solid> survey = Survey(all[i]);
            const std::scoped_lock lock(surveying);
            solids[i] = std::move(survey);
            ++surveyed;
            // Workers wait for different tiles, so waking just one could miss the one whose tile
            // is ready.
            more.notify_all();
        }
    }
    for (size_t i = 0; i < all.size(); ++i) Install(all[i], built[i]);
}

TiledMesh::~TiledMesh() {
    // Waits for the running build. Its tile was never installed, so the bytes are still owned
    // here.
    if (rebuilt.valid()) dtFree(rebuilt.get().bytes);
}

bool TiledMesh::Counts(const Collider& collider) const {
    if (!collider.IsLive() || collider.IsTrigger() || collider.AttachedRigidbody()) return false;
    if (!settings.ignoredTag.empty() && collider.Owner().HasTag(settings.ignoredTag)) return false;
    const Vec3 size = collider.WorldBounds().Size();
    // Height has no say: a post 5 tall and 0.3 wide is measured as 0.3.
    return std::max(size.x, size.z) >= settings.smallestObstacle;
}

bool TiledMesh::HasChanged(const Source& source) const {
    if (!source.collider || !Counts(*source.collider)) return true;
    // Compared with where it was when surveyed, so slow drift adds up. A shift of 0.6 on both x
    // and z is about 0.85 and passes, while 0.8 on both is about 1.13 and does not.
    return Length(Flat(source.collider->WorldBounds().Center() - source.bounds.Center())) > kTolerance;
}

std::vector<Solid> TiledMesh::Survey(Vec2Int tile) {
    const Bounds reach = TileReach(settings, tile);
    auto colliders = Physics::OverlapBox(reach.Center(), reach.Extents(), kNoRotation, settings.layers);
    std::erase_if(colliders, [&](const Ref<Collider>& collider) { return !Counts(*collider); });
    // A collider is recorded once for each tile it reaches, so moving it makes all of those stale.
    for (const Ref<Collider>& collider : colliders)
        sources.push_back({collider, collider->WorldBounds(), tile});
    return SolidsOf(colliders);
}

void TiledMesh::Install(Vec2Int tile, TileData data) {
    // Detour refuses a tile where one already lies, so the old one goes first. Empty data then
    // leaves the place bare.
    polygons.removeTile(polygons.getTileRefAt(tile.x, tile.y, 0), nullptr, nullptr);
    // The flag gives the bytes to the mesh, but only if the tile is accepted.
    if (data.bytes && dtStatusFailed(polygons.addTile(data.bytes, data.size, DT_TILE_FREE_DATA, 0, nullptr)))
        dtFree(data.bytes);
}

void TiledMesh::Mend() {
    // Blocks if the build is still running, and leaves the future empty, so a tile is installed
    // once.
    if (rebuilt.valid()) Install(rebuilding, rebuilt.get());
    for (size_t i = 0; i < std::min(kChecksAFrame, sources.size()); ++i) {
        // Goes round the list over several calls: 240 sources take 10.
        const Source& source = sources[nextSource++ % sources.size()];
        if (HasChanged(source) && std::ranges::find(stale, source.tile) == stale.end())
            stale.push_back(source.tile);
    }
    if (stale.empty()) return;
    rebuilding = stale.front();
    stale.pop_front();
    // Has to come before the survey below, which records the tile's colliders anew.
    std::erase_if(sources, [&](const Source& source) { return source.tile == rebuilding; });
    rebuilt =
        std::async(std::launch::async, [settings = settings, tile = rebuilding, solids = Survey(rebuilding)] {
            return BuildTile(settings, tile, solids);
        });
}

}  // namespace engine::navigation
