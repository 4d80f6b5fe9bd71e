/*
 * Makes simpler copies of a skinned mesh by merging the vertices that share a grid cell. Gather
 * assigns each vertex to a cluster, then Coarsened moves the vertices to their cluster's mean and
 * drops the triangles that collapse or repeat. The constructor builds one level for each cell
 * size, coarsest first, and Within relies on that order to pick the simplest that will do.
 */
#include "engine/graphics/coarse_meshes.h"

#include <algorithm>
#include <map>
#include <set>
#include <span>

namespace engine {
namespace {

/// Cells across the mesh's radius, for each level.
constexpr std::array kCellsPerRadius{3.5f, 8.0f};

// `sum` over `count` is the place its vertices move to, and `first` is the vertex whose skin they
// all take.
struct Cluster {
    Vec3 sum;
    float count = 0;
    uint32_t first = 0;
};

int MainBone(const Mesh::Skin& skin) {
    // On equal weights the earlier bone wins.
    return skin.bones[std::ranges::max_element(skin.weights) - skin.weights.begin()];
}

/// Each vertex's cluster. Every bone has a grid of its own, which crosses in the middle of what it moves:
/// that keeps neighbouring limbs apart, and leaves the thinnest of them four corners.
std::vector<uint32_t> Gather(const Mesh& mesh, float cell, std::vector<Cluster>& clusters) {
    std::vector<Vec4> sumOfBone(mesh.bones.size());
    for (size_t v = 0; v < mesh.vertices.size(); ++v) {
        // The fourth part counts the vertices, so dividing by it gives the mean. It is at least 1
        // for each bone looked up below. Every vertex needs a skin entry that names a bone of the
        // mesh.
        sumOfBone[MainBone(mesh.skin[v])] += Vec4(mesh.vertices[v].position, 1);
    }
    std::map<std::array<int, 4>, uint32_t> byPlace;
    std::vector<uint32_t> clusterOf;
    for (uint32_t v = 0; v < mesh.vertices.size(); ++v) {
        const int bone = MainBone(mesh.skin[v]);
        const Vec3 middle = sumOfBone[bone] / sumOfBone[bone].w;
        // Floor keeps the two sides of the middle apart: with cells of 2, offsets of -1 and 1 fall
        // in cells -1 and 0, where cutting off the fraction would put both in 0.
        const glm::ivec3 at(glm::floor((mesh.vertices[v].position - middle) / cell));
        const auto [found, isNew] = byPlace.try_emplace({at.x, at.y, at.z, bone}, clusters.size());
        if (isNew) clusters.push_back({.first = v});
        clusters[found->second].sum += mesh.vertices[v].position;
        ++clusters[found->second].count;
        clusterOf.push_back(found->second);
    }
    return clusterOf;
}

Mesh Coarsened(const Mesh& mesh, float cell) {
    std::vector<Cluster> clusters;
    const std::vector<uint32_t> clusterOf = Gather(mesh, cell, clusters);
    Mesh coarse{.bounds = mesh.bounds};
    std::map<uint32_t, uint32_t> kept;
    // Copies a vertex at its first use and returns its new index, so vertices used by dropped
    // triangles alone are left out.
    const auto keep = [&](uint32_t v) {
        const auto [found, isNew] = kept.try_emplace(v, coarse.vertices.size());
        if (!isNew) return found->second;
        // It keeps its own colour and normal, but moves as one with its cluster.
        const Cluster& cluster = clusters[clusterOf[v]];
        coarse.vertices.emplace_back(mesh.vertices[v]).position = cluster.sum / cluster.count;
        // One skin for the whole cluster, or vertices that share a place would part when the bones
        // move.
        coarse.skin.push_back(mesh.skin[cluster.first]);
        return found->second;
    };

    // Shared by all slots, so a triangle that repeats in a later slot stays in the earlier one.
    std::set<std::array<uint32_t, 3>> faces;
    for (const Mesh::Slot& slot : mesh.slots) {
        const auto start = static_cast<uint32_t>(coarse.indices.size());
        for (uint32_t i = slot.firstIndex; i < slot.firstIndex + slot.indexCount; i += 3) {
            const auto corners = std::span(mesh.indices).subspan(i, 3);
            std::array face{clusterOf[corners[0]], clusterOf[corners[1]], clusterOf[corners[2]]};
            if (face[0] == face[1] || face[1] == face[2] || face[2] == face[0]) continue;
            // Turning the smallest to the front keeps the winding: 7, 2, 5 and 5, 7, 2 both become
            // 2, 5, 7, while the reverse side, 7, 5, 2, becomes 2, 7, 5 and is kept.
            std::rotate(face.begin(), std::ranges::min_element(face), face.end());
            if (!faces.insert(face).second) continue;
            for (const uint32_t v : corners) coarse.indices.push_back(keep(v));
        }
        // Added even when empty, so that slot numbers match the source mesh.
        coarse.slots.push_back({start, static_cast<uint32_t>(coarse.indices.size()) - start});
    }
    return coarse;
}

}  // namespace

CoarseMeshes::CoarseMeshes(const Mesh& mesh) {
    const float radius = Length(mesh.bounds.Extents());
    // A mesh without extent gets no levels, as its cells would have no size, and Within then
    // returns null.
    if (radius <= 0) return;
    for (const float cells : kCellsPerRadius) {
        levels.push_back({radius / cells, std::make_shared<Mesh>(Coarsened(mesh, radius / cells))});
    }
}

const std::shared_ptr<const Mesh>* CoarseMeshes::Within(float detail) const {
    // A radius of 7 gives cells of 2 and 0.875: a detail of 1 picks the second, and 0.5 finds
    // none. The pointer returned leads into `levels`, so it lasts no longer than this object.
    const auto level = std::ranges::find_if(levels, [&](const Level& each) { return each.cell <= detail; });
    return level == levels.end() ? nullptr : &level->mesh;
}

}  // namespace engine
