#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "kits/encoding/bytes.h"

namespace game {

namespace HashHelpers {

inline constexpr int MaxPrimeArrayLength = 2146435069;

/// The capacities that tables grow through, each at least a fifth more than the one before.
std::span<const int> primes();
/// The first of them that is not below `min`, or `min` itself beyond the last.
int GetPrime(int min);
inline int GetMinPrime() {
    return primes().front();
}
/// The capacity after a full one.
int ExpandPrime(int count);

}  // namespace HashHelpers

/// An empty optional is the one kind of key that is refused.
template <class T>
inline constexpr bool kMayBeNone = false;
template <class T>
inline constexpr bool kMayBeNone<std::optional<T>> = true;

/// The same in every run and every build, since hashes are stored. A class gives its own `GetHashCode`.
template <class T>
int StableHash(const T& value) {
    if constexpr (requires { value.GetHashCode(); }) {
        return value.GetHashCode();
    } else if constexpr (kMayBeNone<T>) {
        return value ? StableHash(*value) : 0;
    } else if constexpr (std::same_as<T, std::string>) {
        return static_cast<int>(engine::Crc32(value));
    } else if constexpr (std::floating_point<T>) {
        return value == 0 ? 0 : std::bit_cast<int>(static_cast<float>(value));  // -0 equals 0
    } else {
        return static_cast<int>(value);
    }
}

template <class T>
class EqualityComparer {
public:
    virtual ~EqualityComparer() = default;
    virtual bool Equals(const T& a, const T& b) const { return a == b; }
    virtual int GetHashCode(const T& value) const { return StableHash(value); }
};

}  // namespace game
