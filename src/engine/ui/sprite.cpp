/*
 * Lists the fields of a sprite and its shapes by name for the content system.
 */
#include "engine/ui/sprite.h"

#include "engine/content/describe.h"
#include "engine/graphics/picture.h"

namespace engine {

void SpriteShape::Describe(Fields<SpriteShape>& f) {
    f.Field("kind", &SpriteShape::kind);
    // The one field declared as required: without at least two points a shape is not painted at
    // all.
    f.Required("points", &SpriteShape::points);
    f.Field("color", &SpriteShape::color);
    f.Field("bottomColor", &SpriteShape::bottomColor);
    f.Field("radius", &SpriteShape::radius);
    f.Field("rotation", &SpriteShape::rotation);
    f.Field("outline", &SpriteShape::outline);
    f.Field("outlineColor", &SpriteShape::outlineColor);
    f.Field("erase", &SpriteShape::erase);
}

void Sprite::Describe(Fields<Sprite>& f) {
    f.Field("size", &Sprite::size);
    f.Field("shapes", &Sprite::shapes);
    f.Field("photo", &Sprite::photo);
}

}  // namespace engine
