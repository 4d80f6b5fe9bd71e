/*
 * Checks the publisher's hash tables and tuples against exact numbers: capacities, bucket chains,
 * free slots, hash codes and stored text. Tables are filled by ordinary calls, written with
 * ToStored and read back with FromStored or Deserialize, and have to go on working from there. The
 * stored arrays are the table's own slots, so the order in which a test adds and removes decides
 * the text it expects.
 */
#include <gmock/gmock.h>

#include "game/publisher/collections/serializable_dictionary.h"
#include "game/publisher/collections/serializable_lookup.h"
#include "game/publisher/collections/serializable_tuple.h"
#include "kits/encoding/json.h"

namespace game {
namespace {

using namespace engine;
using testing::ElementsAre;
using Numbers = SerializableDictionary<int, int>;

template <class... Items>
struct Tuple : SerializableTuple<Items...> {
    using SerializableTuple<Items...>::SerializableTuple;
};

/// The message of what `call` throws, and the parameter that it names.
std::string Refusal(const std::function<void()>& call) {
    try {
        call();
    } catch (const CollectionError& error) {
        // The colon is there even when no parameter is named. Exceptions of other types pass
        // through and fail the test.
        return error.what() + (":" + error.parameter);
    }
    return "accepted";
}

TEST(Collections, CapacitiesGrowThroughThePrimes) {
    const auto primes = HashHelpers::primes();
    ASSERT_EQ(primes.size(), 104u);
    EXPECT_THAT(primes.last(3), ElementsAre(1708971541, 2050765853, 2146435069));
    // Twice 1,100,000,000 is more than an int holds, so growth stops at the last prime of the
    // table instead.
    EXPECT_EQ(HashHelpers::ExpandPrime(1'100'000'000), 2146435069);
    EXPECT_EQ(HashHelpers::GetPrime(INT_MAX), INT_MAX);
    EXPECT_EQ(Refusal([] { Numbers(-1); }), "Arg_HTCapacityOverflow:");

    Numbers numbers;
    std::map<int, int> firstCountAt;
    for (int count = 1; count <= 40; ++count) {
        numbers.Add(-21 * count, count);
        // emplace keeps the first count seen at each capacity. A full table goes to the first
        // listed prime that is at least twice its capacity: the fourth entry turns 3 into 7, the
        // eighth turns 7 into 17. The keys are multiples of 3 and 7, so they collide at those
        // sizes.
        firstCountAt.emplace(numbers.Capacity(), count);
    }
    EXPECT_EQ(firstCountAt, (std::map<int, int>{{3, 1}, {7, 4}, {17, 8}, {37, 18}, {89, 38}}));
    for (int count = 1; count <= 40; ++count) EXPECT_EQ(numbers[-21 * count], count);
}

TEST(Collections, ADictionaryReusesFreedSlotsAndIsStoredAsItStands) {
    Numbers numbers;
    for (int key : {3, 6, 9}) numbers.Add(key, key * 10);
    EXPECT_TRUE(numbers.Remove(6));
    // The freed slot holds the value 0, but its hash code of -1 keeps it out of searches. Keys 3,
    // 6 and 9 all fall in bucket 0, whose chain now runs from slot 2 to slot 0; count still
    // includes freed slot 1.
    EXPECT_FALSE(numbers.ContainsValue(0));
    const std::string json = WriteJson(ToStored(numbers), false);
    EXPECT_EQ(json, R"({"buckets":[2,-1,-1],"count":3,"entriesHashCode":[3,-1,9],"entriesNext":[-1,-1,0],)"
                    R"("entriesKey":[3,0,9],"entriesValue":[30,0,90],"freeCount":1,"freeList":1})");

    Numbers loaded = FromStored(*ParseJson(json), Numbers());
    const auto keys = loaded.Keys();
    loaded.Set(4, 40);
    loaded.Set(3, 31);
    // The keys were taken before the changes yet show them, as they read the table itself. Key 4
    // went into freed slot 1, hence its place.
    EXPECT_THAT(keys.Items(), ElementsAre(3, 4, 9));
    EXPECT_THAT(loaded.Values().Items(), ElementsAre(31, 40, 90));
    EXPECT_EQ(StableHash(std::string("123456789")), static_cast<int>(0xCBF43926));
}

TEST(Collections, UnsoundStoredArraysAreRefused) {
    const std::string sound =
        R"({"buckets":[2,-1,-1],"count":3,"entriesHashCode":[3,-1,9],"entriesNext":[-1,-1,0],)"
        R"("entriesKey":[3,0,9],"entriesValue":[30,0,90],"freeCount":1,"freeList":1})";
    // Each pair breaks one rule of a sound table, such as equal array lengths, links within the
    // slots, chains without loops or counts that agree. For example, [0,-1,-1] starts the chain at
    // slot 0 and so loses slot 2, and [2,-1,0] makes it run from 2 to 0 and back.
    const std::pair<std::string, std::string> damages[] = {
        {"[30,0,90]", "[30,0]"},      {"[2,-1,-1]", "[3,-1,-1]"}, {"[2,-1,-1]", "[-1,2,-1]"},
        {"[2,-1,-1]", "[0,-1,-1]"},   {"[-1,-1,0]", "[2,-1,0]"},  {"[-1,-1,0]", "[-1,1,0]"},
        {"[-1,-1,0]", "[-2,-1,0]"},   {R"(t":3)", R"(t":4)"},     {R"(Count":1)", R"(Count":2)"},
        {R"(List":1)", R"(List":0)"}, {"buckets", "pails"}};
    Numbers numbers;
    numbers.Deserialize(*ParseJson(sound));
    for (const auto& [from, to] : damages) {
        const std::string damaged = std::string(sound).replace(sound.find(from), from.size(), to);
        EXPECT_THROW(numbers.Deserialize(*ParseJson(damaged)), CollectionError) << damaged;
        // A refused load leaves the earlier contents whole.
        EXPECT_EQ(numbers[9], 90);
    }
}

TEST(Collections, AnEmptyTableThatWasTrimmedFindsNothingAndGrowsAgain) {
    TestDictionary dictionary;
    TestLookup lookup;
    dictionary.TrimExcess();
    lookup.TrimExcess();
    EXPECT_EQ(dictionary.Capacity() + lookup.Capacity(), 0);
    // With capacity 0 there is no bucket to look in, so a search has to end before it takes a
    // remainder.
    EXPECT_FALSE(dictionary.ContainsKey("a") || dictionary.Remove("a") || lookup.Contains("a") ||
                 lookup["a"].Count());
    dictionary = FromStored(ToStored(dictionary), TestDictionary());
    dictionary.Add("a", 1);
    lookup.Add("a", 1);
    EXPECT_EQ(dictionary.Capacity() + lookup.Capacity(), 6);
}

TEST(Collections, MisuseIsRefusedByName) {
    SerializableDictionary<std::optional<int>, int> dictionary;
    dictionary.Add(1, 10);
    std::array<std::any, 2> room;
    auto stale = dictionary.GetEnumerator();
    EXPECT_EQ(Refusal([&] { stale.Current(); }), "InvalidOperation_EnumOpCantHappen:");
    // Trimming leaves a running enumerator valid; the key added further down does not, which the
    // first two cases rely on.
    dictionary.TrimExcess();
    EXPECT_TRUE(stale.MoveNext());
    dictionary.SetUntyped(std::optional(2), 20);
    EXPECT_EQ(std::any_cast<int>(dictionary.GetUntyped(std::optional(2))), 20);
    EXPECT_FALSE(dictionary.ContainsUntyped("2"));

    // The cases run in order on the entries 1 and 2. Refused calls must add nothing, or the last
    // case would no longer fit its values into room.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"InvalidOperation_EnumFailedVersion:", [&] { stale.MoveNext(); }},
        {"InvalidOperation_EnumFailedVersion:", [&] { stale.Reset(); }},
        {"Argument_AddingDuplicate:", [&] { dictionary.Add(1, 11); }},
        {":", [&] { dictionary[3]; }},
        {":key", [&] { dictionary.Remove(std::nullopt); }},
        {":value", [&] { dictionary.AddUntyped(std::optional(3), {}); }},
        {"Arg_WrongType:key", [&] { dictionary.AddUntyped("3", 30); }},
        {"ArgumentOutOfRange_Index:index", [&] { dictionary.CopyTo(room, 3); }},
        {"Arg_ArrayPlusOffTooSmall:", [&] { dictionary.Keys().CopyTo(room, 1); }},
        {"accepted", [&] { dictionary.Values().CopyTo(room, 0); }}};
    for (const auto& [refusal, call] : cases) EXPECT_EQ(Refusal(call), refusal);
    EXPECT_EQ(std::any_cast<int>(room[1]), 20);
}

TEST(Collections, ALookupKeepsItsOrderThroughGrowthTrimmingAndStorage) {
    TestLookup lookup;
    int element = 0;
    for (const char* key : {"b", "a", "b", "c", "b"}) lookup.Add(key, ++element);
    const auto taken = lookup["b"];
    lookup.TrimExcess();
    EXPECT_THAT(taken.Items(), ElementsAre(1, 3, 5));

    const Value stored = ToStored(lookup);
    EXPECT_EQ(WriteJson(stored["entriesValue"], false), "[1,3,5,2,4]");
    EXPECT_TRUE(stored["freeList"].IsNil());
    const TestLookup loaded = FromStored(stored, TestLookup());
    std::string groups;
    for (const auto& group : loaded) groups += fmt::format("{}{}", group.Key, group.Count());
    EXPECT_EQ(groups, "b3a1c1");
    EXPECT_TRUE(loaded.TryGetValue("b", element) && element == 5);
    EXPECT_TRUE(!loaded.TryGetValue("d", element) && element == 0);

    lookup.Clear();
    EXPECT_EQ(Refusal([&] { taken.Items(); }), "InvalidOperation_EnumFailedVersion:");
}

TEST(Collections, TuplesHashPrintAndAreStoredItemByItem) {
    using Four = Tuple<int, int, int, int>;
    // Two hash codes combine as 33 times the first, xor the second: 33 ^ 2 is 35, and 1155 ^ 3 is
    // 1152. Four items combine as two pairs, 35 and 99 ^ 4.
    EXPECT_EQ((Tuple<int, int>(1, 2).GetHashCode()), 35);
    EXPECT_EQ((Tuple<int, int, int>(1, 2, 3).GetHashCode()), 1152);
    EXPECT_EQ(Four(1, 2, 3, 4).GetHashCode(), 1155 ^ 99 ^ 4);
    EXPECT_EQ(FromStored(ToStored(Four(1, 2, 3, 4)), Four()).ToString(), "(1, 2, 3, 4)");
    EXPECT_NE(Four(1, 2, 3, 4), Four(0, 2, 3, 4));
}

}  // namespace
}  // namespace game
