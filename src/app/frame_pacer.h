#pragma once

#include <chrono>

namespace app {

/// Holds the main loop to a frame rate by sleeping.
class FramePacer {
public:
    /// Waits until the next frame is due, and gives the seconds since the previous one began.
    float WaitForNextFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point previous = Clock::now();
    Clock::time_point due = previous;
};

}  // namespace app
