#pragma once

#include <optional>

#include "engine/graphics/picture.h"

namespace engine {

/// A repeating picture for materials. Content either lists its pixels, the top row first, or has it
/// photographed: `{ size = { 2, 1 }, pixels = { "#000000", "#FFFFFF" } }`, `{ picture = { "prefabs/cow" } }`.
struct Texture {
    static void Describe(Fields<Texture>& f);
    Image ToImage() const;

    Vec2Int size{1, 1};
    std::vector<Color> pixels{Color{}};
    std::optional<PrefabView> picture;
    bool smooth = true;  // otherwise its pixels show as squares

private:
    void CheckSize(Reader& reader);
};

}  // namespace engine
