// Looking at the game and at its art.

#include <algorithm>
#include <set>

#include "engine/content/blueprint.h"
#include "engine/content/content.h"
#include "engine/content/describe.h"
#include "engine/core/find.h"
#include "engine/core/scene_graph.h"
#include "engine/core/service.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/picture.h"
#include "engine/platform/files.h"
#include "playtest/playthrough.h"

namespace playtest {
namespace {

using namespace engine;

/// The options of `contact_sheet` and `strip`.
struct Sheet {
    static void Describe(Fields<Sheet>& f) {
        f.Field("views", &Sheet::views);
        f.Field("size", &Sheet::size);
        f.Field("columns", &Sheet::columns);
        f.Field("zoom", &Sheet::zoom);
        f.Field("focus", &Sheet::focus);
        f.Field("night", &Sheet::night);
        f.Field("subject", &Sheet::subject);
    }

    std::vector<Vec2> views;  // yaw and pitch
    // The size of one tile; a strip of screenshots uses only the width.
    Vec2Int size{480, 400};
    int columns = 3;
    float zoom = 1;
    // In the subject's own space, so the point follows the subject as it moves.
    std::optional<Vec3> focus;
    bool night = false;
    // Used by Strip alone, which takes screenshots when this is empty.
    Ref<Object> subject;
};

void Save(const Playthrough& run, const std::string& name, const Image& image) {
    const std::string path = run.options.outFolder + "/" + name + ".png";
    if (!WriteFileAtomically(path, image.ToPng())) throw std::runtime_error("cannot write " + path);
}

Image Screenshot(Playthrough& run) {
    // Draws but runs no frame, so that looking does not move the game on.
    run.Game().Draw();
    return CaptureScreen();
}

/// Enough for a script to tell a picture from a blank.
Table Summary(const Image& image) {
    std::set<int> colors;
    double sum = 0;
    for (const Pixel& pixel : image.pixels) {
        // Keeps the upper four bits of each channel, 12 bits in all, so that near shades count as
        // one. The pixel 176, 180, 178 gives 11 for each channel and so the key 3003.
        colors.insert(pixel[0] >> 4 << 8 | pixel[1] >> 4 << 4 | pixel[2] >> 4);
        sum += pixel[0] + pixel[1] + pixel[2];
    }
    // The divisor is the sum of an all-white image, which puts brightness between 0 and 1.
    return {.entries = {{"brightness", sum / (3 * 255.0 * static_cast<double>(image.pixels.size()))},
                        {"colors", static_cast<int>(colors.size())},
                        {"height", image.size.y},
                        {"width", image.size.x}}};
}

/// The colours at screen points.
Table ColorsAt(const Image& image, const std::vector<Vec2>& points) {
    Table colors;
    for (const Vec2& point : points) {
        // A point outside the image reads the nearest pixel of its edge.
        const Vec2Int at = glm::clamp(Vec2Int(point), Vec2Int(0), image.size - 1);
        // Points and image rows count from opposite edges: in an image 400 high, y = 0 reads row
        // 399.
        const Pixel& pixel = image.At(at.x, image.size.y - 1 - at.y);
        colors.items.emplace_back(Table{.entries = {{"b", pixel[2]}, {"g", pixel[1]}, {"r", pixel[0]}}});
    }
    return colors;
}

/// Builds a prefab, or a model, without waking it. It goes at the end of the frame.
Object& BuildAsleep(const std::string& path) {
    // A file of any other kind is taken for a model, and its path becomes the mesh of a new
    // renderer.
    const std::string kind = Service<Content>().Load(path).AsTable().kind;
    const bool isPrefab = kind == "object" || kind == "prefab";
    Object& object = isPrefab
                         ? *BuildHeld({PrefabBlueprint(path).get(), 1}, nullptr, Completeness::Piece).at(0)
                         : Object::CreateHeld(path, nullptr);
    if (!isPrefab) {
        auto& renderer = static_cast<MeshRenderer&>(object.Attach(std::make_unique<MeshRenderer>()));
        Reader reader("contact_sheet");
        TypeOf(renderer)->Members().Field("mesh")->Read(static_cast<Entity*>(&renderer), path, reader);
    }
    // The object stays usable until the end of the frame, so it has to be photographed before
    // another frame runs.
    Destroy(object);
    return object;
}

/// A chequered floor under `bounds`, whose squares are 1, 10 or 100 metres wide.
Object& BuildFloor(const Bounds& bounds) {
    constexpr int kSquares = 60;
    // A diagonal of 30 halves to 15, whose logarithm rounds down to 1, which gives squares of 10
    // metres. Below 20 they are 1 metre wide, even for bounds of no size, where the logarithm is
    // minus infinity and the maximum turns it into 0.
    const float square = std::pow(10.0f, std::max(0.0f, std::floor(std::log10(Length(bounds.Size()) / 2))));
    auto mesh = std::make_shared<Mesh>();
    for (int i = 0; i < kSquares * kSquares; ++i) {
        const Vec2Int cell(i % kSquares, i / kSquares);
        const Pixel color = (cell.x + cell.y) % 2 ? Pixel{176, 180, 178, 255} : Pixel{166, 171, 170, 255};
        for (const Vec2Int& corner : {Vec2Int(0, 0), Vec2Int(0, 1), Vec2Int(1, 1), Vec2Int(1, 0)}) {
            // Taking off 30 squares centres the floor on its own origin.
            const Vec2 at = Vec2(cell + corner - kSquares / 2) * square;
            // Each square has four vertices of its own; shared ones would blend the two colours.
            mesh->vertices.push_back({.position = {at.x, 0, at.y}, .normal = kUp, .color = color});
        }
        for (const int corner : {0, 1, 2, 0, 2, 3}) mesh->indices.push_back(i * 4 + corner);
    }
    mesh->slots = {{0, static_cast<uint32_t>(mesh->indices.size())}};
    mesh->RecalculateBounds();

    Object& floor = Object::CreateHeld("Floor", nullptr);
    // Snaps to pairs of squares, so that the pattern stays put in the world while a subject moves
    // over it; steps of one square would swap the colours. With squares of 1 metre, a centre at
    // 3.4 gives 4. The 2 millimetres keep the floor from flickering through a flat underside.
    floor.SetPosition(glm::round(Flat(bounds.Center()) / (square * 2)) * (square * 2) +
                      kUp * (bounds.min.y - 0.002f));
    auto& renderer = static_cast<MeshRenderer&>(floor.Attach(std::make_unique<MeshRenderer>()));
    renderer.SetMesh({mesh});
    renderer.castShadows = false;
    Destroy(floor);
    return floor;
}

Image Tile(Object& subject, const Sheet& sheet, Vec2 angles) {
    const std::optional<Bounds> bounds = VisibleBounds(subject);
    if (!bounds) throw std::runtime_error(subject.Name() + " has nothing to show");
    // Adding the subject's own yaw makes the views relative to the way it faces.
    Viewpoint from{
        .size = sheet.size, .yaw = angles.x + subject.EulerAngles().y, .pitch = angles.y, .zoom = sheet.zoom};
    from.background = {0.80f, 0.86f, 0.92f};
    if (sheet.focus) from.focus = subject.TransformPoint(*sheet.focus);
    if (sheet.night) {
        from.background = {0.08f, 0.1f, 0.2f};
        from.lighting = {.sunIntensity = 0.06f,
                         .ambientSky = {0.25f, 0.3f, 0.48f},
                         .ambientGround = {0.2f, 0.2f, 0.3f},
                         .skyTop = from.background,
                         .horizon = from.background,
                         .hazeStart = 1e6f,
                         .night = 1};
    }
    // The floor is built anew for each tile, since its place and squares depend on the bounds of
    // this moment.
    return Photograph(subject, from, std::array{&BuildFloor(*bounds)});
}

Value ContactSheet(Playthrough& run, const Arguments& given) {
    Sheet sheet = given.Get<Sheet>(2, {});
    if (sheet.views.empty()) sheet.views = {{35, 15}, {90, 3}, {0, 5}, {215, 20}, {-50, 35}, {180, 75}};
    std::vector<Image> tiles;
    const bool several = given[0].IsTable();
    // Several subjects without chosen views get one view each: five of them make 5 tiles instead
    // of 30.
    if (several && given[2]["views"].IsNil()) sheet.views.resize(1);
    for (const Value& each : several ? given[0].Items() : std::vector{given[0]}) {
        // A text is a path to build from; anything else must be an object that already exists.
        Object& subject = each.IsText() ? BuildAsleep(each.Text()) : *Arguments::Read<Ref<Object>>(each);
        for (const Vec2& angles : sheet.views) tiles.push_back(Tile(subject, sheet, angles));
    }
    const Image image = Tiled(tiles, sheet.columns);
    Save(run, given.Get<std::string>(1), image);
    return Summary(image);
}

Value Strip(Playthrough& run, const Arguments& given) {
    const int count = given.Get<int>(1, 6);
    const int frames = RoundToInt(given.Get<float>(2, 0.1f) * Playthrough::kFramesPerSecond);
    const Sheet sheet = given.Get<Sheet>(3, {});
    std::vector<Image> tiles;
    for (int i = 0; i < count; ++i) {
        // The first picture shows the present moment, so 6 pictures span 5 gaps. If the game quits
        // during a gap, the next screenshot throws.
        if (i > 0) run.Frames(frames);
        if (sheet.subject) {
            tiles.push_back(Tile(*sheet.subject, sheet, sheet.views.empty() ? Vec2(90, 5) : sheet.views[0]));
        } else {
            const Image shot = Screenshot(run);
            // Keeps the screen's shape at the width asked for: 1280 by 720 becomes 480 by 270.
            tiles.push_back(shot.Resized({sheet.size.x, sheet.size.x * shot.size.y / shot.size.x}));
        }
    }
    Save(run, given.Get<std::string>(0), Tiled(tiles, sheet.columns));
    return {};
}

Value Stats(const Arguments&) {
    const DrawStats drawn = MeasureFrame();
    // Looked up by name, so the count is 0 where no such type is registered.
    const TypeInfo* body = FindType("Rigidbody");
    return Table{
        .entries = {{"bodies", body ? static_cast<int>(FindComponents(body->ComponentTest()).size()) : 0},
                    {"draw_calls", drawn.drawCalls},
                    {"objects", static_cast<int>(Service<SceneGraph>().ObjectCount())},
                    {"triangles", drawn.triangles}}};
}

const CallFamily kCalls([](Playthrough& run) {
    run.Define("screenshot", [&run](const Arguments& given) {
        const Image image = Screenshot(run);
        Save(run, given.Get<std::string>(0), image);
        return Summary(image);
    });
    run.Define("colors_at", [&run](const Arguments& given) {
        return ColorsAt(Screenshot(run), given.Get<std::vector<Vec2>>(0));
    });
    run.Define("contact_sheet", [&run](const Arguments& given) { return ContactSheet(run, given); });
    run.Define("strip", [&run](const Arguments& given) { return Strip(run, given); });
    run.Define("stats", Stats);
});

}  // namespace
}  // namespace playtest
