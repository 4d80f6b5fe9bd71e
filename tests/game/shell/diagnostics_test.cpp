/*
 * Runs two frame-rate readouts side by side, stops game time and checks that one keeps its 60.00
 * while the other falls to 0.00.
 */
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "support/world_test.h"

namespace engine {
namespace {

using Diagnostics = WorldTest;

TEST_F(Diagnostics, OnlyTheRealTimeReadoutRunsOnThroughAPause) {
    Spawn(R"(object "Scheduler" { UpdateManager {} })");
    const auto real = Spawn(R"(object "A" { UIText {}, FPSUI {} })").GetComponent<UIText>();
    const auto scaled = Spawn(R"(object "B" { UIText {}, FPSCounter_H {} })").GetComponent<UIText>();
    Seconds(1.5f);
    EXPECT_EQ(scaled->Text(), "FPS: 60.00");
    Time::SetScale(0);
    // Frames must pass after the stop before the scaled text can change.
    Seconds(1.5f);
    EXPECT_EQ(real->Text(), "FPS:60.00");
    EXPECT_EQ(scaled->Text(), "FPS: 0.00");
}

}  // namespace
}  // namespace engine
