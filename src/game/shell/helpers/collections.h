/*
 * Shuffles vectors in place and wraps lists and maps for serialization. The map wrapper relies on
 * its two hooks to copy between the map and its parallel lists.
 */
#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "game/game.h"

namespace game {

namespace ListExtensions {

template <class T>
void Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    // Slot i swaps with a random slot from i to the end, itself included; three items draw from 0
    // to 2, then from 1 to 2. The signed count makes an empty list end at -1 and skip the loop.
    for (int i = 0; i < count - 1; ++i) std::swap(list[i], list[Random().Range(i, count)]);
}

}  // namespace ListExtensions

template <class... Types>
struct Serialization;

/// A list as a record of its own.
template <class T>
struct Serialization<T> {
    std::vector<T> target;

    const std::vector<T>& ToList() const { return target; }
};

/// A dictionary, stored as two parallel lists.
template <class TKey, class TValue>
struct Serialization<TKey, TValue> {
    std::map<TKey, TValue> target;
    std::vector<TKey> keys;
    std::vector<TValue> values;

    const std::map<TKey, TValue>& ToDictionary() const { return target; }

    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : target) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    void OnAfterDeserialize() {
        target.clear();
        // Unequal lists are cut to the shorter: three keys and two values give two entries. A
        // repeated key keeps its last value.
        for (size_t i = 0; i < std::min(keys.size(), values.size()); ++i) target[keys[i]] = values[i];
    }
};

}  // namespace game
