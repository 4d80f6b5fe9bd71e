#pragma once

#include <functional>
#include <vector>

#include "engine/ui/canvas.h"

namespace engine {

class UIGraphic;

/// Arranges, draws and searches the canvases. A service.
class UISystem {
public:
    UISystem();

    void Add(Canvas& canvas);
    /// The objects that stop a pointer at that pixel, front first.
    std::vector<Ref<Object>> ObjectsAt(Vec2 point);

private:
    /// What an object takes over from those above it.
    struct Placing {
        UIFrame frame;
        Rect clip;
        float alpha = 1;
        bool blocksPointer = true;
    };
    using Visitor = std::function<void(UIGraphic&, const Placing&)>;

    const std::vector<Ref<Canvas>>& BackToFront();
    void Visit(const Visitor& visitor);
    static void VisitTree(Object& object, Placing placing, const Visitor& visitor);
    void Arrange();
    void Draw();

    std::vector<Ref<Canvas>> canvases;
};

}  // namespace engine
