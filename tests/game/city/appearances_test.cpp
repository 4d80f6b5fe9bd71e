/*
 * Spawns a hundred things with the same RandomAppearance percent and counts the active ones, to
 * check that the percent is a chance out of a hundred.
 */
#include <algorithm>

#include "support/world_test.h"

namespace {

class Appearances : public WorldTest {
protected:
    /// How many of a hundred things that each appear at `percent` are there.
    int Appearing(int percent) {
        const engine::Object& crowd = Spawn(fmt::format(
            R"(object "Crowd" {{ each(100, function() return object "One" {{ RandomAppearance {{ percent = {} }} }} end) }})",
            percent));
        Frames();
        return static_cast<int>(std::ranges::count_if(crowd.Children(), &engine::Object::ActiveSelf));
    }
};

TEST_F(Appearances, TheChanceIsOutOfAHundred) {
    struct Case {
        int percent, fewest, most;
    };
    // 0 and 100 leave nothing to luck, so they must be exact. At 50 the standard deviation is 5,
    // so 35 to 65 allows three either way.
    for (const Case& chance : {Case{0, 0, 0}, Case{100, 100, 100}, Case{50, 35, 65}}) {
        const int appearing = Appearing(chance.percent);
        EXPECT_GE(appearing, chance.fewest) << chance.percent;
        EXPECT_LE(appearing, chance.most) << chance.percent;
    }
}

}  // namespace
