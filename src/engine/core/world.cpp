/*
 * Drives the run: each frame moves the clock, catches up on physics steps, runs the hooks and
 * routines in a fixed order, draws if asked and destroys last. Other code joins in by adding hooks
 * to phases. The constructor's order of services decides how they end, and the destructor tells
 * the behaviours, then destroys the objects, then stops the services.
 */
#include "engine/core/world.h"

#include <array>
#include <deque>

#include "engine/core/find.h"
#include "engine/core/frame.h"
#include "engine/core/hook_scheduler.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene_graph.h"
#include "engine/core/service.h"
#include "engine/core/time.h"

namespace engine {
namespace {

struct FrameHooks {
    // Deques, so that a running hook stays where it is when it makes a service that adds another.
    std::array<std::deque<std::function<void()>>, static_cast<size_t>(Phase::Count)> byPhase;
};

struct QuitRequest {
    bool made = false;
};

void RunPhases(Phase first, Phase last) {
    // Both ends are included, and the order of the `Phase` values is the order of the frame.
    for (auto phase = static_cast<size_t>(first); phase <= static_cast<size_t>(last); ++phase) {
        const auto& hooks = Service<FrameHooks>().byPhase[phase];
        // The size is read anew each turn, so a hook added to the running phase still runs in this
        // pass.
        for (size_t i = 0; i < hooks.size(); ++i) {
            // Caught for each hook, so that one failure does not cost the phase its remaining
            // hooks.
            try {
                hooks[i]();
            } catch (const std::exception& failure) {
                LogError("frame phase {}: {}", phase, failure.what());
            }
        }
    }
}

void RunDueSteps() {
    Clock& clock = Service<Clock>();
    // At scale 1 and a step of 0.02 s, the longest frame of 0.1 s runs about five steps; what is
    // left over waits for the next frame.
    while (clock.BeginStep()) {
        RunPhases(Phase::BeginStep, Phase::BeginStep);
        Service<HookScheduler>().Run(Hook::FixedUpdate);
        RunPhases(Phase::StepAnimation, Phase::Contacts);
        Service<RoutineScheduler>().ResumeAll(Wait::Kind::PhysicsStep);
        // Ended last, so that the hooks and routines above all read the step's time.
        clock.EndStep();
    }
}

void TellEveryBehaviour(const std::function<void(Behaviour&)>& call) {
    for (const Ref<Behaviour>& behaviour : FindObjectsOfType<Behaviour>()) {
        if (behaviour->HasAwoken()) behaviour->Guard([&] { call(*behaviour); });
    }
}

}  // namespace

void AddFrameHook(Phase phase, std::function<void()> hook) {
    // Hooks run in the order they were added and stay for the whole run, so whatever one captures
    // must last as long.
    Service<FrameHooks>().byPhase[static_cast<size_t>(phase)].push_back(std::move(hook));
}

World::World(uint64_t seed) {
    // Made first, so that they outlive every service that leans on them.
    StartService<Clock>();
    StartService<FrameHooks>();
    StartService<RandomStream>(seed);
    StartService<SceneGraph>();
}

World::~World() {
    TellEveryBehaviour(&Behaviour::OnApplicationQuit);
    // Destroying objects uses the clock, the component index and the routine scheduler, so the
    // services must still be there.
    Service<SceneGraph>().DestroyEverything();
    detail::StopServices();
}

void World::Frame(float realSeconds, bool draw) {
    HookScheduler& hooks = Service<HookScheduler>();
    RoutineScheduler& routines = Service<RoutineScheduler>();

    Service<Clock>().BeginFrame(realSeconds);
    RunPhases(Phase::LoadScenes, Phase::Pointer);
    // Steps come before Update, which therefore sees their results.
    RunDueSteps();
    RunPhases(Phase::Interpolation, Phase::Interpolation);
    hooks.Run(Hook::Update);
    routines.ResumeTimed();
    RunPhases(Phase::Tweens, Phase::Posing);
    hooks.Run(Hook::LateUpdate);
    RunPhases(Phase::Cameras, Phase::Layout);
    if (draw) Draw();
    // Resumed whether or not the frame was drawn.
    routines.ResumeAll(Wait::Kind::EndOfFrame);
    routines.Sweep();
    // Kept to the end, so that pointers to things doomed during the frame hold until here.
    Service<SceneGraph>().DestroyDoomed();
}

void World::Draw() {
    RunPhases(Phase::Draw, Phase::Present);
}

void NotifyApplicationPause(bool paused) {
    TellEveryBehaviour([paused](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

void NotifyApplicationFocus(bool focused) {
    TellEveryBehaviour([focused](Behaviour& behaviour) { behaviour.OnApplicationFocus(focused); });
}

void RequestQuit() {
    // Only leaves a note: Frame does not look at it, so the loop that calls Frame has to ask
    // IsQuitRequested.
    Service<QuitRequest>().made = true;
}

bool IsQuitRequested() {
    return Service<QuitRequest>().made;
}

}  // namespace engine
