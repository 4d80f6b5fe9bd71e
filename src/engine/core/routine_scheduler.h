#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"

namespace engine {

struct RunningRoutine {
    Routine routine;
    Ref<Behaviour> owner;
    unsigned epoch = 0;
    Routine::Frame sleeper{};  // the innermost frame, which is the one to resume
    Wait::Kind kind{};
    double wakeTime = 0;
    int64_t sleptInFrame = 0;
    bool stopped = false;
};

/// Owns the started routines and resumes them in the order they were started.
class RoutineScheduler {
public:
    RoutineHandle Start(Behaviour& owner, Routine routine);
    static bool IsAlive(const RunningRoutine& running);

    void ResumeTimed();
    void ResumeAll(Wait::Kind kind);
    /// Frees the routines that have ended. Never call it from inside one.
    void Sweep();

private:
    template <class IsDue>
    void ResumeIf(IsDue isDue);
    static void Resume(RunningRoutine& running);

    std::vector<std::shared_ptr<RunningRoutine>> routines;
};

}  // namespace engine
