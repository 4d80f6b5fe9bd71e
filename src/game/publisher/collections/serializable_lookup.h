#pragma once

#include "game/publisher/collections/chained_table.h"

namespace game {

/// A key with its elements.
template <class TKey, class TElement>
struct Grouping : CollectionView<TElement> {
    TKey Key;
};

/// A hash multimap whose whole state can be saved. Entries are only ever appended, and `Count` counts them
/// all. It enumerates a grouping for each key, in the order in which the keys first came.
template <class TKey, class TElement>
class SerializableLookup : public ChainedTable<TKey, TElement, false>,
                           public Enumerable<SerializableLookup<TKey, TElement>, Grouping<TKey, TElement>> {
    using Base = ChainedTable<TKey, TElement, false>;
    using Group = Grouping<TKey, TElement>;
    using Base::arrays, Base::Find, Base::kNone, Base::version;

public:
    using Base::Base;

    void Add(const TKey& key, const TElement& element) { this->Insert(key, element); }
    bool Contains(const TKey& key) const { return Find(key) != kNone; }

    /// The key's elements, oldest first. The view fails once the lookup has changed.
    CollectionView<TElement> operator[](const TKey& key) const {
        std::vector<TElement> elements;
        for (int entry : EntriesOf(key)) elements.push_back(arrays.entriesValue[entry]);
        const VersionStamp stamp(version);
        const auto count = [stamp, size = static_cast<int>(elements.size())] {
            stamp.Check();
            return size;
        };
        return {count, [stamp, elements] { return Through(stamp, elements); }};
    }

    Enumerator<Group> GetEnumerator() const {
        std::vector<Group> groups;
        for (const TKey& key : DistinctKeys()) groups.push_back({(*this)[key], key});
        return Through(VersionStamp(version), std::move(groups));
    }

    /// Shrinks the capacity to exactly the count, and puts each key's entries together.
    void TrimExcess() {
        std::vector<int> entries;
        for (const TKey& key : DistinctKeys()) std::ranges::copy(EntriesOf(key), std::back_inserter(entries));
        this->Repack(entries);
    }

private:
    template <class T>
    static Enumerator<T> Through(VersionStamp stamp, std::vector<T> items) {
        const auto step = [items = std::move(items)](int& cursor) {
            return cursor < std::ssize(items) ? std::optional<T>(std::in_place, items[cursor++])
                                              : std::nullopt;
        };
        return {stamp, step};
    }

    std::vector<int> EntriesOf(const TKey& key) const {
        std::vector<int> entries;
        for (int entry = Find(key); entry != kNone; entry = Find(key, entry)) entries.push_back(entry);
        std::ranges::reverse(entries);
        return entries;
    }

    std::vector<TKey> DistinctKeys() const {
        std::vector<TKey> keys;
        for (int entry = 0; entry < arrays.count; ++entry) {
            const bool isOldest = Find(arrays.entriesKey[entry], entry) == kNone;
            if (isOldest) keys.push_back(arrays.entriesKey[entry]);
        }
        return keys;
    }
};

class TestLookup : public SerializableLookup<std::string, int> {};

}  // namespace game
