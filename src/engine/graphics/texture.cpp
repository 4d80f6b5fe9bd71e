/*
 * Checks a material's picture as it loads and turns it into an image, from its listed pixels or
 * from a prefab view.
 */
#include "engine/graphics/texture.h"

#include <algorithm>

#include "engine/content/describe.h"

namespace engine {

void Texture::Describe(Fields<Texture>& f) {
    f.Field("size", &Texture::size);
    f.Field("pixels", &Texture::pixels);
    f.Field("picture", &Texture::picture);
    f.Field("smooth", &Texture::smooth);
    f.AfterLoad(&Texture::CheckSize);
}

void Texture::CheckSize(Reader& reader) {
    // The defaults pass too, so content that gives only a picture gets by with its one pixel.
    if (size.x > 0 && size.y > 0 && std::ssize(pixels) == size.x * size.y) return;
    reader.Error("{} pixels do not fill {} by {}", pixels.size(), size.x, size.y);
    *this = {};
}

Image Texture::ToImage() const {
    if (picture) return *PictureOf(*picture);
    Image image(size);
    std::ranges::transform(pixels, image.pixels.begin(), ToPixel);
    return image;
}

}  // namespace engine
