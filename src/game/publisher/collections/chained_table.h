#pragma once

#include <climits>

#include "engine/core/log.h"
#include "game/publisher/collections/collection_view.h"
#include "game/publisher/collections/hashing.h"
#include "kits/save_file/stored.h"

namespace game {

/// The stored state of a chained hash table: five arrays of one length, the capacity.
template <class TKey, class TValue, bool kHasFreeList>
struct TableArrays {
    static constexpr int kNone = -1;

    static void SavedFields(auto& f) {
        f.Field("buckets", &TableArrays::buckets);
        f.Field("count", &TableArrays::count);
        f.Field("entriesHashCode", &TableArrays::entriesHashCode);
        f.Field("entriesNext", &TableArrays::entriesNext);
        f.Field("entriesKey", &TableArrays::entriesKey);
        f.Field("entriesValue", &TableArrays::entriesValue);
        if (!kHasFreeList) return;
        f.Field("freeCount", &TableArrays::freeCount);
        f.Field("freeList", &TableArrays::freeList);
    }

    explicit TableArrays(int capacity = 0) { Resize(capacity); }

    int Capacity() const { return static_cast<int>(buckets.size()); }
    bool IsLive(int entry) const { return entriesHashCode[entry] != kNone; }

    void Resize(int capacity) {
        buckets.assign(capacity, kNone);
        entriesHashCode.resize(capacity);
        entriesNext.resize(capacity);
        entriesKey.resize(capacity);
        entriesValue.resize(capacity);
        for (int entry = 0; entry < count; ++entry) {
            if (IsLive(entry)) Link(entry);
        }
    }

    /// Takes a freed slot before a new one.
    void Insert(int hash, TKey key, TValue value) {
        if (freeCount == 0 && count == Capacity()) Resize(HashHelpers::ExpandPrime(count));
        const int entry = freeCount > 0 ? freeList : count++;
        if (freeCount > 0) {
            freeList = entriesNext[entry];
            --freeCount;
        }
        entriesHashCode[entry] = hash;
        entriesKey[entry] = std::move(key);
        entriesValue[entry] = std::move(value);
        Link(entry);
    }

    void Free(int entry) {
        int* link = &buckets[entriesHashCode[entry] % Capacity()];
        while (*link != entry) link = &entriesNext[*link];
        *link = entriesNext[entry];
        entriesHashCode[entry] = kNone;
        entriesNext[entry] = std::exchange(freeList, entry);
        entriesKey[entry] = {};
        entriesValue[entry] = {};
        ++freeCount;
    }

    /// Every used slot is on exactly one chain, which is the right one for it and has an end.
    bool IsSound() const {
        for (size_t size :
             {entriesHashCode.size(), entriesNext.size(), entriesKey.size(), entriesValue.size()}) {
            if (size != buckets.size()) return false;
        }
        if (count < 0 || count > Capacity()) return false;
        std::vector<bool> seen(count);
        const auto walk = [&](int entry, int bucket) {
            for (; entry != kNone; entry = entriesNext[entry]) {
                if (entry < 0 || entry >= count || seen[entry]) return false;
                const int hash = entriesHashCode[entry];
                if ((hash < 0 ? hash : hash % Capacity()) != bucket) return false;
                seen[entry] = true;
            }
            return true;
        };
        if (!walk(freeList, kNone) || std::count(seen.begin(), seen.end(), true) != freeCount) return false;
        for (int bucket = 0; bucket < Capacity(); ++bucket) {
            if (!walk(buckets[bucket], bucket)) return false;
        }
        return std::count(seen.begin(), seen.end(), true) == count;
    }

    std::vector<int> buckets;          // the first entry of each chain
    int count = 0;                     // slots used so far, live and freed
    std::vector<int> entriesHashCode;  // without the sign bit; kNone when freed
    std::vector<int> entriesNext;      // along the chain, or along the free list
    std::vector<TKey> entriesKey;
    std::vector<TValue> entriesValue;
    int freeCount = 0;
    int freeList = kNone;

private:
    void Link(int entry) {
        entriesNext[entry] = std::exchange(buckets[entriesHashCode[entry] % Capacity()], entry);
    }
};

/// What the dictionary and the lookup share. Not thread-safe.
template <class TKey, class TValue, bool kHasFreeList>
class ChainedTable {
public:
    using Arrays = TableArrays<TKey, TValue, kHasFreeList>;

    ChainedTable() : ChainedTable(0) {}
    explicit ChainedTable(int capacity) : arrays(HashHelpers::GetPrime(capacity)) {}
    virtual ~ChainedTable() = default;

    virtual const EqualityComparer<TKey>& Comparer() const {
        static const EqualityComparer<TKey> standard;
        return standard;
    }

    int Count() const { return arrays.count - arrays.freeCount; }
    int Capacity() const { return arrays.Capacity(); }

    /// The value added last for the key. Without one, `value` becomes the default.
    bool TryGetValue(const TKey& key, TValue& value) const {
        const int entry = Find(key);
        value = entry == kNone ? TValue() : TValue(arrays.entriesValue[entry]);
        return entry != kNone;
    }

    void Clear() {
        if (arrays.count == 0) return;
        arrays = Arrays(Capacity());
        ++version;
    }

    engine::Value Serialize() const { return engine::ToStored(arrays); }
    /// Takes the arrays as they were stored, hashes too. Unsound ones throw, and change nothing.
    void Deserialize(const engine::Value& stored) {
        Arrays read;
        if (!engine::Stored<Arrays>::Read(read, stored) || !read.IsSound())
            throw CollectionError(CollectionError::Kind::DamagedData, "a stored hash table is damaged");
        arrays = std::move(read);
        version = 0;
    }

protected:
    static constexpr int kNone = Arrays::kNone;

    int Hash(const TKey& key) const {
        if constexpr (kMayBeNone<TKey>) {
            if (!key) throw CollectionError(CollectionError::Kind::ArgumentNull, "", "key");
        }
        return Comparer().GetHashCode(key) & INT_MAX;
    }

    /// The key's newest entry, or the next older one than `after`.
    int Find(const TKey& key, int after = kNone) const {
        const int hash = Hash(key);
        if (Capacity() == 0) return kNone;
        int entry = after == kNone ? arrays.buckets[hash % Capacity()] : arrays.entriesNext[after];
        for (; entry != kNone; entry = arrays.entriesNext[entry]) {
            if (arrays.entriesHashCode[entry] == hash && Comparer().Equals(arrays.entriesKey[entry], key))
                break;
        }
        return entry;
    }

    void Insert(const TKey& key, const TValue& value) {
        arrays.Insert(Hash(key), key, value);
        ++version;
    }

    /// Moves to arrays that hold exactly these entries, in this order. Enumerators stay valid.
    void Repack(const std::vector<int>& entries) {
        Arrays packed(static_cast<int>(entries.size()));
        for (int entry : entries)
            packed.Insert(arrays.entriesHashCode[entry], arrays.entriesKey[entry],
                          arrays.entriesValue[entry]);
        arrays = std::move(packed);
    }

    Arrays arrays;
    unsigned version = 0;  // not stored
};

}  // namespace game

namespace engine {

/// Lets a table be saved. A damaged one is a logged error.
template <class T>
requires std::derived_from<T, typename T::ChainedTable>
struct Stored<T> {
    static Value Write(const T& table) { return table.Serialize(); }
    static bool Read(T& out, const Value& stored) {
        if (stored.IsNil()) return false;
        try {
            out.Deserialize(stored);
            return true;
        } catch (const game::CollectionError& error) {
            LogError("{}", error.what());
            return false;
        }
    }
};

}  // namespace engine
