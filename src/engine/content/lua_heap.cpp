/*
 * Serves Lua's small blocks from large ones and leaves the rest to malloc. Allocate chooses
 * between the two by size, Take reuses a freed piece or cuts a new one, and Give takes pieces
 * back. The Lua state must be closed before its heap goes.
 */
#include "engine/content/lua_heap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace engine {

LuaHeap::~LuaHeap() {
    for (void* block : blocks) std::free(block);
}

// Lua gives the old size of every block it had, and a kind of object in its place for a new one.
void* LuaHeap::Allocate(void* heap, void* block, size_t oldSize, size_t newSize) noexcept {
    LuaHeap& self = *static_cast<LuaHeap*>(heap);
    if (!block) oldSize = 0;
    if (newSize == 0) {
        if (block) self.Give(block, oldSize);
        return nullptr;
    }
    if (block && IsSmall(oldSize) == IsSmall(newSize)) {
        if (!IsSmall(newSize)) return std::realloc(block, newSize);
        // Growing from 20 to 30 bytes stays in class 1, so the block stays put; 40 is class 2 and
        // moves.
        if (SizeClass(oldSize) == SizeClass(newSize)) return block;
    }
    void* moved = IsSmall(newSize) ? self.Take(newSize) : std::malloc(newSize);
    if (moved && block) {
        std::memcpy(moved, block, std::min(oldSize, newSize));
        self.Give(block, oldSize);
    }
    return moved;
}

void* LuaHeap::Take(size_t size) noexcept {
    const size_t sizeClass = SizeClass(size);
    if (Freed* piece = freed[sizeClass]) {
        freed[sizeClass] = piece->next;
        return piece;
    }
    // 100 bytes are class 6 and take 112. A block's tail too short for the piece is given up.
    const size_t rounded = (sizeClass + 1) * kGrain;
    if (static_cast<size_t>(end - rest) < rounded) {
        void* block = std::malloc(kBlockSize);
        if (!block) return nullptr;
        blocks.push_back(block);
        rest = static_cast<char*>(block);
        end = rest + kBlockSize;
    }
    return std::exchange(rest, rest + rounded);
}

// `size` must be the block's current one, as it alone tells which list, or free, it goes to.
void LuaHeap::Give(void* piece, size_t size) noexcept {
    if (!IsSmall(size)) return std::free(piece);
    const size_t sizeClass = SizeClass(size);
    freed[sizeClass] = new (piece) Freed{freed[sizeClass]};
}

}  // namespace engine
