/*
 * Builds tuples by inheritance: each longer one stores only its last item and takes the rest from
 * the next shorter one. Saving, comparison and hashing follow the same layering, except that four
 * items are hashed as two pairs. Having `GetHashCode` and equality, a tuple can serve as a key in
 * the hash tables, which store the hashes, so a changed formula would no longer find keys saved
 * earlier.
 */
#pragma once

#include <fmt/core.h>

#include "game/publisher/collections/hashing.h"

namespace game {

/// Two, three or four items that can be saved. A class derives from one to fix the types.
template <class... Items>
class SerializableTuple;

// Unsigned, so that overflow wraps instead of being undefined. Order matters: 1 and 2 give 33 ^ 2
// = 35, while 2 and 1 give 66 ^ 1 = 67.
inline int CombineHashes(int first, int second) {
    return static_cast<int>(static_cast<uint32_t>(first) * 33 ^ static_cast<uint32_t>(second));
}

template <class T1, class T2>
class SerializableTuple<T1, T2> {
public:
    static void SavedFields(auto& f) {
        f.Field("item1", &SerializableTuple::item1);
        f.Field("item2", &SerializableTuple::item2);
    }

    SerializableTuple() = default;
    SerializableTuple(T1 item1, T2 item2) : item1(std::move(item1)), item2(std::move(item2)) {}

    const T1& Item1() const { return item1; }
    const T2& Item2() const { return item2; }
    bool operator==(const SerializableTuple&) const = default;
    int GetHashCode() const { return CombineHashes(StableHash(item1), StableHash(item2)); }
    std::string ToString() const { return fmt::format("({0}, {1})", item1, item2); }

protected:
    // Protected and not virtual: only a derived class can be created and destroyed, and never
    // deleted through a pointer to the tuple. Declaring it also means no implicit move, so moving
    // a tuple copies its items.
    ~SerializableTuple() = default;

    T1 item1{};
    T2 item2{};
};

template <class T1, class T2, class T3>
class SerializableTuple<T1, T2, T3> : public SerializableTuple<T1, T2> {
    using Shorter = SerializableTuple<T1, T2>;

public:
    static void SavedFields(auto& f) {
        // The shorter tuple's fields go first and on the same level, so the items are not nested
        // when saved.
        Shorter::SavedFields(f);
        f.Field("item3", &SerializableTuple::item3);
    }

    SerializableTuple() = default;
    SerializableTuple(T1 item1, T2 item2, T3 item3) : Shorter(item1, item2), item3(std::move(item3)) {}

    const T3& Item3() const { return item3; }
    // Compares the inherited items before this class's own.
    bool operator==(const SerializableTuple&) const = default;
    int GetHashCode() const { return CombineHashes(Shorter::GetHashCode(), StableHash(item3)); }
    // `this->` is required, because the base depends on the template parameters and its members
    // are not found by name alone.
    std::string ToString() const { return fmt::format("({0}, {1}, {2})", this->item1, this->item2, item3); }

protected:
    ~SerializableTuple() = default;

    T3 item3{};
};

template <class T1, class T2, class T3, class T4>
class SerializableTuple<T1, T2, T3, T4> : public SerializableTuple<T1, T2, T3> {
    using Shorter = SerializableTuple<T1, T2, T3>;

public:
    static void SavedFields(auto& f) {
        Shorter::SavedFields(f);
        f.Field("item4", &SerializableTuple::item4);
    }

    SerializableTuple() = default;
    SerializableTuple(T1 item1, T2 item2, T3 item3, T4 item4)
        : Shorter(item1, item2, item3), item4(std::move(item4)) {}

    const T4& Item4() const { return item4; }
    bool operator==(const SerializableTuple&) const = default;
    int GetHashCode() const {
        // Integers 1, 2, 3 and 4 give 35 for the first pair and 99 ^ 4 = 103 for the second, then
        // 1155 ^ 103 = 1252. The call skips a level, to the two-item base, to leave out the third
        // item.
        return CombineHashes(SerializableTuple<T1, T2>::GetHashCode(),
                             CombineHashes(StableHash(this->item3), StableHash(item4)));
    }
    std::string ToString() const {
        return fmt::format("({0}, {1}, {2}, {3})", this->item1, this->item2, this->item3, item4);
    }

protected:
    ~SerializableTuple() = default;

    T4 item4{};
};

}  // namespace game
