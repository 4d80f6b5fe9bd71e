/*
 * Builds the ascending list of table capacities on first use and picks from it, both for a
 * requested size and for growth.
 */
#include "game/publisher/collections/hashing.h"

#include <algorithm>
#include <vector>

#include "game/publisher/collections/collection_error.h"

namespace game::HashHelpers {
namespace {

bool IsPrime(int64_t number) {
    for (int64_t divisor = 2; divisor * divisor <= number; ++divisor) {
        if (number % divisor == 0) return false;
    }
    return true;
}

std::vector<int> ListPrimes() {
    std::vector<int> list{3};
    // 64-bit, since six times a large prime does not fit an int. From 7, (42 + 4) / 5 gives 9, and
    // the next prime is 11.
    for (int64_t prime = 7; prime < MaxPrimeArrayLength;) {
        list.push_back(static_cast<int>(prime));
        prime = (prime * 6 + 4) / 5;  // 1.2 times, rounded up
        while (!IsPrime(prime)) ++prime;
    }
    list.push_back(MaxPrimeArrayLength);
    return list;
}

}  // namespace

std::span<const int> primes() {
    static const std::vector<int> list = ListPrimes();
    return list;
}

int GetPrime(int min) {
    if (min < 0) throw CollectionError(CollectionError::Kind::Argument, SR::Arg_HTCapacityOverflow);
    const std::span<const int> list = primes();
    // An exact match is kept: 7 gives 7, 8 gives 11 and 0 gives 3.
    const auto found = std::ranges::lower_bound(list, min);
    return found == list.end() ? min : *found;
}

int ExpandPrime(int count) {
    const uint32_t doubled = 2 * static_cast<uint32_t>(count);
    if (doubled > uint32_t{MaxPrimeArrayLength} && count < MaxPrimeArrayLength) return MaxPrimeArrayLength;
    // From the maximum up, the doubled count turns negative as an int, so `GetPrime` throws the
    // overflow error.
    return GetPrime(static_cast<int>(doubled));
}

}  // namespace game::HashHelpers
