/*
 * Caches bitmaps as OpenGL textures: `Get` makes and stores one on its first use, packing small
 * ones in rows on a shared page. The textures stay until `Clear` drops them all together.
 */
#include "engine/ui/paint/atlas.h"

#include <GLES3/gl3.h>

#include <utility>

namespace engine {
namespace {

constexpr int kPageSize = 1024;
constexpr int kLargestShared = 256;
// Linear filtering would otherwise blend in the edge of a neighbour.
constexpr int kGap = 2;
// Room for twelve shared pages, or 48 MiB at four bytes a pixel.
constexpr size_t kMostPixels = 12 << 20;

}  // namespace

// `make` runs only for an unknown key. The reference stays valid as the map grows, but not past a
// `Trim` that clears it.
const UIAtlas::Entry& UIAtlas::Get(const Key& key, const std::function<UIBitmap()>& make) {
    const auto known = entries.find(key);
    return known != entries.end() ? known->second : entries[key] = Store(make());
}

void UIAtlas::Trim() {
    if (pixelCount > kMostPixels) Clear();
}

UIAtlas::Entry UIAtlas::Store(const UIBitmap& bitmap) {
    const Vec2Int size = bitmap.size;
    const Rect pixels{bitmap.offset, bitmap.offset + Vec2(size)};
    if (std::max(size.x, size.y) > kLargestShared) {
        return {AddTexture(size, bitmap.pixels.data()), {{0, 0}, {1, 1}}, pixels};
    }
    // Starts a new row above the tallest bitmap of this one: at x 900 a width of 200 would reach
    // 1100, beyond the page's 1024.
    if (cursor.x + size.x > kPageSize) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    if (!page || cursor.y + size.y > kPageSize) {
        // A full page stays in `textures`, since earlier entries still point to it. The zeroed
        // pixels keep the gaps transparent.
        page = AddTexture(Vec2Int(kPageSize), std::vector<uint32_t>(size_t{kPageSize} * kPageSize).data());
        cursor = {};
        rowHeight = 0;
    }
    glBindTexture(GL_TEXTURE_2D, page);
    glTexSubImage2D(GL_TEXTURE_2D, 0, cursor.x, cursor.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
    const Rect uv{Vec2(cursor) / float{kPageSize}, Vec2(cursor + size) / float{kPageSize}};
    cursor.x += size.x + kGap;
    rowHeight = std::max(rowHeight, size.y + kGap);
    return {page, uv, pixels};
}

unsigned UIAtlas::AddTexture(Vec2Int size, const void* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    pixelCount += static_cast<size_t>(size.x) * size.y;
    return textures.emplace_back(texture);
}

void UIAtlas::Clear() {
    glDeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
    textures.clear();
    entries.clear();
    pixelCount = 0;
    // Makes the next small bitmap open a page, which also resets the cursor and the row.
    page = 0;
}

}  // namespace engine
