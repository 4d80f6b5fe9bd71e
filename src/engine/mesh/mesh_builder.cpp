/*
 * Gathers placed and painted surfaces into one mesh. Adding a surface moves its points into model
 * space, emits vertices with normal, colour, uv and skin, and keeps the triangles in a list for
 * their slot; it also notes the new vertices under the surface's part. Blend regions look those
 * up, so they come after the surfaces they bend. Finish comes last and once, as it appends the
 * slots' lists to the mesh.
 */
#include "engine/mesh/mesh_builder.h"

#include <algorithm>
#include <cmath>

#include "engine/content/reader.h"

namespace engine {
namespace {

constexpr int kMostSlots = 16;

// Clamps first, so that a brightened colour stops at 255 instead of wrapping; 0.5 gives 128.
uint8_t ToByte(float unit) {
    return static_cast<uint8_t>(std::lround(Clamp01(unit) * 255));
}

/// From -1 to 1, and always the same for one place, so that points which coincide stay together.
float Scatter(Vec3 place, uint32_t salt) {
    uint32_t hash = salt;
    for (int axis = 0; axis < 3; ++axis) {
        // Places are rounded to 1/97 of a unit before hashing. The salt gives one place different
        // numbers for different uses.
        hash = (hash ^ static_cast<uint32_t>(RoundToInt(place[axis] * 97))) * 0x9E3779B1u;
        hash ^= hash >> 15;
    }
    return static_cast<float>(hash & 0xFFFF) / 0x7FFF - 1;
}

Bounds BoundsOf(const Surface& surface) {
    Bounds bounds{surface.points[0].position, surface.points[0].position};
    for (const Surface::Point& point : surface.points) bounds = bounds.Including(point.position);
    return bounds;
}

void Place(Surface& surface, const ShapeStyle& style) {
    for (Surface::Point& point : surface.points) {
        const Vec3 at = style.toModel * Vec4(point.position, 1);
        point.position = at;
        // All three numbers come from the place before it strays, so points that coincide in the
        // model, even of different shapes, move together if they are equally lumpy.
        if (style.lumpy > 0)
            point.position += Vec3(Scatter(at, 1), Scatter(at, 2), Scatter(at, 3)) * style.lumpy;
    }
    // A mirroring matrix reverses the winding, and this turns it back. Two mirrors cancel out and
    // need no flip.
    if (glm::determinant(glm::mat3(style.toModel)) < 0) surface.Flip();
    const Bounds bounds = BoundsOf(surface);
    for (Surface::Point& point : surface.points) {
        // Points without a height get one from the bounds, -1 at the bottom and 1 at the top.
        // Paint reads heights unchecked and relies on this.
        if (!point.height) point.height = InverseLerp(bounds.min.y, bounds.max.y, point.position.y) * 2 - 1;
    }
}

/// Unlike `Normalized`, this holds for the tiny faces of an eye.
Vec3 Direction(Vec3 v) {
    const float length = Length(v);
    return length > 0 ? v / length : kUp;
}

/// Spreads a texture once over the shape's bounds, as seen from the side that `normal` points to.
Vec2 ProjectedUv(const Bounds& bounds, Vec3 position, Vec3 normal) {
    // The floor keeps a flat shape from dividing by zero; along that axis `unit` is 0.
    const Vec3 unit = (position - bounds.min) / glm::max(bounds.Size(), Vec3(1e-6f));
    const Vec3 lean = glm::abs(normal);
    if (lean.y >= lean.x && lean.y >= lean.z) return {unit.x, unit.z};
    // Opposite sides run u in opposite directions, so that a texture is not mirrored on one of
    // them.
    if (lean.x > lean.z) return {normal.x > 0 ? unit.z : 1 - unit.z, unit.y};
    return {normal.z > 0 ? 1 - unit.x : unit.x, unit.y};
}

// A face's own colour wins over its point's, and that over the style's. The belly replaces the
// last two but not the first, and fade is mixed into whichever won.
std::array<uint8_t, 4> Paint(const Surface& surface, const Surface::Face& face, const Surface::Point& point,
                             const ShapeStyle& style) {
    Color color = face.color.value_or(point.color.value_or(style.color));
    float shade = 1;
    if (style.belly || style.vary > 0) {
        Vec4 sum(0);
        for (const uint32_t corner : face.corners)
            sum += Vec4(surface.points[corner].position, *surface.points[corner].height);
        // Compares the mean height without dividing: corners at -1, -1, 0 and 0 sum to -2, which
        // is below -0.3 * 4 = -1.2.
        if (style.belly && !face.color && sum.w < style.bellyLine * face.corners.size()) color = *style.belly;
        // The summed corners pick the shade, so a face has one brightness throughout. A `vary` of
        // 0.1 gives about 0.9 to 1.1.
        shade += style.vary * Scatter(sum, 4);
    }
    if (style.fade) color = Lerp(*style.fade, color, *point.height / 2 + 0.5f);
    return {ToByte(color.r * shade), ToByte(color.g * shade), ToByte(color.b * shade), ToByte(color.a)};
}

std::string OtherSide(std::string name) {
    if (const size_t at = name.find("Left"); at != name.npos) return name.replace(at, 4, "Right");
    if (const size_t at = name.find("Right"); at != name.npos) return name.replace(at, 5, "Left");
    return name;
}

}  // namespace

void MeshBuilder::Add(Surface surface, const ShapeStyle& style) {
    // An empty surface must stop here, since BoundsOf starts from the first point.
    if (surface.faces.empty()) return;
    if (style.slot < 0 || style.slot >= kMostSlots) return reader.Error("there is no slot {}", style.slot);
    if (style.slot >= std::ssize(slots)) slots.resize(style.slot + 1);
    Place(surface, style);
    const size_t first = mesh.vertices.size();
    Emit(surface, style);
    if (style.twoSided) {
        surface.Flip();
        Emit(surface, style);
    }
    // Without a part name both references are the same list, and the check below keeps vertices
    // from being listed twice.
    std::vector<uint32_t>&all = parts[""], &named = parts[style.part];
    for (size_t vertex = first; vertex < mesh.vertices.size(); ++vertex) {
        all.push_back(vertex);
        if (!style.part.empty()) named.push_back(vertex);
    }
}

void MeshBuilder::Emit(const Surface& surface, const ShapeStyle& style) {
    const bool smooth = style.smooth.value_or(surface.smooth);
    const Bounds bounds = BoundsOf(surface);
    std::vector<Vec3> normals(surface.points.size());
    for (const Surface::Face& face : surface.faces) {
        const Vec3 normal = surface.AreaNormal(face);
        for (const uint32_t corner : face.corners) normals[corner] += normal;
    }

    std::vector<std::optional<uint32_t>> latest(surface.points.size());  // each point's last vertex
    for (const Surface::Face& face : surface.faces) {
        const Vec3 flatNormal = surface.AreaNormal(face);
        if (SqrLength(flatNormal) == 0) continue;
        for (const uint32_t corner : face.corners) {
            const Surface::Point& point = surface.points[corner];
            const Vec3 normal = Direction(smooth ? normals[corner] : flatNormal);
            const auto color = Paint(surface, face, point, style);
            const Mesh::Vertex* old = latest[corner] ? &mesh.vertices[*latest[corner]] : nullptr;
            // A point's last vertex is shared if it looks the same. The uv needs no check, as it
            // follows from position and normal. `old` points into the list, so it must not be used
            // after the push_back below.
            if (old && old->normal == normal && old->color == color) continue;
            latest[corner] = mesh.vertices.size();
            mesh.vertices.push_back({point.position, normal, ProjectedUv(bounds, point.position, normal),
                                     color, ToByte(style.glow), ToByte(style.nightGlow),
                                     ToByte(style.gloss)});
            // Called without bones too, so a bone name in a boneless model is still reported.
            const Mesh::Skin skin = SkinOf(point, style);
            if (!mesh.bones.empty()) mesh.skin.push_back(skin);
        }
        for (const uint32_t i : surface.Triangulate(face))
            slots[style.slot].push_back(*latest[face.corners[i]]);
    }
}

Mesh::Skin MeshBuilder::SkinOf(const Surface::Point& point, const ShapeStyle& style) {
    Mesh::Skin skin;
    std::vector<Surface::Pull> pulls = point.pulls;
    std::erase_if(pulls, [](const Surface::Pull& pull) { return pull.weight <= 0; });
    if (pulls.empty()) pulls.emplace_back();
    std::ranges::stable_sort(pulls, std::greater(), &Surface::Pull::weight);
    // Sorted strongest first, so this drops the weakest beyond four.
    pulls.resize(std::min(pulls.size(), skin.bones.size()));
    float total = 0;
    for (const Surface::Pull& pull : pulls) total += pull.weight;
    for (size_t i = 0; i < pulls.size(); ++i) {
        skin.bones[i] = BoneIndex(pulls[i].bone.empty() ? style.bone : pulls[i].bone, style.swapsSides);
        if (i == 0) continue;
        skin.weights[i] = ToByte(pulls[i].weight / total);
        // The first bone keeps what the others leave of 255, so rounding cannot spoil the sum: of
        // two equal pulls the second gets 128 and the first 127.
        skin.weights[0] -= skin.weights[i];
    }
    return skin;
}

uint8_t MeshBuilder::BoneIndex(std::string name, bool swapsSides) {
    if (name.empty()) return 0;
    if (swapsSides) name = OtherSide(name);
    const auto found = std::ranges::find(mesh.bones, name, &Mesh::Bone::name);
    if (found != mesh.bones.end()) return static_cast<uint8_t>(found - mesh.bones.begin());
    reader.Error("unknown bone \"{}\"", name);
    return 0;
}

void MeshBuilder::Add(const BlendRegion& region) {
    if (!parts.contains(region.part)) return reader.Error("unknown part \"{}\"", region.part);
    auto shape = std::ranges::find(mesh.blendShapes, region.name, &Mesh::BlendShape::name);
    if (shape == mesh.blendShapes.end()) shape = mesh.blendShapes.insert(shape, {region.name, {}});

    // Earlier offsets of the same shape are loaded first, so a vertex in two regions gets one
    // entry with their sum.
    std::map<uint32_t, Mesh::BlendShape::Offset> offsets;
    for (const auto& offset : shape->offsets) offsets[offset.vertex] = offset;
    for (const uint32_t index : parts[region.part]) {
        const Mesh::Vertex& vertex = mesh.vertices[index];
        const Vec3 arm = vertex.position - region.at;
        // 1 at the centre and 0 on the ellipsoid's surface. With a falloff of 0.5, a vertex at
        // 0.75 of the radius has depth 0.25 and so a weight of a half, while the inner half moves
        // in full.
        const float depth = 1 - Length(arm / region.radius);
        if (depth <= 0) continue;
        const float weight = region.falloff > 0 ? SmoothStep(0, 1, depth / region.falloff) : 1;
        const Vec3 scale = Lerp(kOne, region.scale, weight);
        Mesh::BlendShape::Offset& offset = offsets[index];
        offset.vertex = index;
        offset.position += Euler(region.turn * weight) * (arm * scale) - arm + region.move * weight;
        // Dividing by the scale tilts the normal as stretching tilts a surface; the floor keeps a
        // scale of 0 from dividing by zero.
        offset.normal += Direction(vertex.normal / glm::max(scale, Vec3(0.01f))) - vertex.normal;
    }
    shape->offsets.clear();
    for (const auto& [index, offset] : offsets) shape->offsets.push_back(offset);
}

void MeshBuilder::Finish() {
    // Empty slots get their entry too, since a slot's position is its number.
    for (const std::vector<uint32_t>& indices : slots) {
        mesh.slots.push_back({uint32_t(mesh.indices.size()), uint32_t(indices.size())});
        mesh.indices.insert(mesh.indices.end(), indices.begin(), indices.end());
    }
    mesh.RecalculateBounds();
}

}  // namespace engine
