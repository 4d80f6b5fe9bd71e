#pragma once

#include <array>
#include <vector>

#include "engine/core/behaviour.h"

namespace engine {

/// Gives live behaviours their start, step, frame and late calls, in the order they were enabled.
class HookScheduler {
public:
    void SetLive(Behaviour& behaviour, bool live);
    /// Starts whatever is waiting to start, then makes one of the three passes.
    void Run(Hook pass);

private:
    void RunStarts();
    void JoinPasses(Behaviour& behaviour);
    void Compact(size_t pass);
    static void Call(Behaviour& behaviour, Hook pass);

    std::vector<Ref<Behaviour>> starting;
    std::array<std::vector<Behaviour*>, 3> passes;  // by Hook; null where one has left
};

}  // namespace engine
