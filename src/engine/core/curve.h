#pragma once

#include <vector>

namespace engine {

/// A value over time, held flat before its first key and after its last. In content it is a number,
/// or `{ {time, value}, ... }` with an optional `smooth = true`.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
    };

    std::vector<Key> keys;  // in rising time
    bool smooth = false;    // ease in and out of each key, rather than join them with lines

    /// 0 when there are no keys.
    float Evaluate(float time) const;
};

}  // namespace engine
