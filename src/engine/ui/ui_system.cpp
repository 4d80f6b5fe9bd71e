/*
 * Lays out, draws and hit-tests the registered canvases. The layout hook walks each canvas from
 * the leaves up, so a parent arranges itself around sizes already settled. Drawing and pointer
 * search share one walk, which goes back to front and hands a visitor each live graphic with the
 * frame, clip, alpha and pointer flag it inherits. What is drawn last is therefore found first.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/frame.h"
#include "engine/core/service.h"
#include "engine/ui/events.h"
#include "engine/ui/paint/painter.h"

namespace engine {
namespace {

constexpr float kSmallestScale = 1e-3f;

// A child with its own Canvas is left out here, or it would be walked twice: under its parent and
// as a canvas in the list.
bool BelongsToParentsCanvas(const Object& child) {
    return child.IsActive() && !child.GetComponent<Canvas>();
}

/// Children first, so that a layout knows the sizes of the layouts within it.
void ArrangeTree(Object& object) {
    for (Object* child : object.Children()) {
        if (BelongsToParentsCanvas(*child)) ArrangeTree(*child);
    }
    for (const auto& component : object.Components()) {
        auto* arranger = Object::As<UIArranger>(component.get());
        if (arranger && component->IsLive()) component->Guard([&] { arranger->Arrange(); });
    }
}

}  // namespace

UISystem::UISystem() {
    Service<UIEvents>();
    AddFrameHook(Phase::Layout, [this] { Arrange(); });
    AddFrameHook(Phase::DrawOverlay, [this] { Draw(); });
}

void UISystem::Add(Canvas& canvas) {
    if (std::ranges::find(canvases, Ref<Canvas>(canvas)) == canvases.end()) canvases.emplace_back(canvas);
}

const std::vector<Ref<Canvas>>& UISystem::BackToFront() {
    // Dead entries go first, because the sort below dereferences every reference.
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas || !canvas->IsLive(); });
    // The sort is not stable, so the handle's generation settles ties; canvases of equal order
    // could otherwise swap places between frames.
    std::ranges::sort(canvases, {}, [](const Ref<Canvas>& canvas) {
        return std::pair(canvas->order, canvas.GetHandle().generation);
    });
    return canvases;
}

void UISystem::Visit(const Visitor& visitor) {
    for (const Ref<Canvas>& canvas : BackToFront()) {
        const UIFrame frame = canvas->Frame();
        VisitTree(canvas->Owner(), {frame, frame.ScreenBounds()}, visitor);
    }
}

void UISystem::VisitTree(Object& object, Placing placing, const Visitor& visitor) {
    if (placing.frame.Scale() < kSmallestScale) return;
    // Alphas multiply downwards: a group of 0.5 within one of 0.5 gives 0.25. Once a group stops
    // blocking the pointer, no group below can turn that on again.
    if (const auto group = object.GetComponent<CanvasGroup>(); group && group->IsLive()) {
        placing.alpha *= Clamp01(group->alpha);
        placing.blocksPointer &= group->blocksPointer;
    }
    for (const auto& component : object.Components()) {
        auto* graphic = Object::As<UIGraphic>(component.get());
        if (graphic && graphic->IsLive()) visitor(*graphic, placing);
    }
    // The clip narrows after the object's own graphics were visited, so a mask cuts its
    // descendants but not itself.
    if (object.GetComponent<UIMask>()) {
        const Rect window = placing.frame.ScreenBounds();
        placing.clip = {glm::max(placing.clip.min, window.min), glm::min(placing.clip.max, window.max)};
    }
    const UIFrame frame = placing.frame;
    for (Object* child : object.Children()) {
        if (!BelongsToParentsCanvas(*child)) continue;
        placing.frame = FrameWithin(frame, *child);
        VisitTree(*child, placing, visitor);
    }
}

std::vector<Ref<Object>> UISystem::ObjectsAt(Vec2 point) {
    std::vector<Ref<Object>> found;
    Visit([&](UIGraphic& graphic, const Placing& placing) {
        // Alpha is not tested, so a fully transparent graphic still stops the pointer.
        if (!graphic.blocksPointer || !placing.blocksPointer || !placing.clip.Contains(point)) return;
        if (placing.frame.bounds.Contains(placing.frame.ToLocal(point))) found.emplace_back(graphic.Owner());
    });
    std::ranges::reverse(found);
    return found;
}

void UISystem::Arrange() {
    // Walks a copy, since arranging can raise events whose listeners may add a canvas and so
    // reallocate the list.
    for (const Ref<Canvas>& canvas : std::vector(BackToFront())) ArrangeTree(canvas->Owner());
}

void UISystem::Draw() {
    if (BackToFront().empty()) return;
    Painter& painter = Service<Painter>();
    painter.Begin();
    Visit([&](UIGraphic& graphic, const Placing& placing) {
        if (placing.alpha <= 0) return;
        painter.SetAlpha(placing.alpha);
        painter.SetClip(placing.clip);
        graphic.Guard([&] { graphic.Paint(painter, placing.frame); });
    });
    painter.End();
}

}  // namespace engine
