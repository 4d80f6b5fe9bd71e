#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/core/geometry.h"
#include "engine/ui/paint/bitmap.h"

namespace engine {

/// Keeps glyphs and sprites on the graphics card at the sizes they were last needed in. Small ones share a
/// page.
class UIAtlas {
public:
    struct Key {
        std::shared_ptr<const void> sprite;  // null for a glyph
        char32_t code = 0;
        int size = 0;
        int variant = 0;

        // clang-tidy 14 takes the zero that a defaulted comparison is weighed against for a pointer.
        // NOLINTNEXTLINE(modernize-use-nullptr)
        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        unsigned texture = 0;
        Rect uv;
        Rect pixels;  // around the point that it is drawn at
    };

    UIAtlas() = default;
    ~UIAtlas() { Clear(); }
    UIAtlas(const UIAtlas&) = delete;

    const Entry& Get(const Key& key, const std::function<UIBitmap()>& make);
    /// Starts afresh once it has grown large. Call between frames only.
    void Trim();

private:
    Entry Store(const UIBitmap& bitmap);
    unsigned AddTexture(Vec2Int size, const void* pixels);
    void Clear();

    std::map<Key, Entry> entries;
    std::vector<unsigned> textures;
    size_t pixelCount = 0;
    unsigned page = 0;
    Vec2Int cursor;
    int rowHeight = 0;
};

}  // namespace engine
