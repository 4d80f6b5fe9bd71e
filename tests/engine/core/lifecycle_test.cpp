/*
 * Records the hooks and routine steps of a test behaviour as a list of names, then checks their
 * order or number after running frames. The fixture owns the list and every probe writes to it, so
 * the hooks of several probes appear in one sequence. A probe can also act from inside a chosen
 * hook, which is how tests destroy objects or throw in the middle of the engine's own work.
 */
#include <gmock/gmock.h>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/find.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// Notes each hook it gets, and does `act` in the one called `actIn`.
struct Probe : Behaviour {
    // The name is noted before the action runs, so a hook that throws or destroys its object is
    // still counted.
    void Note(const std::string& hook) {
        trace->push_back(hook);
        if (hook == actIn) act(*this);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("Fixed"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnApplicationQuit() override { Note("Quit"); }

    // The name is taken by value because the routine uses it after its wait, when a caller's
    // temporary would be gone.
    Routine NoteAfter(Wait wait, std::string name) {
        co_await wait;
        Note(name);
    }
    // Waits for a whole inner routine, so "Outer" comes only if "Inner" finished without an error.
    Routine Nested() {
        co_await NoteAfter(WaitSeconds(0.5f), "Inner");
        Note("Outer");
    }

    std::vector<std::string>* trace = nullptr;
    std::string actIn;
    std::function<void(Probe&)> act;
};

struct Lifecycle : WorldTest {
    Probe& AddProbe(const std::string& actIn = "", const std::function<void(Probe&)>& act = {},
                    Ref<Object> parent = nullptr) {
        // The function passed here runs before Awake, which already needs the trace pointer.
        return Object::Create("Probe", parent).AddComponent<Probe>([&](Probe& probe) {
            probe.trace = &trace;
            probe.actIn = actIn;
            probe.act = act;
        });
    }
    long Count(const char* hook) const { return std::ranges::count(trace, hook); }

    std::vector<std::string> trace;
};

TEST_F(Lifecycle, HooksAndWaitsComeInFrameOrder) {
    // With a step as long as a frame, the single frame holds exactly one fixed step.
    Time::SetFixedStep(kFrame);
    Probe& probe = AddProbe();
    probe.StartRoutine(probe.NoteAfter(EndOfFrame(), "End"));
    probe.StartRoutine(probe.NoteAfter(NextFrame(), "Next"));
    probe.StartRoutine(probe.NoteAfter(PhysicsStep(), "Stepped"));
    Frames();
    Quit();
    EXPECT_THAT(trace, ElementsAre("Awake", "Enable", "Start", "Fixed", "Stepped", "Update", "Next", "Late",
                                   "End", "Quit", "Disable", "Destroy"));
}

TEST_F(Lifecycle, AnInactiveParentHoldsItsChildrenBack) {
    Object& parent = Object::Create("Parent");
    parent.SetActive(false);
    Probe& probe = AddProbe("", {}, parent);
    probe.SetEnabled(false);
    Frames();
    EXPECT_FALSE(FindObjectOfType<Probe>());
    EXPECT_TRUE(trace.empty());

    probe.Owner().SetParent(nullptr);
    Frames();
    EXPECT_EQ(FindObjectOfType<Behaviour>(), probe);
    // Leaving the inactive parent wakes the probe even though it is disabled, but OnEnable and
    // Start still wait.
    EXPECT_THAT(trace, ElementsAre("Awake"));
}

TEST_F(Lifecycle, AnObjectCanDestroyItsFamilyFromAnyHook) {
    for (const char* hook : {"Awake", "Enable", "Start", "Fixed", "Update", "Late", "Routine", "Disable"}) {
        trace.clear();
        const Ref<Object> parent = Object::Create("Parent");
        const auto destroyAll = [&](Probe& probe) {
            Destroy(probe.Owner());
            Destroy(probe);
            Destroy(parent);
        };
        const Ref<Probe> probe = AddProbe(hook, destroyAll, parent);
        // In the "Awake" case everything has already been told to go, yet the probe must still be
        // reachable here until a frame has run.
        probe->StartRoutine(probe->NoteAfter(NextFrame(), "Routine"));
        Frames(3);
        // This sets off the "Disable" case. A probe that acted in an earlier hook may be gone by
        // now, hence the check.
        if (probe) probe->SetEnabled(false);
        Frames();
        EXPECT_FALSE(probe || parent) << hook;
        EXPECT_EQ(Count("Disable"), 1) << hook;
        EXPECT_EQ(Count("Destroy"), 1) << hook;
    }
}

TEST_F(Lifecycle, AReferenceStaysEmptyWhenItsSlotIsUsedAgain) {
    const Ref<Object> old = Object::Create("Old");
    Destroy(*old, 0.5f);
    Seconds(0.4f);
    EXPECT_TRUE(old);
    Seconds(0.2f);
    Object::Create("New");
    // The new object must not bring the old reference back to life, even if it takes the same
    // place.
    EXPECT_FALSE(old);
}

TEST_F(Lifecycle, AFailingBehaviourIsLoggedAndTheOthersGoOn) {
    AddProbe(
        "Start", [](Probe&) { Ref<Object>()->SetActive(false); }, Object::Create("Barn"));
    AddProbe();
    Frames();
    ExpectError("Barn/Probe: Probe: used a Object that is missing");
    // One update from each probe: the one whose Start failed goes on as well.
    EXPECT_EQ(Count("Update"), 2);

    Probe& probe = AddProbe("Inner", [](Probe&) { throw std::runtime_error("tripped"); });
    probe.StartRoutine(probe.Nested());
    Seconds(1);
    ExpectError("tripped");
    EXPECT_EQ(Count("Outer"), 0);
}

TEST_F(Lifecycle, APauseStopsStepsAndGameTimeButNotRealTime) {
    Probe& probe = AddProbe();
    probe.StartRoutine(probe.Nested());
    probe.AfterReal(0.5f, [&] { probe.Note("Real"); });
    Time::SetScale(0);
    Seconds(1);
    EXPECT_EQ(Count("Real"), 1);
    EXPECT_EQ(Count("Fixed") + Count("Inner"), 0);

    Time::SetScale(1);
    Frames(29);
    EXPECT_EQ(Count("Outer"), 0);
    Frames(1);
    EXPECT_EQ(Count("Outer"), 1);
    // Half a second of game time in 30 frames holds 25 steps of 0.02 s. The paused second before
    // it added none.
    EXPECT_EQ(Count("Fixed"), 25);
}

TEST_F(Lifecycle, RoutinesEndWithTheirObjectsActivityButNotWithDisabling) {
    Probe& disabled = AddProbe();
    Probe& deactivated = AddProbe();
    const RoutineHandle survivor = disabled.StartRoutine(disabled.Nested());
    disabled.StartRoutine(disabled.Nested()).Stop();
    deactivated.StartRoutine(deactivated.Nested());
    disabled.SetEnabled(false);
    deactivated.Owner().SetActive(false);
    deactivated.Owner().SetActive(true);
    EXPECT_TRUE(survivor.IsRunning());
    Seconds(1);
    // Of three routines, one was stopped by hand and one ended with its object's deactivation,
    // which activating it again didn't undo.
    EXPECT_EQ(Count("Outer"), 1);
    EXPECT_FALSE(survivor.IsRunning());
}

TEST_F(Lifecycle, ListenersEndWithTheirOwnerOrAtOnceWhenRemoved) {
    Event<int> event;
    Object& first = Object::Create("First");
    Object& second = Object::Create("Second");
    int heard = 0;
    event.Add(first, [&](int amount) {
        heard += amount;
        // The second listener is removed while the event is still being sent, so its 100 is never
        // added. By the next Invoke the first has gone with its owner, which leaves 1.
        event.Remove(second);
        Destroy(first);
    });
    event.Add(second, [&](int) { heard += 100; });
    event.Invoke(1);
    Frames();
    event.Invoke(10);
    EXPECT_EQ(heard, 1);
}

TEST_F(Lifecycle, NothingIsLeftOverAfterARestart) {
    struct Tally {
        int count = 0;
    };
    Service<Tally>().count = 5;
    Time::SetScale(0);
    const Ref<Object> kept = Object::Create("Kept");
    KeepAcrossScenes(*kept);
    Restart();
    EXPECT_EQ(Service<Tally>().count, 0);
    EXPECT_EQ(Time::Scale(), 1);
    // Being kept across scenes doesn't keep an object across a restart.
    EXPECT_FALSE(kept);
}

TEST(Clock, ALongFrameDoesNotPileUpSteps) {
    Clock clock;
    // At 0.02 s a step, a frame of 30 seconds would owe 1500 steps. The clock gives out five and
    // drops the rest for this frame.
    clock.BeginFrame(30);
    int steps = 0;
    while (clock.BeginStep()) ++steps;
    EXPECT_EQ(steps, 5);
}

}  // namespace
}  // namespace engine
