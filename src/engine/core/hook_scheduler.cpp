/*
 * Queues newly enabled behaviours until the next Run, starts them there, then calls one hook on
 * those that use it. Each behaviour remembers its slot in every pass, so SetLive can take it out
 * without a search. Run ends by closing the gaps this leaves.
 */
#include "engine/core/hook_scheduler.h"

#include <utility>

namespace engine {

void HookScheduler::SetLive(Behaviour& behaviour, bool live) {
    if (live && behaviour.started) return JoinPasses(behaviour);
    if (live) return starting.push_back(behaviour);
    for (size_t pass = 0; pass < passes.size(); ++pass) {
        const int slot = std::exchange(behaviour.passSlots[pass], -1);
        // Erasing here would shift the other slots, perhaps in the middle of Run's loop.
        if (slot >= 0) passes[pass][slot] = nullptr;
    }
}

void HookScheduler::Run(Hook pass) {
    RunStarts();
    const auto index = static_cast<size_t>(pass);
    // Those who join meanwhile wait for the next pass, so none is called twice in one.
    const size_t count = passes[index].size();
    for (size_t slot = 0; slot < count; ++slot) {
        Behaviour* behaviour = passes[index][slot];
        if (behaviour && !behaviour->IsDoomed()) behaviour->Guard([&] { Call(*behaviour, pass); });
    }
    Compact(index);
}

void HookScheduler::RunStarts() {
    // The size is read afresh each time, so a behaviour enabled by another's Start is started in
    // this same loop.
    for (size_t i = 0; i < starting.size(); ++i) {
        Behaviour* behaviour = starting[i].Get();
        if (!behaviour || behaviour->started || !behaviour->IsLive() || behaviour->IsDoomed()) continue;
        behaviour->started = true;
        // Joining comes before Start so that a behaviour which disables itself there has slots for
        // SetLive to clear.
        JoinPasses(*behaviour);
        behaviour->Guard([&] { behaviour->Start(); });
    }
    starting.clear();
}

void HookScheduler::JoinPasses(Behaviour& behaviour) {
    for (size_t pass = 0; pass < passes.size(); ++pass) {
        if (!behaviour.Uses(static_cast<Hook>(pass))) continue;
        behaviour.passSlots[pass] = static_cast<int>(passes[pass].size());
        passes[pass].push_back(&behaviour);
    }
}

void HookScheduler::Compact(size_t pass) {
    int kept = 0;
    for (Behaviour* behaviour : passes[pass]) {
        if (!behaviour) continue;
        // A behaviour that no longer uses the hook is dropped too. [A, null, B] becomes [A, B],
        // and B's slot goes from 2 to 1.
        const bool stays = behaviour->Uses(static_cast<Hook>(pass));
        behaviour->passSlots[pass] = stays ? kept : -1;
        if (stays) passes[pass][kept++] = behaviour;
    }
    passes[pass].resize(kept);
}

void HookScheduler::Call(Behaviour& behaviour, Hook pass) {
    switch (pass) {
        case Hook::FixedUpdate: return behaviour.FixedUpdate();
        case Hook::Update: return behaviour.Update();
        default: return behaviour.LateUpdate();
    }
}

}  // namespace engine
