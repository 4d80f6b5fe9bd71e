#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

/// What a type test found for one class: whether it is a `T`, and how far into it its `T` starts.
struct Kinship {
    bool is = false;
    std::ptrdiff_t offset = 0;
};

/// The answers of one type test, for every class that it has met. A cast is slow (a failed one compares the
/// names of classes), and the answer is the same for every object of a class, so it is worked out once.
class KinshipMemo {
public:
    const Kinship* Find(const std::type_info& type) const {
        if (entries.empty()) return nullptr;
        for (size_t slot = Slot(type);; slot = (slot + 1) & (entries.size() - 1)) {
            if (entries[slot].type == &type) return &entries[slot].kinship;
            if (!entries[slot].type) return nullptr;
        }
    }
    const Kinship& Add(const std::type_info& type, Kinship kinship);

private:
    struct Entry {
        const std::type_info* type = nullptr;
        Kinship kinship;
    };
    size_t Slot(const std::type_info& type) const {
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(&type) >> 3) * 0x9E3779B97F4A7C15ull >>
                                   shift);
    }

    std::vector<Entry> entries;  // open addressing, never more than half full
    size_t used = 0;
    int shift = 64;
};

/// Whether `entity`, a polymorphic object, is a `T`, and where its `T` starts. Each thread keeps its own
/// answers.
template <class T, class Base>
const Kinship& KinshipOf(const Base& entity) {
    thread_local KinshipMemo memo;
    const std::type_info& type = typeid(entity);
    if (const Kinship* known = memo.Find(type)) [[likely]]
        return *known;
    const auto* cast = dynamic_cast<const T*>(&entity);
    const auto* start = reinterpret_cast<const std::byte*>(&entity);
    return memo.Add(type, {cast != nullptr, cast ? reinterpret_cast<const std::byte*>(cast) - start : 0});
}

/// `entity` as a `T`, or null.
template <class T, class Base>
T* CastTo(Base* entity) {
    if (!entity) return nullptr;
    const Kinship& kinship = KinshipOf<T>(*entity);
    if (!kinship.is) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<std::byte*>(entity) + kinship.offset);
}

}  // namespace engine
