/*
 * Splits meshes along planes and closes the cuts. `ChunkOf` turns triangles into facets grouped by
 * shell, and `Cut` feeds them in that order to a `Cutter`, which sorts them to the front or the
 * back and divides those that cross. Each divided facet leaves a seam; when the shell changes, its
 * seams are chained into loops and capped. Caps are added before the next shell's facets, so both
 * results stay grouped and can be cut again.
 */
#include "kits/fracture/chunk.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace engine::fracture {
namespace {

constexpr float kWeld = 0.0005f;  // metres within which two points are one

/// Where the plane crosses one facet.
struct Seam {
    // A whole vertex, since the cap takes its colour from it.
    Mesh::Vertex from;
    Vec3 to;
};

// Rounds each coordinate to a cell of `kWeld` and packs the three into 63 bits. Negative cells
// wrap round, -1 becoming 2097151, and places repeat every 2^21 cells, about 1049 metres.
uint64_t PlaceKey(Vec3 place) {
    constexpr uint64_t kBits = 21;
    const auto cell = [](float at) {
        return static_cast<uint64_t>(std::llround(at / kWeld)) % (1u << kBits);
    };
    return cell(place.x) << 2 * kBits | cell(place.y) << kBits | cell(place.z);
}

/// For each vertex, the lowest-numbered one of its shell.
std::vector<uint32_t> FindShells(const Mesh& mesh) {
    std::vector<uint32_t> leader(mesh.vertices.size());
    std::iota(leader.begin(), leader.end(), 0);
    const auto find = [&](uint32_t vertex) {
        while (leader[vertex] != vertex) vertex = leader[vertex] = leader[leader[vertex]];
        return vertex;
    };
    const auto join = [&](uint32_t a, uint32_t b) {
        const uint32_t first = find(a);
        const uint32_t second = find(b);
        // The lower number stays the leader, which is what makes the result the lowest of its
        // shell.
        leader[std::max(first, second)] = std::min(first, second);
    };

    std::unordered_map<uint64_t, uint32_t> firstAt;
    for (uint32_t vertex = 0; vertex < leader.size(); ++vertex) {
        // Vertices that were doubled for another normal or uv have no index in common, so they are
        // joined by their place.
        join(vertex, firstAt.try_emplace(PlaceKey(mesh.vertices[vertex].position), vertex).first->second);
    }
    // Joins each corner to the first of its triangle: index 7 to index 6.
    for (size_t i = 0; i < mesh.indices.size(); ++i) join(mesh.indices[i], mesh.indices[i - i % 3]);
    for (uint32_t vertex = 0; vertex < leader.size(); ++vertex) leader[vertex] = find(vertex);
    return leader;
}

Mesh::Vertex Between(const Mesh::Vertex& a, const Mesh::Vertex& b, float t) {
    Mesh::Vertex mixed = a;
    mixed.position = Lerp(a.position, b.position, t);
    // A blend of two unit vectors is shorter than a unit.
    mixed.normal = Normalized(Lerp(a.normal, b.normal, t));
    mixed.uv = Lerp(a.uv, b.uv, t);
    for (size_t i = 0; i < mixed.color.size(); ++i)
        mixed.color[i] = static_cast<uint8_t>(Lerp(a.color[i], b.color[i], t));
    return mixed;
}

/// Takes one run of joined seams out of the list. Gives its corners if it is a closed loop.
std::vector<Vec3> TakeLoop(std::vector<Seam>& seams) {
    // Starts from the last seam and keeps taking the one that begins nearest to the open end.
    // Seams A to B, B to C and C to A give C, A, B. An open run is used up too, so the caller's
    // loop comes to an end.
    std::vector<Vec3> loop{seams.back().from.position};
    Vec3 end = seams.back().to;
    seams.pop_back();
    while (!seams.empty()) {
        const auto gap = [&](const Seam& seam) { return SqrLength(seam.from.position - end); };
        const auto next = std::ranges::min_element(seams, {}, gap);
        if (gap(*next) > kWeld * kWeld) break;
        loop.push_back(end);
        end = next->to;
        seams.erase(next);
    }
    if (Distance(end, loop.front()) > kWeld) loop.clear();
    return loop;
}

/// The convex hull of points in a plane, wound so that it faces along `normal`.
std::vector<Vec3> Outline(std::vector<Vec3> points, Vec3 normal) {
    // Askew, so that the edges of boxes do not tie.
    const Vec3 along = AngleAxis(17, normal) * Perpendicular(normal);
    // Walks the sorted points once for each side of the hull, the second time backwards, dropping
    // each corner that does not bulge outwards.
    std::ranges::sort(points, {}, [&](Vec3 point) { return Dot(point, along); });
    std::vector<Vec3> hull;
    for (int side = 0; side < 2; ++side) {
        // Keeps the second side from removing corners of the first.
        const size_t first = hull.size();
        for (const Vec3& point : points) {
            while (hull.size() >= first + 2) {
                const Vec3 before = hull[hull.size() - 2];
                const float bulge = Dot(Cross(hull.back() - before, point - before), normal);
                // The cross product over the distance is how far the corner stands off the line
                // between its neighbours. Under a tenth of `kWeld`, 0.05 mm, it counts as
                // straight.
                if (bulge > 0.1f * kWeld * Distance(before, point)) break;
                hull.pop_back();
            }
            hull.push_back(point);
        }
        // The last point of this side is the first of the other.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

// Needs the facets of a shell one after the other, and `Finish` after the last of them, which
// closes the last shell and moves both halves out.
class Cutter {
public:
    explicit Cutter(const Plane& plane) : plane(plane) {}

    void Add(Facet facet) {
        // Must come before `shell` and `slot` change, because the caps take both from the shell
        // that has just ended.
        if (facet.shell != shell) CloseShell();
        shell = facet.shell;
        slot = facet.slot;
        const auto ahead =
            std::ranges::count_if(facet.corners, [&](const auto& corner) { return Height(corner) > 0; });
        // A corner exactly on the plane counts as behind, so a facet that only touches it from
        // behind goes to the back whole and leaves no seam.
        if (ahead > 0 && ahead < std::ssize(facet.corners)) return Divide(facet);
        (ahead > 0 ? front : back).push_back(std::move(facet));
    }

    std::pair<Chunk, Chunk> Finish() {
        CloseShell();
        return {std::move(front), std::move(back)};
    }

private:
    float Height(const Mesh::Vertex& corner) const {
        return Dot(corner.position - plane.point, plane.normal);
    }

    void Divide(const Facet& facet) {
        Facet& ahead = front.emplace_back(Facet{{}, shell, slot, facet.isCap});
        Facet& behind = back.emplace_back(ahead);
        // At least one corner lies on the other side and two crossings are added, so neither part
        // has more than one corner extra: a triangle gives 3 and 4.
        ahead.corners.reserve(facet.corners.size() + 1);
        behind.corners.reserve(facet.corners.size() + 1);
        Seam& seam = seams.emplace_back();
        for (size_t i = 0; i < facet.corners.size(); ++i) {
            const Mesh::Vertex& a = facet.corners[i];
            const Mesh::Vertex& b = facet.corners[(i + 1) % facet.corners.size()];
            const float from = Height(a);
            const float to = Height(b);
            (from > 0 ? ahead : behind).corners.push_back(a);
            if ((from > 0) == (to > 0)) continue;
            // The heights lie on different sides of zero, so the divisor is not zero. Heights 3
            // and -1 give 0.75 of the way from `a` to `b`. Both parts get the same vertex, which
            // leaves no gap between them.
            const Mesh::Vertex crossing = Between(a, b, from / (from - to));
            ahead.corners.push_back(crossing);
            behind.corners.push_back(crossing);
            // Neighbouring facets run along their common edge in opposite directions, so where one
            // leaves the front the other enters it. That makes the end of one seam the start of
            // the next.
            if (from > 0) {
                seam.from = crossing;
            } else {
                seam.to = crossing.position;
            }
        }
    }

    void CloseShell() {
        while (!seams.empty()) {
            // Copied first, because `TakeLoop` removes this seam.
            const Mesh::Vertex skin = seams.back().from;
            const std::vector<Vec3> loop = TakeLoop(seams);
            // An open run comes back empty; its facets stay divided, without a cap.
            if (loop.size() < 3) continue;
            std::vector<Vec3> outline = Outline(loop, plane.normal);
            if (outline.size() < 3) continue;
            back.push_back(Cap(outline, plane.normal, skin));
            // The same outline wound the other way faces out of the front half.
            std::ranges::reverse(outline);
            front.push_back(Cap(outline, -plane.normal, skin));
        }
    }

    Facet Cap(const std::vector<Vec3>& outline, Vec3 normal, const Mesh::Vertex& skin) const {
        Facet cap{{}, shell, slot, true};
        cap.corners.reserve(outline.size());
        for (const Vec3& point : outline)
            cap.corners.push_back({.position = point, .normal = normal, .color = skin.color});
        return cap;
    }

    Plane plane;
    Chunk front, back;
    uint32_t shell = 0, slot = 0;
    std::vector<Seam> seams;  // of the current shell
};

}  // namespace

Chunk ChunkOf(const Mesh& mesh) {
    const std::vector<uint32_t> shells = FindShells(mesh);
    Chunk chunk;
    chunk.reserve(mesh.indices.size() / 3);
    for (uint32_t slot = 0; slot < mesh.slots.size(); ++slot) {
        const Mesh::Slot& run = mesh.slots[slot];
        for (uint32_t i = run.firstIndex; i < run.firstIndex + run.indexCount; i += 3) {
            const auto corner = [&](uint32_t k) { return mesh.vertices[mesh.indices[i + k]]; };
            chunk.push_back({{corner(0), corner(1), corner(2)}, shells[mesh.indices[i]], slot});
        }
    }
    // `Cutter` closes a shell as soon as the number changes, so one that came in two runs would be
    // capped from half its seams. Within a shell the order of the slots is kept.
    std::ranges::stable_sort(chunk, {}, &Facet::shell);
    return chunk;
}

std::pair<Chunk, Chunk> Cut(Chunk chunk, const Plane& plane) {
    Cutter cutter(plane);
    for (Facet& facet : chunk) cutter.Add(std::move(facet));
    return cutter.Finish();
}

Bounds BoundsOf(const Chunk& chunk) {
    // Starting from a real corner keeps the origin out of the box.
    const Vec3 first = chunk.front().corners.front().position;
    Bounds bounds{first, first};
    for (const Facet& facet : chunk) {
        for (const Mesh::Vertex& corner : facet.corners) bounds = bounds.Including(corner.position);
    }
    return bounds;
}

}  // namespace engine::fracture
