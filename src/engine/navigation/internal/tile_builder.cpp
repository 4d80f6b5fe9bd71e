/*
 * Turns the colliders around one tile into a packed piece of Detour navigation mesh. SolidsOf
 * first copies their shapes into world space, and BuildTile then needs only those copies. A
 * TileBuilder rasterizes each solid into a field of height spans, and its Finish filters the
 * spans, outlines the walkable areas and packs the polygons. TileReach and the field take their
 * border from the same BorderCells, so the square that is surveyed is the one that is rasterized.
 */
#include "engine/navigation/internal/tile_builder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/mesh/mesh.h"
#include "engine/physics/collider.h"

namespace engine::navigation {
namespace {

constexpr float kCellsTall = 0.25f;       // a cell's height over its width
constexpr int kSmallestIsland = 40;       // cells
constexpr float kOutlineError = 1.2f;     // cells
constexpr float kHeightSampleCells = 12;  // between samples of the ground's height
constexpr float kHeightError = 0.8f;      // cells

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Solid BoxSolid(const Mat4& matrix, Vec3 center, Vec3 size) {
    Solid box;
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the side on x, y and z: corner 5 is (0.5, -0.5, 0.5) times the size
        // from the center.
        const Vec3 side = Vec3(i & 1, (i >> 1) & 1, i >> 2) - 0.5f;
        box.corners.emplace_back(matrix * Vec4(center + side * size, 1));
    }
    // Two triangles a side: top, bottom, low z, high z, low x, high x. They wind so that their
    // normals point outwards, since Recast takes a triangle as walkable by its upward normal.
    box.indices = {2, 6, 7, 2, 7, 3, 0, 1, 5, 0, 5, 4, 0, 2, 3, 0, 3, 1,
                   4, 5, 7, 4, 7, 6, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
    return box;
}

// Round colliders count as their bounds.
Solid SolidOf(const Collider& collider) {
    const Mat4& matrix = collider.Owner().WorldMatrix();
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider))
        return BoxSolid(matrix, box->Center(), box->Size());
    const auto* meshed = dynamic_cast<const MeshCollider*>(&collider);
    // These bounds are in world space already, hence the identity matrix.
    if (!meshed) return BoxSolid(Mat4(1), collider.WorldBounds().Center(), collider.WorldBounds().Size());

    const Mesh& mesh = *meshed->GetMesh();
    // A mesh that is not convex counts as open, so only its surface is rasterized and the space
    // beneath its roofs can still be walked in.
    Solid solid{{}, {mesh.indices.begin(), mesh.indices.end()}, meshed->IsConvex()};
    for (const Mesh::Vertex& vertex : mesh.vertices)
        solid.corners.emplace_back(matrix * Vec4(vertex.position, 1));
    return solid;
}

int RadiusInCells(const NavMeshSettings& settings) {
    return static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize));
}

// Erosion also eats inwards from the edge of the field. The border has to be wider than that, so
// that the loss stays outside the tile and neighbours meet at their common side.
int BorderCells(const NavMeshSettings& settings) {
    return RadiusInCells(settings) + 3;
}

class TileBuilder {
public:
    // Headroom rounds up and climb rounds down, both to the strict side: with cells 0.05 tall, a
    // height of 1.82 needs 37 cells, and a step of 0.33 allows 6.
    TileBuilder(const NavMeshSettings& settings, Vec2Int tile)
        : settings(settings),
          tile(tile),
          reach(TileReach(settings, tile)),
          cellHeight(settings.cellSize * kCellsTall),
          headroom(static_cast<int>(std::ceil(settings.agentHeight / cellHeight))),
          climb(static_cast<int>(settings.stepHeight / cellHeight)) {}

    // A closed solid is filled from its floor to its roof, or there would be a room to walk in inside it.
    void Add(const Solid& solid) {
        if (!solid.closed) return Rasterize(solid, *field);
        Rasterize(solid, *scratch);
        for (int i = 0; i < scratch->width * scratch->height; ++i) {
            // Taking the column out also empties the scratch field for the next solid. The spans
            // themselves belong to the field's pools and are freed with it.
            rcSpan* lowest = std::exchange(scratch->spans[i], nullptr);
            if (!lowest) continue;
            const rcSpan* highest = lowest;
            while (highest->next) highest = highest->next;
            // A floor at 10 to 12 and a roof at 30 to 32 become one span from 10 to 32, walkable
            // if the roof is. Both fields have the same size, so i means the same column in each.
            rcAddSpan(&context, *field, i % field->width, i / field->width, lowest->smin, highest->smax,
                      highest->area, climb);
        }
    }

    TileData Finish() {
        // Makes low kerbs and steps walkable from the ground beside them. It comes first, so that
        // the spans it adds are checked for headroom as well.
        rcFilterLowHangingWalkableObstacles(&context, climb, *field);
        rcFilterWalkableLowHeightSpans(&context, headroom, *field);

        const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
        const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
        const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
        const Owned<rcPolyMeshDetail> heights(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
        // Each step reads what the one before it made, and the chain stops at the first that
        // fails. A tile without outlines or polygons is no error: it ends as empty data.
        const bool built =
            rcBuildCompactHeightfield(&context, headroom, climb, *field, *open) &&
            rcErodeWalkableArea(&context, RadiusInCells(settings), *open) &&
            rcBuildLayerRegions(&context, *open, BorderCells(settings), kSmallestIsland) &&
            rcBuildContours(&context, *open, kOutlineError, 0, *outlines) && outlines->nconts > 0 &&
            rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons) && polygons->npolys > 0 &&
            rcBuildPolyMeshDetail(&context, *polygons, *open, kHeightSampleCells * settings.cellSize,
                                  kHeightError * settings.cellSize, *heights);
        return built ? Pack(*polygons, *heights) : TileData{};
    }

private:
    Owned<rcHeightfield> NewField() {
        Owned<rcHeightfield> made(rcAllocHeightfield(), rcFreeHeightField);
        // With a radius of 3 cells the border is 6, and the field is 56 + 12 = 68 cells wide.
        const int cells = kTileCells + 2 * BorderCells(settings);
        rcCreateHeightfield(&context, *made, cells, cells, &reach.min.x, &reach.max.x, settings.cellSize,
                            cellHeight);
        return made;
    }

    void Rasterize(const Solid& solid, rcHeightfield& into) {
        // Without this, the first corner of an empty solid would be read below.
        if (solid.indices.empty()) return;
        const int corners = static_cast<int>(solid.corners.size());
        const int triangles = static_cast<int>(solid.indices.size() / 3);
        // Starts as zeros, Recast's mark for unwalkable, because the next call only sets the
        // triangles that are flat enough.
        std::vector<unsigned char> areas(triangles);
        const float* points = &solid.corners[0].x;
        rcMarkWalkableTriangles(&context, settings.maxSlope, points, corners, solid.indices.data(), triangles,
                                areas.data());
        rcRasterizeTriangles(&context, points, corners, solid.indices.data(), areas.data(), triangles, into,
                             climb);
    }

    TileData Pack(rcPolyMesh& polygons, const rcPolyMeshDetail& heights) const {
        // Detour's default filter passes over polygons that have no flag set, so each gets one.
        std::fill_n(polygons.flags, polygons.npolys, 1);
        dtNavMeshCreateParams tileData{};
        tileData.verts = polygons.verts;
        tileData.vertCount = polygons.nverts;
        tileData.polys = polygons.polys;
        tileData.polyAreas = polygons.areas;
        tileData.polyFlags = polygons.flags;
        tileData.polyCount = polygons.npolys;
        tileData.nvp = polygons.nvp;
        tileData.detailMeshes = heights.meshes;
        tileData.detailVerts = heights.verts;
        tileData.detailVertsCount = heights.nverts;
        tileData.detailTris = heights.tris;
        tileData.detailTriCount = heights.ntris;
        tileData.walkableHeight = settings.agentHeight;
        tileData.walkableRadius = settings.agentRadius;
        // The height mesh may stray from the ground by this error, so it is added to the step.
        tileData.walkableClimb = settings.stepHeight + kHeightError * settings.cellSize;
        tileData.tileX = tile.x;
        tileData.tileY = tile.y;
        // Recast has already taken the border off these bounds while tracing the outlines.
        rcVcopy(tileData.bmin, polygons.bmin);
        rcVcopy(tileData.bmax, polygons.bmax);
        tileData.cs = settings.cellSize;
        tileData.ch = cellHeight;

        // The bytes come from Detour's allocator, and whoever receives them must free them or hand
        // them to a mesh that does.
        TileData packed;
        return dtCreateNavMeshData(&tileData, &packed.bytes, &packed.size) ? packed : TileData{};
    }

    const NavMeshSettings& settings;
    Vec2Int tile;
    Bounds reach;
    float cellHeight;
    int headroom;  // cells
    int climb;     // cells
    rcContext context{false};
    // Both fields are made from reach, cellHeight and context, so they must stay declared after
    // those.
    Owned<rcHeightfield> field = NewField();
    Owned<rcHeightfield> scratch = NewField();
};

}  // namespace

Bounds TileReach(const NavMeshSettings& settings, Vec2Int tile) {
    const float side = kTileCells * settings.cellSize;
    // A tile's y counts along the world's z. With cells of 0.2 a side is 11.2, so tile (2, 1)
    // starts 22.4 along x and 11.2 along z.
    const Vec3 corner = settings.min + Vec3(tile.x, 0, tile.y) * side;
    const Vec3 border = Flat(kOne) * (static_cast<float>(BorderCells(settings)) * settings.cellSize);
    return {corner - border, corner + Vec3(side, settings.max.y - settings.min.y, side) + border};
}

std::vector<Solid> SolidsOf(const std::vector<Ref<Collider>>& colliders) {
    std::vector<Solid> solids;
    solids.reserve(colliders.size());
    for (const Ref<Collider>& collider : colliders) solids.push_back(SolidOf(*collider));
    return solids;
}

TileData BuildTile(const NavMeshSettings& settings, Vec2Int tile, const std::vector<Solid>& solids) {
    if (solids.empty()) return {};
    TileBuilder builder(settings, tile);
    for (const Solid& solid : solids) builder.Add(solid);
    return builder.Finish();
}

}  // namespace engine::navigation
