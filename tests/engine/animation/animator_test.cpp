/*
 * Tests the animator through small graphs written as content text. `Make` stores a graph as a file
 * and spawns a body with three nested bones, and most tests then step frames and read a bone's
 * local x to see which clips are in play. `Diary` collects what the states report, and `Puppeteer`
 * receives fields, events, root motion and hand goals. The expected numbers take a frame as a
 * sixtieth of a second.
 */
#include "engine/animation/animator.h"

#include "engine/content/describe.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "support/world_test.h"

using namespace engine;

namespace {

// Kept as a service because the states that write to it are built from content, where a test has
// no reference to them.
struct Diary {
    std::string text;
};

// Notes "+" and the state's name on entering and "-" on leaving, so that one string shows the
// order of calls.
class DiaryState : public StateBehaviour {
    void OnStateEnter(Animator&, const StateInfo& state, int) override { Note("+", state); }
    void OnStateExit(Animator&, const StateInfo& state, int) override { Note("-", state); }
    static void Note(const char* sign, const StateInfo& state) {
        Service<Diary>().text += sign + std::string(state.name);
    }
};
REGISTER_TYPE(DiaryState);

class Puppeteer : public Behaviour {
public:
    static void Describe(Fields<Puppeteer>& f) {
        f.Field("level", &Puppeteer::level);
        f.Field("tint", &Puppeteer::tint);
        f.Action("Beat", &Puppeteer::Beat);
    }
    // Adds the amounts up, so that events with different amounts can be told apart in the sum.
    void Beat(int amount) { beats += amount; }
    // Having this callback is what keeps the animator from moving the object itself; the motion is
    // summed here instead.
    void OnAnimatorMove() override { carried += GetComponent<Animator>()->DeltaPosition(); }
    void OnAnimatorIK(int) override { GetComponent<Animator>()->IK()[Limb::LeftHand] = goal; }

    float level = 0;
    Color tint;
    int beats = 0;
    Vec3 carried{0};
    LimbGoal goal;
};
REGISTER_TYPE(Puppeteer);

class Animation : public WorldTest {
protected:
    /// `at(name, x)` is a looping second that holds that object at x.
    Animator& Make(const std::string& graph, const std::string& extra = "") {
        // The counter gives each graph its own file name, since some tests use several at once.
        AddFile("graph" + std::to_string(++made), R"(
            local function at(name, x, more)
              return with({ loop = true, tracks = { { name, position = { { 0, x, 0, 0 } } } } }, more)
            end
            return )" + graph);
        // The bones form a chain of A, B and LeftHand. `extra` lands inside the body's table, so
        // it can set fields or add behaviours.
        return *Spawn("object 'Body' { Animator { 'graph" + std::to_string(made) +
                      R"(', applyRootMotion = true },
            object 'A' { object 'B' { at = { 0, 1, 0 }, object 'LeftHand' { at = { 0, 1, 0.1 } } } }, )" +
                      extra + "}")
                    .GetComponent<Animator>();
    }
    static float X(const Animator& animator, const char* bone = "A") {
        return animator.Bone(bone)->LocalPosition().x;
    }

    int made = 0;
};

TEST_F(Animation, TransitionsFadeAndTellTheirStates) {
    Animator& animator = Make(R"({ parameters = { Go = 'Trigger', Hurt = 'Int' }, layers = { { states = {
        { 'Idle', at('A', 0), behaviours = { DiaryState {} }, transitions = { { 'Jump', 'Go', duration = 0.5 } } },
        { 'Air.Jump', at('A', 4, { loop = false }), tag = 'Up', behaviours = { DiaryState {} },
          transitions = { { 'Idle', exitTime = 1, duration = 0 } } },
        { 'Hit', at('A', 9), behaviours = { DiaryState {} } } },
        any = { { 'Hit', 'Hurt == 2', duration = 0.1 } } } } })");
    Frames();
    animator.SetTrigger("Go");
    // Fifteen frames are 0.25 seconds, half of the 0.5 second fade, so A stands halfway between 0
    // and 4.
    Frames(15);
    EXPECT_NEAR(X(animator), 2, 0.01);
    // The state called `Air.Jump` also answers to its last part.
    EXPECT_TRUE(animator.CurrentState().IsName("Idle") && animator.NextState().IsName("Jump"));
    EXPECT_EQ(animator.NextState().tagHash, NameHash("Up"));
    EXPECT_NEAR(animator.CurrentTransition().normalizedTime, 0.5, 0.01);
    Seconds(1);
    // A state is entered when the fade to it starts, and the old one is left when the fade ends.
    // The jump then runs out and cuts to Idle with no fade. The diary is emptied for the next
    // part.
    EXPECT_EQ(std::exchange(Service<Diary>().text, ""), "+Idle+Air.Jump-Idle+Idle-Air.Jump");

    // Cutting into a fade neither jerks the pose nor loses an exit call, and any-state does not repeat.
    animator.CrossFadeInFixedTime("Air.Jump", 0.5f);
    Frames(15);
    animator.SetInteger("Hurt", 2);
    Frames();
    // The broken-off fade stood near 2. One frame is a sixth of the new 0.1 second fade, which
    // brings A to about 2 + 7 / 6, or 3.2. A jerk would show as a value far from that.
    EXPECT_NEAR(X(animator), 3.3, 0.2);
    Seconds(1);
    // Idle's exit is noted although its fade was cut short, and Hit is entered once although
    // `Hurt` stays 2 for the whole second.
    EXPECT_EQ(Service<Diary>().text, "+Air.Jump-Idle+Hit-Air.Jump");

    // The parameter is cleared first, or the any-state transition could fire again. Switching the
    // object off and on brings the graph back to its first state, with A at exactly 0.
    animator.SetInteger("Hurt", 0);
    animator.Owner().SetActive(false);
    animator.Owner().SetActive(true);
    Frames();
    EXPECT_EQ(X(animator), 0);
}

TEST_F(Animation, BlendsAndMaskedLayers) {
    Animator& animator = Make(R"({ parameters = { X = 'Float', Y = 'Float' }, layers = {
        { states = {
          { 'Line', x = 'X', blend = { { at('A', 0), 0 }, { at('A', 10), 1 }, { at('A', 20), 3 } } },
          { 'Plane', x = 'X', y = 'Y', blend = { { at('A', 0), { 0, 0 } }, { at('A', 10), { 1, 0 } },
                                                 { at('A', 30), { 0, 1 } }, { at('A', 40), { 1, 1 } } } } } },
        { name = 'Top', weight = 0, mask = { 'B' }, states = { { 'Both', { tracks = {
          { 'A', position = { { 0, 99, 0, 0 } } }, { 'B', offset = { { 0, 8, 0, 0 } } } } } } } } } })");
    // The thresholds on the line are 0, 1 and 3, so 2 is halfway between the clips at 10 and 20,
    // and values outside hold the end clips. The middle of the plane is the mean of 0, 10, 30 and
    // 40.
    const struct {
        const char* state;
        float x, y, expected;
    } cases[] = {{"Line", -1, 0, 0}, {"Line", 0.5, 0, 5}, {"Line", 2, 0, 15},
                 {"Line", 7, 0, 20}, {"Plane", 0, 1, 30}, {"Plane", 0.5, 0.5, 20}};
    // The mask lets this layer reach B alone. If it leaked, the 99 on A would upset the rows
    // below.
    animator.SetLayerWeight(animator.LayerIndex("Top"), 0.25f);
    for (const auto& row : cases) {
        animator.Play(row.state);
        animator.SetFloat("X", row.x);
        animator.SetFloat("Y", row.y);
        Frames();
        EXPECT_NEAR(X(animator), row.expected, 1e-3) << row.state << " " << row.x;
    }
    // The offset of 8 counts a quarter and is added to B's own (0, 1, 0).
    EXPECT_EQ(animator.Bone("B")->LocalPosition(), Vec3(2, 1, 0));
}

TEST_F(Animation, RootMotionMovesTheObjectUnlessABehaviourTakesIt) {
    // The clip travels 0.6 in 0.3 seconds and loops, which makes 2 units a second.
    const std::string graph = R"({ layers = { { states = { { 'Walk', at('A', 0,
        { length = 0.3, travel = { { 0, 0, 0, 0 }, { 0.3, 0, 0, 0.6 } } }) } } } } })";
    // Turned by 90 degrees and scaled by 2, the same walk covers 4 units along x in a second.
    Animator& free = Make(graph, "rotation = { 0, 90, 0 }, scale = 2");
    Animator& taken = Make(graph, "Puppeteer {}");
    Animator& stepped = Make(graph);
    Animator& real = Make(graph);
    stepped.updateMode = AnimatorUpdateMode::AnimatePhysics;
    real.updateMode = AnimatorUpdateMode::UnscaledTime;
    Frames(60);
    // With time stopped, the body on unscaled time goes on for a second more, to 4, while the
    // others stay where the first second took them.
    Time::SetScale(0);
    Frames(60);
    EXPECT_LT(Distance(free.Owner().Position(), {4, 0, 0}), 0.01);
    EXPECT_EQ(taken.Owner().Position(), kZero);
    EXPECT_NEAR(taken.GetComponent<Puppeteer>()->carried.z, 2, 0.01);
    EXPECT_NEAR(stepped.Owner().Position().z, 2, 0.05);
    // Checks that the real-time body alone doubled its distance.
    EXPECT_NEAR(real.Owner().Position().z, 4, 0.01);
}

TEST_F(Animation, DrivesFieldsSendsEventsAndScrubs) {
    Animator& animator = Make(R"({ layers = { { states = { { 'Show', { loop = true,
        tracks = { { '.', ['Puppeteer.level'] = { { 0, 0 }, { 1, 10 } }, ['Puppeteer.tint'] = { { 0, 1, 0, 0, 0.5 } } },
                   { 'B', active = { { 0, 1 }, { 0.5, 0 }, step = true } } },
        events = { { 0, 'Beat', 1 }, { 0.9, 'Beat', 10 } } } } } } } })",
                              "Puppeteer {}");
    const Puppeteer& puppeteer = *animator.GetComponent<Puppeteer>();
    Seconds(2.5f);
    // In 2.5 loops the event at 0 fires three times and the one at 0.9 twice, so 3 * 1 + 2 * 10 =
    // 23.
    EXPECT_EQ(puppeteer.beats, 23);
    // At zero speed the clip stays at 0.75, where `level` is 7.5 and the stepped `active` track
    // has been 0 since 0.5.
    animator.speed = 0;
    animator.Play("Show", 0, 0.75f);
    Frames(3);
    EXPECT_NEAR(puppeteer.level, 7.5, 1e-3);
    EXPECT_EQ(puppeteer.tint.a, 0.5f);
    EXPECT_FALSE(animator.Bone("B")->ActiveSelf());
}

TEST_F(Animation, LeavesABorrowedBoneAloneUntilItReturns) {
    Animator& animator = Make("{ layers = { { states = { { 'Hold', at('B', 3) } } } } }");
    Object& bone = *animator.Bone("B");
    // While B hangs outside the animator's object, the clip must not write to it, so the 40 has to
    // survive a frame. Under A it is driven to 3 again.
    bone.SetParent(nullptr);
    bone.SetPosition({40, 0, 0});
    Frames();
    EXPECT_EQ(bone.Position().x, 40);
    bone.SetParent(animator.Bone("A"));
    Frames();
    EXPECT_EQ(X(animator, "B"), 3);
}

TEST_F(Animation, AHandReachesItsGoalWithTheElbowToItsHint) {
    Animator& animator = Make("{ layers = { { ikPass = true, states = { { 'Rest' } } } } }", "Puppeteer {}");
    // The two arm bones are about 1 long each and the goal is 1 away, so the elbow sits halfway
    // along and about 0.87 to the side. The hint below pulls it to y = -0.87, although it rests
    // above.
    animator.GetComponent<Puppeteer>()->goal = {
        .position = {1, 0, 0}, .positionWeight = 1, .hint = {0, -5, 0}, .hintWeight = 1};
    Frames();
    EXPECT_LT(Distance(animator.Bone("LeftHand")->Position(), {1, 0, 0}), 1e-3);
    EXPECT_LT(animator.Bone("B")->Position().y, -0.8);
}

TEST_F(Animation, UnknownNamesAreErrors) {
    // Each row pairs the text of a states list with a part of the message it must raise.
    const std::pair<std::string, std::string> cases[] = {
        {"{ 'S', transitions = { { 'Gone', exitTime = 1 } } }", "unknown state \"Gone\""},
        {"{ 'S', transitions = { { 'S', 'Gone > 1' } } }", "unknown parameter \"Gone\""},
        {"{ 'S', transitions = { { 'S', 'Gone >' } } }", "a condition"},
        {"{ 'S', 'animation/gone' }", "unknown resource"},
        {"{ 'S', at('Gone', 1) }", "\"Gone\", which is not below it"},
        {"{ 'S' }, { 'S' }", "defined twice"},
    };
    for (const auto& [states, error] : cases) {
        Make("{ layers = { { states = { " + states + " } } } }");
        Frames();
        ExpectError(error);
    }
    Animator& animator = Make("{ layers = { { states = { { 'S' } } } } }");
    // A wrong name used from code must be reported as well, not just one in the graph.
    for (int i = 0; i < 2; ++i) animator.SetBool("Gone", true);
    ExpectError("unknown parameter");
    animator.Play("Gone");
    ExpectError("unknown state");
}

}  // namespace
