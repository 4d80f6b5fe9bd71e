#pragma once

#include "engine/ui/graphic.h"

namespace engine {

/// Lines its active children up from the top, or from the left, each at its own size.
class UIStack : public Component, public UIArranger {
public:
    static void Describe(Fields<UIStack>& f);
    void Arrange() override;

private:
    bool horizontal = false;
    float spacing = 0;
    float padding = 0;  // at both ends
    float align = 0;    // of the whole line: 0 at the start, 1 at the end
    bool fit = false;   // its own rectangle takes the line's length
};

/// Puts its active children in equal cells from the top left, a row at a time or a column at a time.
class UIGrid : public Component, public UIArranger {
public:
    static void Describe(Fields<UIGrid>& f);
    void Arrange() override;

private:
    Vec2 cell{100, 100};
    Vec2 spacing;
    int columns = 2;
    bool byColumn = false;
    bool fit = false;  // its own rectangle takes the rows' height
};

}  // namespace engine
