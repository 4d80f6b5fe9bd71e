#pragma once

#include <vector>

#include "engine/core/geometry.h"

/// The geometry of denting. It touches nothing but its arguments, so any thread may run it.
namespace game {

/// Vertices that lie near each other, in the mesh's space.
struct DeformChunk {
    std::vector<int> vertexIndexes;
    engine::Bounds chunkBounds;
};

struct ChunkSettings {
    int minChunksCubed = 2;  // along each axis of the first grid
    int maxVertsPerChunk = 100;
};

/// One push, in the mesh's space. It reaches as far from `point` as it is long.
struct Dent {
    engine::Vec3 point;
    engine::Vec3 push;
    float longestMove = 1;
    bool staysInChunk = false;
};

/// Every vertex is in exactly one chunk. Those that cannot be told apart may overfill theirs.
std::vector<DeformChunk> ChunkSetUp(const std::vector<engine::Vec3>& vertices, engine::Bounds bounds,
                                    ChunkSettings settings);

/// Says whether any chunk was in reach.
bool DoDeformationOnThread(std::vector<engine::Vec3>& vertices, const std::vector<DeformChunk>& chunks,
                           const Dent& dent, ChunkSettings settings);

float RemapFloat(float value, float from1, float to1, float from2, float to2);
/// Keeps the direction, and maps the length.
engine::Vec3 RemapVector3(engine::Vec3 value, float fromMagnitude1, float toMagnitude1, float fromMagnitude2,
                          float toMagnitude2);

}  // namespace game
