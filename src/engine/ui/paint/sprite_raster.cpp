/*
 * Paints a sprite's shapes into a premultiplied bitmap whose row 0 is the bottom one. For each
 * shape, Extent limits the pixels visited, DistanceTo measures each pixel's centre in sprite
 * units, and PaintShape turns that distance into coverage for the body and its outline. Shapes are
 * blended in their listed order, and the photo, if there is one, goes over them all.
 */
#include <algorithm>

#include "engine/core/geometry.h"
#include "engine/graphics/picture.h"
#include "engine/ui/paint/bitmap.h"
#include "engine/ui/sprite.h"

// Each shape is a signed distance, negative inside, which gives smooth edges and outlines alike.
namespace engine {
namespace {

bool IsCentred(const SpriteShape& shape) {
    return shape.kind == SpriteShapeKind::Ellipse || shape.kind == SpriteShapeKind::Box;
}

float ToEllipse(Vec2 p, Vec2 half) {
    const float reach = Length(p / half);
    const float slope = Length(p / (half * half));
    return slope > 0 ? reach * (reach - 1) / slope : -std::min(half.x, half.y);
}

float ToBox(Vec2 p, Vec2 half, float radius) {
    radius = std::min({radius, half.x, half.y});
    const Vec2 beyond = glm::abs(p) - half + radius;
    return Length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

float ToPath(Vec2 p, const std::vector<Vec2>& points, bool closed) {
    float nearest = INFINITY;
    bool inside = false;
    // A closed path starts from its last point, so that the closing edge counts. An open one
    // starts with an edge of no length, which the small term in the division below allows for.
    Vec2 from = closed ? points.back() : points.front();
    for (const Vec2& to : points) {
        const Vec2 edge = to - from;
        const Vec2 away = p - from;
        const Vec2 gap = away - edge * Clamp01(glm::dot(away, edge) / (glm::dot(edge, edge) + 1e-9f));
        nearest = std::min(nearest, glm::dot(gap, gap));
        // Flips at each edge crossed on the way to the right, so an odd number means inside. The
        // first test also rules out level edges, and with them a division by zero.
        if ((from.y > p.y) != (to.y > p.y) && away.x < edge.x * away.y / edge.y) inside = !inside;
        from = to;
    }
    return closed && inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

float DistanceTo(const SpriteShape& shape, const glm::mat2& unturn, Vec2 p) {
    if (!IsCentred(shape))
        return ToPath(p, shape.points, shape.kind == SpriteShapeKind::Polygon) - shape.radius;
    const Vec2 local = unturn * (p - shape.points[0]);
    const Vec2 half = glm::max(shape.points[1] * 0.5f, 1e-3f);
    return shape.kind == SpriteShapeKind::Box ? ToBox(local, half, shape.radius) : ToEllipse(local, half);
}

Rect Extent(const SpriteShape& shape) {
    const Vec2 first = shape.points[0];
    if (IsCentred(shape)) {
        // Half the diagonal covers a turned shape at any angle: 60 by 80 gives 50 each way. The
        // colour gradient runs over this extent too.
        const Vec2 half = (shape.rotation == 0 ? shape.points[1] : Vec2(Length(shape.points[1]))) * 0.5f;
        return {first - half, first + half};
    }
    Rect extent{first, first};
    for (const Vec2& point : shape.points)
        extent = {glm::min(extent.min, point), glm::max(extent.max, point)};
    return {extent.min - shape.radius, extent.max + shape.radius};
}

Vec4 Premultiplied(Color color) {
    return Vec4(color.r, color.g, color.b, 1) * color.a;
}

void PaintShape(const SpriteShape& shape, Vec2 spriteSize, UIBitmap& bitmap) {
    const Vec2 density = Vec2(bitmap.size) / spriteSize;
    // The coarser axis sets the softness, which makes an edge about one of its pixels wide.
    const float sharpness = std::min(density.x, density.y);
    const Rect extent = Extent(shape);
    // The extra pixels on both sides leave room for the soft edge, and the limits keep the loops
    // inside the bitmap.
    const Vec2Int first =
        glm::max(Vec2Int((extent.min - shape.outline + spriteSize * 0.5f) * density) - 1, 0);
    const Vec2Int end =
        glm::min(Vec2Int((extent.max + shape.outline + spriteSize * 0.5f) * density) + 2, bitmap.size);
    const glm::mat2 unturn(glm::mat3_cast(AngleAxis(-shape.rotation, kForward)));
    const Vec4 top = Premultiplied(shape.color);
    const Vec4 bottom = Premultiplied(shape.bottomColor.value_or(shape.color));
    const Vec4 edge = Premultiplied(shape.outlineColor);

    for (int y = first.y; y < end.y; ++y) {
        const float height = (y + 0.5f) / density.y - spriteSize.y / 2;
        const Vec4 body = glm::mix(bottom, top, InverseLerp(extent.min.y, extent.max.y, height));
        for (int x = first.x; x < end.x; ++x) {
            const float distance =
                DistanceTo(shape, unturn, {(x + 0.5f) / density.x - spriteSize.x / 2, height});
            const float outer = Clamp01(0.5f - (distance - shape.outline) * sharpness);
            if (outer == 0) continue;
            const float inner = Clamp01(0.5f - distance * sharpness);
            const Vec4 ink = body * inner + edge * (outer - inner);
            glm::u8vec4& pixel = bitmap.pixels[y * bitmap.size.x + x];
            // An erasing shape adds no colour and only scales down what is there, by its own
            // coverage and alpha. The half rounds to the nearest byte.
            pixel =
                glm::min(Vec4(pixel) * (1 - ink.a) + (shape.erase ? Vec4() : ink * 255.0f) + 0.5f, 255.0f);
        }
    }
}

void PaintPhoto(PrefabView view, UIBitmap& bitmap) {
    view.size = bitmap.size;
    const std::shared_ptr<const Image> photo = PictureOf(view);
    for (int i = 0; i < std::ssize(bitmap.pixels); ++i) {
        // The photo's rows count from the top and the bitmap's from the bottom.
        const auto [r, g, b, a] = photo->At(i % bitmap.size.x, bitmap.size.y - 1 - i / bitmap.size.x);
        // Mixing towards an alpha of 255 also premultiplies the photo: its colour and its alpha
        // are both weighted by `a`.
        bitmap.pixels[i] = glm::mix(Vec4(bitmap.pixels[i]), Vec4(r, g, b, 255), a / 255.0f);
    }
}

}  // namespace

UIBitmap RasteriseSprite(const Sprite& sprite, Vec2Int size) {
    UIBitmap bitmap{size, std::vector<glm::u8vec4>(size.x * size.y)};
    for (const SpriteShape& shape : sprite.shapes) {
        // The distance and extent code reads the first two points without checking.
        if (shape.points.size() >= 2) PaintShape(shape, sprite.size, bitmap);
    }
    if (sprite.photo) PaintPhoto(*sprite.photo, bitmap);
    return bitmap;
}

}  // namespace engine
