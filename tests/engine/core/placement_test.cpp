#include "engine/core/random.h"
#include "support/near.h"
#include "support/world_test.h"

namespace engine {
namespace {

TEST(Rotations, AreLeftHandedAndApplyZThenXThenY) {
    EXPECT_TRUE(Near(Euler(0, 90, 0) * kForward, kRight));
    EXPECT_TRUE(Near(Euler(90, 0, 0) * kForward, kDown));
    EXPECT_TRUE(Near(Euler(90, 90, 90) * kRight, kRight));
    EXPECT_TRUE(Near(ToEuler(Euler(-30, -90, 400)), {330, 270, 40}));
    EXPECT_NEAR(SignedAngle(kForward, -kRight, kUp), -90, 1e-3);
}

TEST(Rotations, SurviveARoundTripThroughAnglesAndDirections) {
    RandomStream random(7);
    std::vector<Quat> rotations{Euler(90, 30, 20), Euler(-90, 200, 10), Euler(0, 180, 0)};
    for (int i = 0; i < 200; ++i) rotations.push_back(random.Rotation());
    for (const Quat& rotation : rotations) {
        EXPECT_LT(Angle(Euler(ToEuler(rotation)), rotation), 0.05f);
        EXPECT_LT(Angle(LookRotation(rotation * kForward, rotation * kUp), rotation), 0.05f);
        EXPECT_TRUE(Near(FromToRotation(kForward, rotation * kForward) * kForward, rotation * kForward));
    }
}

TEST(Rotations, DegenerateInputGivesSoundAnswers) {
    EXPECT_EQ(Normalized(kZero), kZero);
    EXPECT_EQ(LookRotation(kZero), kNoRotation);
    EXPECT_TRUE(Near(LookRotation(kUp) * kForward, kUp));
    EXPECT_EQ(Repeat(-1e-9f, 360), 0);
    EXPECT_EQ(InverseLerp(2, 2, 5), 0);
}

TEST(RandomStream, AnIntegerRangeReachesBothEndsButNotItsMaximum) {
    RandomStream random(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 3));
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
}

using Placement = WorldTest;

TEST_F(Placement, FollowsTheParentAndSurvivesReparenting) {
    Object& parent =
        Spawn("object 'P' { rotation = { 0, 90, 0 }, scale = 2, object 'C' { at = { 0, 0, 1 } } }");
    Object& child = *parent.Child(0);
    EXPECT_TRUE(Near(child.Position(), {2, 0, 0}));
    parent.SetPosition({0, 5, 0});
    EXPECT_TRUE(Near(child.Position(), {2, 5, 0}));

    child.SetParent(nullptr);
    EXPECT_TRUE(Near(child.LocalPosition(), {2, 5, 0}));
    EXPECT_TRUE(Near(child.LocalScale(), {2, 2, 2}));
    EXPECT_TRUE(Near(child.Forward(), kRight));
}

TEST_F(Placement, RefusesNonsense) {
    Object& parent = Spawn("object 'P' { object 'C' {} }");
    parent.SetPosition({0, NAN, 0});
    ExpectError("P: refused a position");
    parent.SetParent(parent.Child(0));
    ExpectError("its own descendant");
    EXPECT_EQ(parent.Child(0)->Position(), kZero);
}

}  // namespace
}  // namespace engine
