#include "engine/content/value.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace engine {
namespace {

Value Sample() {
    return Table{.items = {1.5, "two", true, Table{.items = {3}}}, .entries = {{"name", "Pip"}, {"size", 4}}};
}

// Copied, moved and assigned, a value holds what it held, whatever its kind; a text or a table moved
// from is left nil.
TEST(Value, KeepsWhatItHoldsThroughCopiesAndMoves) {
    const Value sample = Sample();
    for (const Value& original : sample.Items()) {
        const Value copy = original;
        Value moved_from = original;
        const Value moved = std::move(moved_from);
        Value assigned = 7;
        assigned = moved;
        for (const Value* each : std::initializer_list<const Value*>{&copy, &moved, &assigned}) {
            EXPECT_EQ(each->GetKind(), original.GetKind());
            EXPECT_EQ(each->Summary(), original.Summary());
            EXPECT_EQ(each->Number(), original.Number());
            EXPECT_EQ(each->Text(), original.Text());
            EXPECT_EQ(each->Items().size(), original.Items().size());
        }
        // NOLINTNEXTLINE(bugprone-use-after-move)
        EXPECT_EQ(moved_from.IsNil(), original.IsText() || original.IsTable());
    }
}

// A value may be given a part of what it holds, which would go with the table if that went first.
TEST(Value, TakesAPartOfItself) {
    Value value = Sample();
    value = value.Items()[3];
    EXPECT_EQ(value.Items().at(0).Number(), 3);
    value = Sample();
    value = Value(value["name"]);
    EXPECT_EQ(value.Text(), "Pip");
}

}  // namespace
}  // namespace engine
