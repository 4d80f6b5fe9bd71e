/*
 * Places active children by their distance from the parent's top left corner, in a line or in a
 * grid. Sizes are read as they stand, which relies on nested layouts having been arranged before.
 * With `fit`, a layout also writes its own size, for a layout above it to use.
 */
#include "engine/ui/widgets/layouts.h"

#include "engine/content/describe.h"

namespace engine {
namespace {

std::vector<UIRect*> ActiveChildren(const Object& parent) {
    std::vector<UIRect*> rects;
    for (const Object* child : parent.Children()) {
        const auto rect = child->GetComponent<UIRect>();
        if (rect && child->IsActive()) rects.push_back(rect.Get());
    }
    return rects;
}

/// `distance` runs from the parent's left or top edge to the child's.
void PlaceAlong(UIRect& child, int axis, float distance) {
    const bool down = axis == 1;
    // Heights grow upwards, so the top edge is anchor 1 and the left edge is anchor 0.
    child.anchorMin[axis] = child.anchorMax[axis] = down ? 1 : 0;
    Vec2 position = child.AnchoredPosition();
    // The anchored position is that of the pivot: a child 40 high with pivot 0.5, at distance 10
    // from the top, gets -10 - 40 + 20 = -30.
    position[axis] = (down ? -distance - child.size.y : distance) + child.size[axis] * child.pivot[axis];
    child.SetAnchoredPosition(position);
}

}  // namespace

REGISTER_TYPE(UIStack);
REGISTER_TYPE(UIGrid);

void UIStack::Describe(Fields<UIStack>& f) {
    f.Field("horizontal", &UIStack::horizontal);
    f.Field("spacing", &UIStack::spacing);
    f.Field("padding", &UIStack::padding);
    f.Field("align", &UIStack::align);
    f.Field("fit", &UIStack::fit);
}

void UIStack::Arrange() {
    const int axis = horizontal ? 0 : 1;
    const std::vector<UIRect*> children = ActiveChildren(Owner());
    // One spacing is taken off beforehand because the loop adds one per child. Three children of
    // 20 with spacing 5 and padding 10 make 15 + 75 = 90.
    float length = 2 * padding - (children.empty() ? 0 : spacing);
    for (const UIRect* child : children) length += child->size[axis] + spacing;
    if (fit) GetComponent<UIRect>()->size[axis] = length;

    // `align` shares out the spare room: a line of 90 in 190, with padding 10 and align 0.5,
    // starts at 60.
    float distance = padding + (FrameOf(Owner()).bounds.Size()[axis] - length) * align;
    for (UIRect* child : children) {
        PlaceAlong(*child, axis, distance);
        distance += child->size[axis] + spacing;
    }
}

void UIGrid::Describe(Fields<UIGrid>& f) {
    f.Field("cell", &UIGrid::cell);
    f.Field("spacing", &UIGrid::spacing);
    f.Field("columns", &UIGrid::columns);
    f.Field("byColumn", &UIGrid::byColumn);
    f.Field("fit", &UIGrid::fit);
}

void UIGrid::Arrange() {
    const std::vector<UIRect*> children = ActiveChildren(Owner());
    const int count = static_cast<int>(children.size());
    const int across = std::max(columns, 1);
    // Rounds up, so seven children in three columns take three rows. It is zero only without
    // children, when the loop that divides by it does not run.
    const int rows = (count + across - 1) / across;
    for (int i = 0; i < count; ++i) {
        const Vec2 place = byColumn ? Vec2(i / rows, i % rows) : Vec2(i % across, i / across);
        children[i]->size = cell;
        for (const int axis : {0, 1}) PlaceAlong(*children[i], axis, place[axis] * (cell + spacing)[axis]);
    }
    // No spacing follows the last row; the maximum keeps an empty grid from a negative height.
    if (fit) GetComponent<UIRect>()->size.y = std::max(rows * (cell.y + spacing.y) - spacing.y, 0.0f);
}

}  // namespace engine
