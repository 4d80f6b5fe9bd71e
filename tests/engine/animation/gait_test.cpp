/*
 * Tests the generated walking clips and poses on whole rigs. The cases compare the feet, the body
 * and the neck with what the clip or the physics should give. Some step the animator by hand to
 * read it at each tick, while others run whole frames so that physics takes part.
 */
#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "support/world_test.h"

using namespace engine;

namespace {

class Gaits : public WorldTest {
protected:
    // The rig expression is passed as the argument of a function, so the bones and the clips come
    // from one and the same rig. Doubled braces are literal ones for `fmt`, and `extra` must end
    // in a comma if it is not empty.
    Object& Playing(const std::string& rig, const std::string& clip, const std::string& extra = "") {
        return Spawn(fmt::format(R"((function(rig) return object "Walker" {{ bone_objects(rig.bones), {}
            Animator {{ {{ layers = {{ {{ states = {{ {{ "Only", rig.clips.{} }} }} }} }} }}, applyRootMotion = true }}
            }} end)({}))",
                                 extra, clip, rig));
    }
};

TEST_F(Gaits, PlantedFeetStayStillUnderRootMotion) {
    const std::string deer = "require 'models/creature/deer_rig'";
    const std::string sheep = "require('lib/rigs/quadruped').rig { leg = 0.4, length = 0.5 }";
    const std::string person = "require('lib/rigs/biped').rig {}";
    const struct {
        std::string rig, clip;
        float speed;
    } cases[] = {{deer, "walk", 1.8},       {deer, "trot", 4.5},    {deer, "run", 9},
                 {deer, "back", 1.4},       {deer, "run_left", 9},  {deer, "turn_right", 0},
                 {deer, "walk_right", 1.8}, {sheep, "trot", 3.087}, {person, "walk", 1.5},
                 {person, "run_right", 6.5}};
    // 480 ticks of 1/240 second make 2 seconds of play.
    constexpr float kTick = 1.0f / 240;
    constexpr int kTicks = 480;

    for (const auto& row : cases) {
        Object& body = Playing(row.rig, row.clip);
        Animator& animator = *body.GetComponent<Animator>();
        const Object& foot = *animator.Bone(row.rig == person ? "LeftFoot" : "RightHand");
        // Taken before the first hand-made update, as the height that counts as standing on the
        // ground.
        const float ankle = foot.Position().y;
        float travelled = 0, slide = 0, lowest = ankle;
        int ticksDown = 0;
        Vec3 landing = kUp;
        for (int tick = 0; tick < kTicks; ++tick) {
            animator.Update(kTick);
            // Adds up lengths, so walking backwards or sideways counts as positive speed too.
            travelled += Length(animator.DeltaPosition());
            const Vec3 at = foot.Position();
            lowest = std::min(lowest, at.y);
            const bool down = at.y < ankle + 0.003f;
            // `kUp` stands for a foot in the air. The first tick on the ground stores the place,
            // and later ticks measure from it: landing at z = 0.50 and drifting to 0.51 is a slide
            // of 0.01. Lifting the foot clears it, so steps are not measured against each other.
            if (!down || landing == kUp) landing = down ? at : kUp;
            if (down) slide = std::max(slide, Distance(at, landing));
            ticksDown += down;
        }
        SCOPED_TRACE(row.rig + " " + row.clip);
        EXPECT_NEAR(travelled / (kTicks * kTick), row.speed, 0.01);
        // A foot that never came down would show no slide at all, so it must be down for more than
        // 60 ticks.
        EXPECT_GT(ticksDown, kTicks / 8);
        EXPECT_LT(slide, 0.02);
        EXPECT_GT(lowest, ankle - 0.01);
    }
}

TEST_F(Gaits, RootMotionCarriesARigidbodyUntilAWallStopsIt) {
    Spawn("object 'Floor' { at = { 0, -0.5, 0 }, BoxCollider { size = { 60, 1, 60 } } }");
    // The wall's near face is at z = 10, so a sphere of radius 0.5 stops with its centre at 9.5.
    Spawn("object 'Wall' { at = { 0, 2, 10.5 }, BoxCollider { size = { 60, 4, 1 } } }");
    for (const auto mode : {AnimatorUpdateMode::Normal, AnimatorUpdateMode::AnimatePhysics}) {
        Object& body = Playing("require 'models/creature/deer_rig'", "run",
                               "Rigidbody { freeze = { rotation = 'xyz' } }, "
                               "SphereCollider { radius = 0.5, center = { 0, 0.5, 0 } },");
        body.GetComponent<Animator>()->updateMode = mode;
        // One second at 9 a second ends just short of the wall. Two more would pass far beyond it
        // if the root motion ignored collisions.
        Frames(60);
        EXPECT_NEAR(body.Position().z, 9, 0.5);
        Frames(120);
        EXPECT_LT(Distance(body.Position(), {0, 0, 9.5}), 0.1);
        // The body has to be gone before the next mode runs along the same line.
        Destroy(body);
        Frames();
    }
}

TEST_F(Gaits, TheNeckFollowsAHeadThatFliesOffAndComesBack) {
    Object& figure = Spawn("prefab 'prefabs/creature/deer_figure' { scale = 2 }");
    Object& head = *figure.FindDescendant("Head");
    const Object& top = *figure.FindDescendant("NeckTop");
    // The head's place under the neck, which serves later as the direction the neck must point and
    // as the place to return to.
    const Vec3 home = head.LocalPosition();
    head.SetParent(nullptr);
    head.SetPose({-30, -5, -25}, Euler(20, 170, 90));
    Frames();
    EXPECT_LT(Distance(top.Position(), head.Position()), 0.01);
    // Reaching the head is not enough: the top of the neck must also be turned along the line from
    // its parent.
    EXPECT_LT(Angle(top.TransformDirection(home), top.Position() - top.Parent()->Position()), 0.1);

    head.SetParent(figure.FindDescendant("Neck"));
    head.SetLocalPose(home, kNoRotation);
    Frames();
    // Once the head is back, no stretch or offset may be left over.
    EXPECT_LT(Distance(top.LocalPosition(), home), 1e-4);
}

}  // namespace

// Holds one foot pose for a whole clip and checks where the foot ends up. The offsets are in leg
// lengths, so with a leg of 0.9 an offset of 0.3 up means 0.27. The last row asks for a point
// below the leg's reach, which can be met only if the hip comes down.
TEST_F(Gaits, APosedFootLandsWhereItIsToldAndAShortLegDrawsTheHipAfterIt) {
    const std::string person = "require('lib/rigs/biped').rig {}";
    const struct {
        std::string foot;
        Vec3 moved;  // in leg lengths
    } cases[] = {{"{ 0.1, 0.3, 0.2 }", {0.1f, 0.3f, 0.2f}},
                 {"{ 0, 0.6, -0.3, 40 }", {0, 0.6f, -0.3f}},
                 {"{ 0, -0.4, 0.3 }", {0, -0.4f, 0.3f}}};  // below its reach
    for (const auto& row : cases) {
        // Both keys hold the same pose, so the moment at which the clip is sampled does not
        // matter.
        const std::string clip =
            "require('lib/rigs/poser').keyed(rig, { length = 1, loop = true, { 0, { LeftFoot = " + row.foot +
            " } }, { 1, { LeftFoot = " + row.foot + " } } })";
        Object& body = Spawn(fmt::format(R"((function(rig) return object "Poser" {{ bone_objects(rig.bones),
            Animator {{ {{ layers = {{ {{ states = {{ {{ "Only", {} }} }} }} }} }} }} }} end)({}))",
                                         clip, person));
        Animator& animator = *body.GetComponent<Animator>();
        // Both must be read before the update, which moves the foot and may move the hip.
        const Vec3 home = animator.Bone("LeftFoot")->Position();
        const float leg = animator.Bone("LeftThigh")->Position().y;
        animator.Update(0.1f);
        SCOPED_TRACE(row.foot);
        EXPECT_LT(Distance(animator.Bone("LeftFoot")->Position(), home + row.moved * leg), 1e-3);
        body.SetActive(false);
    }
}

TEST_F(Gaits, APoseThatNamesNoBoneOfTheRigIsALoadError) {
    // Only the first key names a wrong bone and the second is empty, so the error can come from
    // nothing else in the poses.
    EXPECT_ANY_THROW(
        Spawn(R"((function(rig) return object "Poser" { bone_objects(rig.bones), Animator { { layers = { {
        states = { { "Only", require('lib/rigs/poser').keyed(rig, { length = 1, { 0, { Tentacle = { 0, 0, 0 } } }, { 1, {} } }) } },
        } } } } } end)(require('lib/rigs/biped').rig {}))"));
    // Besides failing to load, the content must report which bone was wrong.
    ExpectError("a pose names the unknown bone \"Tentacle\"");
}
