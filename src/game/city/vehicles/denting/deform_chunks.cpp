/*
 * Sorts a mesh's vertices into boxes and pushes in those near a dent. ChunkSetUp lays a grid over
 * the bounds and SplitChunk halves crowded cells; DoDeformationOnThread then uses the boxes to
 * pass over vertices out of reach. Chunks hold indexes, so they fit only the vertex list they were
 * built from, in the same order.
 */
#include "game/city/vehicles/denting/deform_chunks.h"

#include <algorithm>
#include <numeric>

namespace game {
namespace {

using namespace engine;

Bounds BoxAround(Vec3 center, Vec3 size) {
    return {center - size / 2.0f, center + size / 2.0f};
}

bool Overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

/// Moves those of `left` that lie in `box` to a chunk of their own.
DeformChunk Take(std::vector<int>& left, const std::vector<Vec3>& vertices, const Bounds& box) {
    DeformChunk chunk{{}, box};
    std::erase_if(left, [&](int index) {
        const bool inside = box.Contains(vertices[index]);
        if (inside) chunk.vertexIndexes.push_back(index);
        return inside;
    });
    return chunk;
}

void SplitChunk(DeformChunk chunk, const std::vector<Vec3>& vertices, int most,
                std::vector<DeformChunk>& out) {
    constexpr float kSmallest = 1e-3f;  // metres
    if (chunk.vertexIndexes.empty()) return;
    Vec3 size = chunk.chunkBounds.Size();
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    const auto isWithFirst = [&](int index) { return vertices[index] == vertices[chunk.vertexIndexes[0]]; };
    // The last two tests end the recursion where halving cannot thin a chunk out, such as many
    // vertices at one point.
    if (std::ssize(chunk.vertexIndexes) <= most || size[axis] < kSmallest ||
        std::ranges::all_of(chunk.vertexIndexes, isWithFirst)) {
        return out.push_back(std::move(chunk));
    }
    Vec3 shift;
    // A size of 1.8 around 0 gives boxes from -0.05 to 0.95 and from -0.95 to 0.05.
    shift[axis] = size[axis] * 0.25f;
    size[axis] /= 1.8f;  // so that the halves overlap
    const Vec3 center = chunk.chunkBounds.Center();
    // Take removes the vertices of the overlap from the list, so they go to this half alone, and
    // what remains lies in the other box.
    SplitChunk(Take(chunk.vertexIndexes, vertices, BoxAround(center + shift, size)), vertices, most, out);
    SplitChunk({std::move(chunk.vertexIndexes), BoxAround(center - shift, size)}, vertices, most, out);
}

}  // namespace

std::vector<DeformChunk> ChunkSetUp(const std::vector<Vec3>& vertices, Bounds bounds,
                                    ChunkSettings settings) {
    std::vector<int> left(vertices.size());
    std::iota(left.begin(), left.end(), 0);
    const int cells = settings.minChunksCubed;
    // A single cell is not split, whatever maxVertsPerChunk says.
    if (cells <= 1) return {{std::move(left), bounds}};

    // The extra hundredth keeps vertices on the outer faces inside despite rounding. The given
    // bounds must enclose the vertices, as one outside the grid gets no chunk.
    bounds = BoxAround(bounds.Center(), bounds.Size() * 1.01f);
    // Neighbours share their faces to the last bit, so no vertex falls between two cells.
    const auto corner = [&](Vec3 cell) {
        // Counts down from the maximum, so cell + kOne is the lower corner.
        return bounds.max - bounds.Size() * cell / static_cast<float>(cells);
    };
    std::vector<DeformChunk> chunks;
    for (int i = 0; i < cells * cells * cells; ++i) {
        // Reads i as three digits in base cells: with 2 cells, i = 5 gives (1, 0, 1).
        const Vec3 cell(i / (cells * cells), i / cells % cells, i % cells);
        SplitChunk(Take(left, vertices, {corner(cell + kOne), corner(cell)}), vertices,
                   settings.maxVertsPerChunk, chunks);
    }
    return chunks;
}

bool DoDeformationOnThread(std::vector<Vec3>& vertices, const std::vector<DeformChunk>& chunks,
                           const Dent& dent, ChunkSettings settings) {
    const float reach = Length(dent.push);
    // Extends 1.05 times the reach to each side, so it encloses the whole sphere that can move.
    const Bounds search = BoxAround(dent.point, Vec3(2.1f * reach));
    bool reached = false;
    for (const DeformChunk& chunk : chunks) {
        if (settings.minChunksCubed > 1 && !Overlap(search, chunk.chunkBounds)) continue;
        reached = true;
        for (const int index : chunk.vertexIndexes) {
            Vec3& vertex = vertices[index];
            const float distance = Distance(vertex, dent.point);
            // A push of length zero stops here too, before the division by reach.
            if (distance >= reach) continue;
            // The push fades evenly towards the rim: one of length 0.5 moves a vertex 0.25 away by
            // 0.25, if longestMove allows it.
            vertex += ClampLength(dent.push * (1 - distance / reach), dent.longestMove);
            if (dent.staysInChunk) vertex = chunk.chunkBounds.ClosestPoint(vertex);
        }
    }
    return reached;
}

float RemapFloat(float value, float from1, float to1, float from2, float to2) {
    // An empty source range would divide by zero. Values outside the range are extrapolated, not
    // clamped.
    return from1 == to1 ? from2 : (value - from1) * (to2 - from2) / (to1 - from1) + from2;
}

Vec3 RemapVector3(Vec3 value, float fromMagnitude1, float toMagnitude1, float fromMagnitude2,
                  float toMagnitude2) {
    return Normalized(value) *
           RemapFloat(Length(value), fromMagnitude1, toMagnitude1, fromMagnitude2, toMagnitude2);
}

}  // namespace game
