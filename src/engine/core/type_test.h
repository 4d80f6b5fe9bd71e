#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

/// What a type test found for one class: whether it is a `T`, and how far into it its `T` starts.
struct Kinship {
    std::int32_t offset = 0;
    bool is = false;
};

/// The answers of one type test, for the classes that it met last. A cast is slow (a failed one compares the
/// names of classes), and the answer is the same for every object of a class, so it is worked out once. Most
/// tests meet a class or two; the table grows where classes would put out each other, up to room for a few
/// hundred: the UI's walk over its trees meets dozens, and a search of the component index meets every class
/// once.
class KinshipMemo {
public:
    const Kinship* Find(const std::type_info& type) const {
        if (entries.empty()) return nullptr;
        const Entry& entry = entries[Slot(type)];
        return entry.type == &type ? &entry.kinship : nullptr;
    }
    const Kinship& Add(const std::type_info& type, Kinship kinship);

private:
    struct Entry {
        const std::type_info* type = nullptr;
        Kinship kinship;
    };
    size_t Slot(const std::type_info& type) const {
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(&type) >> 3) * 0x9E3779B97F4A7C15ull >>
                                   (64 - slotBits));
    }
    void Resize(int bits);

    std::vector<Entry> entries;  // made at the first answer, so that a thread that asks nothing has none
    int slotBits = 0;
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
    const auto offset = cast ? reinterpret_cast<const std::byte*>(cast) - start : 0;
    return memo.Add(type, {static_cast<std::int32_t>(offset), cast != nullptr});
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
