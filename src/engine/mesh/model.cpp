/*
 * Reads a model's description into a mesh. Bones go first, because shapes name them. AddNode and
 * AddGroup then call each other down the tree, handing style and placement from a group to its
 * members and finished surfaces to a MeshBuilder. Blend shapes follow, as they act on vertices
 * already there, and Finish ends the work.
 */
#include <algorithm>

#include "engine/content/describe.h"
#include "engine/mesh/mesh_builder.h"
#include "engine/mesh/shapes.h"

namespace engine {
namespace {

// A skin stores a bone's number in one byte.
constexpr size_t kMostBones = 256;
constexpr Vec3 kMirror{-1, 1, 1};

/// What any shape or group may say. The style starts as that of the group around it.
struct Node : ShapeStyle {
    static void Describe(Fields<Node>& f) {
        f.Field("at", &Node::at);
        f.Field("color", &Node::color);
        f.Field("rotation", &Node::rotation);
        f.Field("scale", &Node::scale);
        f.Field("mirror", &Node::mirror);
        f.Field("belly", &Node::belly);
        f.Field("bellyLine", &Node::bellyLine);
        f.Field("fade", &Node::fade);
        f.Field("vary", &Node::vary);
        f.Field("lumpy", &Node::lumpy);
        f.Field("glow", &Node::glow);
        f.Field("nightGlow", &Node::nightGlow);
        f.Field("gloss", &Node::gloss);
        f.Field("slot", &Node::slot);
        f.Field("segments", &Node::segments);
        f.Field("smooth", &Node::smooth);
        f.Field("twoSided", &Node::twoSided);
        f.Field("bone", &Node::bone);
        f.Field("part", &Node::part);
    }

    // These four are not inherited: AddNode copies just the ShapeStyle part of the surroundings,
    // and a group's placement reaches its members through `toModel`.
    Vec3 at{};
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;
    bool mirror = false;
};

struct BoneRow {
    static void Describe(Fields<BoneRow>& f) {
        f.Required("name", &BoneRow::name);
        f.Field("parent", &BoneRow::parent);
        f.Field("at", &BoneRow::at);
    }

    std::string name;
    std::string parent;
    Vec3 at;
};

struct BlendRow : BlendRegion {
    static void Describe(Fields<BlendRow>& f) {
        f.Required("name", &BlendRow::name);
        f.Field("at", &BlendRow::at);
        f.Field("radius", &BlendRow::radius);
        f.Field("falloff", &BlendRow::falloff);
        f.Field("move", &BlendRow::move);
        f.Field("scale", &BlendRow::scale);
        f.Field("turn", &BlendRow::turn);
        f.Field("part", &BlendRow::part);
        f.Field("mirror", &BlendRow::mirror);
    }

    bool mirror = false;
};

// An unknown kind yields an empty surface, which the builder skips, so reading goes on with the
// next node.
Surface MakeSurface(const std::string& kind, const Value& fields, int segments, Reader& reader) {
    if (kind == "box") return MakeBox(fields, segments, reader);
    if (kind == "faces") return MakeFaces(fields, segments, reader);
    if (kind == "lathe") return MakeLathe(fields, segments, reader);
    if (kind == "loft") return MakeLoft(fields, segments, reader);
    if (kind == "extrude") return MakeExtrusion(fields, segments, reader);
    reader.Error("unknown shape \"{}\"", kind);
    return {};
}

/// Reads the entries that every node has, and gives back the others.
Table ReadCommon(Node& node, const Table& table, Reader& reader) {
    Table others;
    for (const Table::Entry& entry : table.entries) {
        const Reader::Step step(reader, entry.name);
        const FieldInfo* field = Codec<Node>::Members().Field(entry.name);
        field ? field->Read(&node, entry.value, reader) : others.entries.push_back(entry);
    }
    return others;
}

void AddNode(MeshBuilder& builder, const Value& value, const ShapeStyle& outer, Reader& reader);

void AddGroup(MeshBuilder& builder, const Table& group, const ShapeStyle& style, Reader& reader) {
    for (size_t i = 0; i < group.items.size(); ++i) {
        const Reader::Step step(reader, i);
        AddNode(builder, group.items[i], style, reader);
    }
}

void AddNode(MeshBuilder& builder, const Value& value, const ShapeStyle& outer, Reader& reader) {
    if (value.IsFlag() && !value.Flag()) return;  // what `condition and shape` leaves
    const Table& table = value.AsTable();
    const bool isShape = table.kind == "shape";
    if (!reader.Expect(isShape || (value.IsTable() && table.kind.empty()), "a shape", value)) return;

    Node node{outer};
    Table own = ReadCommon(node, table, reader);
    Surface surface;
    if (isShape) {
        const Reader::Step step(reader, table.name);
        // ReadCommon hands on the named entries that it did not use; the unnamed items have to be
        // added for the shape to see them.
        own.items = table.items;
        surface = MakeSurface(table.name, std::move(own), node.segments, reader);
    } else {
        // One model may be a group of another, whose bones and blend shapes are then the ones that count.
        for (const auto& [name, unused] : own.entries) {
            if (name != "bones" && name != "blendShapes") reader.Error("unknown field \"{}\"", name);
        }
    }

    const Mat4 placement = Compose(node.at, node.rotation, node.scale);
    // The node's own placement applies first, then that of the groups around it.
    node.toModel = outer.toModel * placement;
    if (node.mirror) {
        ShapeStyle image = node;
        // The mirror sits between the group and the node's placement, so it reflects across the
        // group's x = 0 plane: a shape at (2, 0, 0) gets its image at (-2, 0, 0).
        image.toModel = outer.toModel * Compose(kZero, kNoRotation, kMirror) * placement;
        // Toggled rather than set, as the image of something inside an image is back on its own
        // side and keeps its bone names.
        image.swapsSides = !node.swapsSides;
        // The surface is copied because the node itself still needs it below; a group's members
        // are read a second time instead.
        isShape ? builder.Add(surface, image) : AddGroup(builder, table, image, reader);
    }
    isShape ? builder.Add(std::move(surface), node) : AddGroup(builder, table, node, reader);
}

template <class Row>
std::vector<Row> ReadRows(const Value& model, std::string_view name, Reader& reader) {
    const Reader::Step step(reader, name);
    return model[name].IsNil() ? std::vector<Row>{} : ReadValue<std::vector<Row>>(model[name], reader);
}

void ReadBones(Mesh& mesh, const Value& model, Reader& reader) {
    // Looks at the bones read so far, so a parent must be listed before its children.
    const auto known = [&](const std::string& name) {
        return std::ranges::count(mesh.bones, name, &Mesh::Bone::name) > 0;
    };
    for (const BoneRow& row : ReadRows<BoneRow>(model, "bones", reader)) {
        if (known(row.name)) reader.Error("the bone \"{}\" is defined twice", row.name);
        if (!row.parent.empty() && !known(row.parent)) reader.Error("unknown bone \"{}\"", row.parent);
        // `at` counts from the model's origin, whatever the parent. For a bone at (0, 2, 0), a
        // vertex at (0, 2.5, 0) lies at (0, 0.5, 0) in the bone's space.
        mesh.bones.push_back({row.name, Compose(-row.at, kNoRotation, kOne)});
    }
    if (mesh.bones.size() > kMostBones) reader.Error("more than {} bones", kMostBones);
}

}  // namespace

void Codec<Mesh>::Read(Mesh& out, const Value& value, Reader& reader) {
    // Clears what `out` held, since bones, vertices and indices are all appended.
    out = {};
    ReadBones(out, value, reader);
    MeshBuilder builder(out, reader);
    AddNode(builder, value, {}, reader);
    for (BlendRow& row : ReadRows<BlendRow>(value, "blendShapes", reader)) {
        // A mirrored row is added twice under one name, so both sides end up in the same blend
        // shape.
        builder.Add(row);
        if (!row.mirror) continue;
        row.at *= kMirror;
        row.move *= kMirror;
        // A mirror in x keeps the turn about x and reverses the other two: (10, 20, 30) becomes
        // (10, -20, -30).
        row.turn *= -kMirror;
        builder.Add(row);
    }
    builder.Finish();
}

}  // namespace engine
