#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <span>
#include <vector>

#include "game/publisher/collections/collection_error.h"

namespace game {

/// A collection's version at one moment. It must not outlive the collection.
class VersionStamp {
public:
    explicit VersionStamp(const unsigned& version) : version(&version), taken(version) {}

    void Check() const {
        if (*version != taken)
            throw CollectionError(CollectionError::Kind::InvalidOperation,
                                  SR::InvalidOperation_EnumFailedVersion);
    }

private:
    const unsigned* version;
    unsigned taken;
};

/// Steps through a collection, and fails at the first step after that has changed.
template <class T>
class Enumerator {
public:
    /// Gives the item at or after the cursor, if there is one, and moves the cursor past it.
    using Step = std::function<std::optional<T>(int& cursor)>;

    Enumerator(VersionStamp stamp, Step step) : stamp(stamp), step(std::move(step)) {}

    bool MoveNext() {
        stamp.Check();
        current = step(cursor);
        return current.has_value();
    }
    const T& Current() const {
        if (current) return *current;
        throw CollectionError(CollectionError::Kind::InvalidOperation, SR::InvalidOperation_EnumOpCantHappen);
    }
    void Reset() {
        stamp.Check();
        cursor = 0;
        current.reset();
    }

    // For a range-based loop.
    const T& operator*() const { return Current(); }
    void operator++() { MoveNext(); }
    bool operator==(std::default_sentinel_t) const { return !current; }

private:
    VersionStamp stamp;
    Step step;
    int cursor = 0;
    std::optional<T> current;
};

/// What can be done with anything that has a `GetEnumerator`.
template <class Self, class T>
class Enumerable {
public:
    Enumerator<T> begin() const {
        Enumerator<T> enumerator = static_cast<const Self&>(*this).GetEnumerator();
        enumerator.MoveNext();
        return enumerator;
    }
    std::default_sentinel_t end() const { return {}; }

    /// A copy of them all.
    std::vector<T> Items() const {
        std::vector<T> items;
        for (const T& item : *this) items.push_back(item);
        return items;
    }

    /// Into any array whose elements can take the items, such as one of `std::any`.
    template <class Array>
    void CopyTo(Array& array, int index) const {
        using enum CollectionError::Kind;
        const std::vector<T> items = Items();
        if (index < 0 || index > std::ssize(array))
            throw CollectionError(ArgumentOutOfRange, SR::ArgumentOutOfRange_Index, "index");
        if (std::ssize(array) - index < std::ssize(items))
            throw CollectionError(Argument, SR::Arg_ArrayPlusOffTooSmall);
        std::copy(items.begin(), items.end(), std::begin(array) + index);
    }
};

/// A read-only window on a collection, which it must not outlive.
template <class T>
class CollectionView : public Enumerable<CollectionView<T>, T> {
public:
    CollectionView(std::function<int()> count, std::function<Enumerator<T>()> enumerate)
        : count(std::move(count)), enumerate(std::move(enumerate)) {}

    int Count() const { return count(); }
    Enumerator<T> GetEnumerator() const { return enumerate(); }
    bool Contains(const T& wanted) const {
        for (const T& item : *this) {
            if (item == wanted) return true;
        }
        return false;
    }

private:
    std::function<int()> count;
    std::function<Enumerator<T>()> enumerate;
};

}  // namespace game
