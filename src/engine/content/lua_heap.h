#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace engine {

/// The memory of one Lua state. Running a city's descriptions makes and frees a million small things, which
/// are cut here from large blocks and kept in a list for each size once freed; the blocks go with the state.
class LuaHeap {
public:
    LuaHeap() = default;
    ~LuaHeap();
    LuaHeap(const LuaHeap&) = delete;
    LuaHeap& operator=(const LuaHeap&) = delete;

    /// Lua's allocator, with the heap as its `ud`.
    static void* Allocate(void* heap, void* block, size_t oldSize, size_t newSize) noexcept;

private:
    static constexpr size_t kGrain = 16;
    static constexpr size_t kLargestSmall = 256;
    static constexpr size_t kBlockSize = 256 * 1024;

    static bool IsSmall(size_t size) { return size <= kLargestSmall; }
    static size_t SizeClass(size_t size) { return (size - 1) / kGrain; }
    void* Take(size_t size) noexcept;
    void Give(void* piece, size_t size) noexcept;

    struct Freed {
        Freed* next;
    };
    std::array<Freed*, kLargestSmall / kGrain> freed{};
    std::vector<void*> blocks;
    char* rest = nullptr;  // of the newest block, not yet handed out
    char* end = nullptr;
};

}  // namespace engine
