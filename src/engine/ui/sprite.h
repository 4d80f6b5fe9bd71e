#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/named_enum.h"

namespace engine {

struct PrefabView;

/// Ellipse and Box take two points, the centre and the full size. Polygon is closed and Line is open.
NAMED_ENUM(SpriteShapeKind, Ellipse, Box, Polygon, Line);

struct SpriteShape {
    static void Describe(Fields<SpriteShape>& f);

    SpriteShapeKind kind = SpriteShapeKind::Polygon;
    std::vector<Vec2> points;
    Color color;
    std::optional<Color> bottomColor;
    /// A box's corners; how far a polygon or a line reaches beyond its points.
    float radius = 0;
    float rotation = 0;  // of an ellipse or a box, anticlockwise
    float outline = 0;   // outside the shape
    Color outlineColor{0, 0, 0, 1};
    bool erase = false;  // cuts a hole in the shapes before it
};

/// A picture made of shapes, later ones on top, and so sharp at any size. Its origin is its centre; +Y is up.
struct Sprite {
    static void Describe(Fields<Sprite>& f);

    Vec2 size{100, 100};
    std::vector<SpriteShape> shapes;
    /// A prefab, photographed over the shapes.
    Asset<PrefabView> photo;
};

}  // namespace engine
