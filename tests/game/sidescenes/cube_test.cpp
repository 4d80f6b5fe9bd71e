/*
 * Checks the cube game's timer text on both sides of one hour, where minutes, seconds and
 * milliseconds give way to hours, minutes and seconds.
 */
#include <gtest/gtest.h>

#include "game/sidescenes/minigames/cube/cube_manager.h"

namespace game {
namespace {

TEST(CubeTimer, ShowsMillisecondsUnderAnHourAndHoursFromOneOn) {
    // 61,042 is 1 minute, 1 second and 42 milliseconds. From 3,600,000 on the milliseconds are cut
    // off, not rounded: 3,723,456 shows 01:02:03.
    for (const auto& [milliseconds, shown] : {std::pair{0, "00:00:000"},
                                              {61'042, "01:01:042"},
                                              {3'599'999, "59:59:999"},
                                              {3'600'000, "01:00:00"},
                                              {3'723'456, "01:02:03"},
                                              {36'000'000 + 61'000, "10:01:01"}})
        EXPECT_EQ(CubeManager::TimeSpanToString(milliseconds), shown) << milliseconds;
}

}  // namespace
}  // namespace game
