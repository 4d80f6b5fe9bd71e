/*
 * Adds keyed access, removal and enumeration to the chained table, which owns the arrays and the
 * version. Inserting, replacing and removing raise the version, so an enumerator already under way
 * fails at its next step. Keys, values and pairs are all read by one slot walk that differs only
 * in what it takes from a slot. Views and enumerators point back into this object, so they must
 * not outlive it. The untyped methods check what they are given and then call the typed ones.
 */
#pragma once

#include <any>

#include "game/publisher/collections/chained_table.h"

namespace game {

/// A hash map whose whole state can be saved. It enumerates in slot order, and reuses freed slots.
template <class TKey, class TValue>
class SerializableDictionary
    : public ChainedTable<TKey, TValue, true>,
      public Enumerable<SerializableDictionary<TKey, TValue>, std::pair<TKey, TValue>> {
    using Base = ChainedTable<TKey, TValue, true>;
    using Kind = CollectionError::Kind;
    using Base::arrays, Base::Find, Base::kNone, Base::version;

public:
    using Base::Base;

    /// A missing key throws.
    TValue operator[](const TKey& key) const {
        const int entry = Find(key);
        if (entry == kNone) throw CollectionError(Kind::KeyNotFound);
        return arrays.entriesValue[entry];
    }
    /// Inserts or replaces.
    void Set(const TKey& key, const TValue& value) {
        const int entry = Find(key);
        if (entry == kNone) return this->Insert(key, value);
        // Replaced in its slot, so the key keeps its place in the enumeration. The version rises
        // even if the new value equals the old.
        arrays.entriesValue[entry] = value;
        ++version;
    }
    void Add(const TKey& key, const TValue& value) {
        if (ContainsKey(key)) throw CollectionError(Kind::Argument, SR::Argument_AddingDuplicate);
        this->Insert(key, value);
    }
    bool Remove(const TKey& key) {
        const int entry = Find(key);
        if (entry == kNone) return false;
        // The slot heads the free list, so the next insertion takes it: after adding a, b and c,
        // removing b and adding d, the order is a, d, c.
        arrays.Free(entry);
        ++version;
        return true;
    }
    bool ContainsKey(const TKey& key) const { return Find(key) != kNone; }
    // Scans the values one by one, unlike a key lookup.
    bool ContainsValue(const TValue& value) const { return Values().Contains(value); }

    /// Shrinks the capacity to exactly the count.
    void TrimExcess() {
        // The live slots are listed before the arrays are replaced. With slots 0 and 2 live, they
        // become 0 and 1 at capacity 2, and the next new key makes the table grow to 7.
        this->Repack(ViewOf<int>([](int entry) { return entry; }).Items());
    }

    CollectionView<TKey> Keys() const {
        return ViewOf<TKey>([this](int entry) { return arrays.entriesKey[entry]; });
    }
    CollectionView<TValue> Values() const {
        return ViewOf<TValue>([this](int entry) { return arrays.entriesValue[entry]; });
    }
    Enumerator<std::pair<TKey, TValue>> GetEnumerator() const {
        using Pair = std::pair<TKey, TValue>;
        return Enumerate<Pair>(
            [this](int entry) { return Pair(arrays.entriesKey[entry], arrays.entriesValue[entry]); });
    }

    // For callers that do not know the types. A key of another type is never found, and cannot be put in.
    std::any GetUntyped(const std::any& key) const {
        // An absent key gives an empty result here, where `operator[]` would throw.
        return ContainsUntyped(key) ? std::any((*this)[std::any_cast<TKey>(key)]) : std::any();
    }
    bool ContainsUntyped(const std::any& key) const {
        if (!key.has_value()) throw CollectionError(Kind::ArgumentNull, "", "key");
        // The type must match exactly, so a C string never finds a `std::string` key. Testing it
        // first also keeps the cast from throwing.
        return key.type() == typeid(TKey) && ContainsKey(std::any_cast<TKey>(key));
    }
    void RemoveUntyped(const std::any& key) {
        if (ContainsUntyped(key)) Remove(std::any_cast<TKey>(key));
    }
    void SetUntyped(const std::any& key, const std::any& value) {
        // The key is converted first, so it is the one named when both are wrong. Both conversions
        // precede the change, so a refused argument leaves the table as it was.
        const TKey typed = Typed<TKey>(key, "key");
        Set(typed, Typed<TValue>(value, "value"));
    }
    void AddUntyped(const std::any& key, const std::any& value) {
        const TKey typed = Typed<TKey>(key, "key");
        Add(typed, Typed<TValue>(value, "value"));
    }

private:
    template <class T>
    static T Typed(const std::any& given, const char* parameter) {
        // The pointer form of the cast gives null on a mismatch, which leaves the choice of error
        // to the lines below.
        if (const T* typed = std::any_cast<T>(&given)) return *typed;
        if (given.has_value()) throw CollectionError(Kind::Argument, SR::Arg_WrongType, parameter);
        // Nothing at all is accepted only for an optional type, and becomes an empty optional. As
        // a key, that is still refused later, by the hash.
        if (!kMayBeNone<T>) throw CollectionError(Kind::ArgumentNull, "", parameter);
        return T();
    }

    template <class T>
    Enumerator<T> Enumerate(std::function<T(int)> itemAt) const {
        const auto step = [this, itemAt](int& cursor) {
            while (cursor < arrays.count && !arrays.IsLive(cursor)) ++cursor;
            // The cursor is a slot number, not an item number. With slot 1 of three freed, a
            // cursor of 1 moves to 2, gives that item and is left at 3, where the walk ends.
            return cursor < arrays.count ? std::optional<T>(std::in_place, itemAt(cursor++)) : std::nullopt;
        };
        return {VersionStamp(version), step};
    }

    template <class T>
    CollectionView<T> ViewOf(std::function<T(int)> itemAt) const {
        // Each use counts or enumerates afresh, so a view kept across a change shows the new
        // contents, while an enumerator taken before it fails.
        return {[this] { return this->Count(); }, [this, itemAt] { return Enumerate(itemAt); }};
    }
};

class TestDictionary : public SerializableDictionary<std::string, int> {};

}  // namespace game
