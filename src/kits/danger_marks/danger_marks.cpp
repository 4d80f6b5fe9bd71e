#include "kits/danger_marks/danger_marks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/content/describe.h"
#include "engine/core/service.h"
#include "engine/graphics/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"

namespace engine {
namespace {

struct LitDangerMarks {
    std::vector<Ref<DangerMark>> marks;
};

}  // namespace

REGISTER_TYPE(DangerMark);
REGISTER_TYPE(DangerArrows);

void DangerMark::Describe(Fields<DangerMark>& f) {
    f.Field("color", &DangerMark::color);
}

void DangerMark::OnEnable() {
    Service<LitDangerMarks>().marks.emplace_back(*this);
}

void DangerMark::OnDisable() {
    std::erase(Service<LitDangerMarks>().marks, Ref<DangerMark>(*this));
}

void DangerArrows::Describe(Fields<DangerArrows>& f) {
    f.Field("margin", &DangerArrows::margin);
    f.Field("together", &DangerArrows::together);
}

std::optional<DangerArrows::Edge> DangerArrows::EdgeTowards(const Camera& camera, Vec3 world, Vec2 margin) {
    if (camera.Shows(world)) return std::nullopt;

    // The way across the screen is the way in the camera's own frame. What is behind it is seen as from
    // above, the nearer the bottom edge the more it is behind, however high it stands.
    const View view = camera.GetView();
    const Vec3 local = Inverse(view.rotation) * (world - view.position);
    const Vec2 across = local.z >= 0 ? Vec2(local) : Vec2(local.x, local.z);
    const Vec2 way = Length(across) > 1e-4f ? Normalized(across) : Vec2(0, -1);
    const Rect screen = camera.PixelRect();
    const Vec2 half = glm::max(screen.Size() * 0.5f - margin, Vec2(1));
    const float reach = std::min(way.x != 0 ? half.x / std::abs(way.x) : INFINITY,
                                 way.y != 0 ? half.y / std::abs(way.y) : INFINITY);
    return Edge{screen.Center() + way * reach, way};
}

void DangerArrows::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    auto arrow = Owner().Children().begin();
    const auto end = Owner().Children().end();
    std::vector<Vec3> marked;
    for (const Ref<DangerMark>& mark : Service<LitDangerMarks>().marks) {
        if (!camera || arrow == end) break;
        const Vec3 place = mark->Owner().Position();
        // Marks that lie together, such as an attacker's two eyes, share an arrow, or none while one is seen.
        if (std::ranges::any_of(marked, [&](Vec3 other) { return Distance(other, place) < together; }))
            continue;
        marked.push_back(place);
        if (const auto edge = EdgeTowards(*camera, place, margin * FrameOf(Owner()).Scale())) {
            Point(**arrow++, *edge, mark->color);
        }
    }
    for (; arrow != end; ++arrow) (*arrow)->SetActive(false);
}

void DangerArrows::Point(Object& arrow, const Edge& edge, Color color) {
    arrow.SetActive(true);
    arrow.GetComponent<UIRect>()->SetScreenPosition(edge.at);
    arrow.SetEulerAngles({0, 0, std::atan2(edge.way.y, edge.way.x) * kRadToDeg - 90});
    if (const auto graphic = arrow.GetComponent<UIGraphic>()) graphic->SetColor(color);
}

}  // namespace engine
