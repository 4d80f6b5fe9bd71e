/*
 * Checks the maths of rotations, random draws and matrices, then how objects in a tree carry each
 * other's placement. The tree tests lean on one rule: a watcher hears of a change once, then stays
 * silent until the placement is read again. The longest of them plays random moves, new parents
 * and reads against a plain model, in which `Afresh` recomputes placements and `due` predicts
 * which watchers have heard. The random streams have fixed seeds, so a failure can be repeated.
 */
#include <limits>
#include <map>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/random.h"
#include "support/near.h"
#include "support/world_test.h"

namespace engine {
namespace {

TEST(Rotations, AreLeftHandedAndApplyZThenXThenY) {
    EXPECT_TRUE(Near(Euler(0, 90, 0) * kForward, kRight));
    EXPECT_TRUE(Near(Euler(90, 0, 0) * kForward, kDown));
    // Pins the order: Z takes right to up, X takes up to forward, and Y takes forward back to
    // right. Any other order ends elsewhere.
    EXPECT_TRUE(Near(Euler(90, 90, 90) * kRight, kRight));
    EXPECT_TRUE(Near(ToEuler(Euler(-30, -90, 400)), {330, 270, 40}));
    EXPECT_NEAR(SignedAngle(kForward, -kRight, kUp), -90, 1e-3);
}

TEST(Rotations, SurviveARoundTripThroughAnglesAndDirections) {
    RandomStream random(7);
    // Pitches of 90 and -90 make yaw and roll turn about one axis, so many angles name one
    // rotation; the loop therefore compares rotations, not angles. The half turn points exactly
    // away from forward, where FromToRotation has no single axis to turn about.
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
    // Adding 360 to so small a negative rounds to 360 itself in a float, which is outside the
    // range, so the answer has to be 0.
    EXPECT_EQ(Repeat(-1e-9f, 360), 0);
    EXPECT_EQ(InverseLerp(2, 2, 5), 0);
}

TEST(RandomStream, AnIntegerRangeReachesBothEndsButNotItsMaximum) {
    RandomStream random(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 3));
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
}

// Bit for bit, so that replays made before the shortcut still play the same.
TEST(Matrices, TheAffineProductIsExactlyTheFullOne) {
    RandomStream random(3);
    const auto placing = [&] {
        return Compose(random.InsideUnitSphere() * 50.0f, random.Rotation(),
                       Vec3(random.Range(-2.0f, 3.0f), random.Range(0.1f, 3.0f), random.Range(0.1f, 3.0f)));
    };
    for (int i = 0; i < 100; ++i) {
        const Mat4 a = placing();
        const Mat4 b = placing();
        EXPECT_EQ(AffineProduct(a, b), a * b);
    }
}
using Placement = WorldTest;

TEST_F(Placement, FollowsTheParentAndSurvivesReparenting) {
    Object& parent =
        Spawn("object 'P' { rotation = { 0, 90, 0 }, scale = 2, object 'C' { at = { 0, 0, 1 } } }");
    Object& child = *parent.Child(0);
    // The child's step of 1 along Z is doubled by the scale, and the quarter turn swings it onto
    // +X.
    EXPECT_TRUE(Near(child.Position(), {2, 0, 0}));
    parent.SetPosition({0, 5, 0});
    EXPECT_TRUE(Near(child.Position(), {2, 5, 0}));

    child.SetParent(nullptr);
    EXPECT_TRUE(Near(child.LocalPosition(), {2, 5, 0}));
    EXPECT_TRUE(Near(child.LocalScale(), {2, 2, 2}));
    EXPECT_TRUE(Near(child.Forward(), kRight));
}

// Counts the moves it hears of, and reads its placement only when asked.
struct MoveCounter : Component {
    int heard = 0;
    void Awake() override { WatchTransform(); }
    void OnTransformChanged() override { ++heard; }
};

TEST_F(Placement, ADeepChainFollowsEveryMoveAboveItAndItsWatchersHearOnceUntilRead) {
    Object& top = Spawn(
        "object 'A' { object 'B' { at = { 1, 0, 0 }, object 'C' { object 'D' { at = { 0, 1, 0 } } } } }");
    Object& middle = *top.Find("B/C");
    Object& leaf = *top.Find("B/C/D");
    auto& counter = leaf.AddComponent<MoveCounter>();
    // The read matters beyond its check: a watcher hears a move only if its object was read since
    // the last one.
    EXPECT_TRUE(Near(leaf.Position(), {1, 1, 0}));

    // Each row builds on the ones before it. In the last, B goes from (1, 0, 0) to (0, 2, 0), so
    // the leaf's x drops from 6 to 5 and its y rises from 1 to 3.
    const struct {
        Object* moved;
        Vec3 to;
        Vec3 leafAt;
    } moves[] = {{&middle, {0, 0, 3}, {1, 1, 3}},
                 {&top, {5, 0, 0}, {6, 1, 3}},
                 {top.Child(0).Get(), {0, 2, 0}, {5, 3, 3}}};
    for (const auto& move : moves) {
        const int before = counter.heard;
        move.moved->SetLocalPosition(move.to + kUp);
        top.SetLocalScale(top.LocalScale());  // no change: nothing to hear
        move.moved->SetLocalPosition(move.to);
        EXPECT_EQ(counter.heard, before + 1) << "once until the leaf is read";
        EXPECT_TRUE(Near(middle.Position(), move.leafAt - Vec3(0, 1, 0)));
        EXPECT_TRUE(Near(leaf.Position(), move.leafAt));
    }

    Object& other = Spawn("object 'E' { at = { 0, 10, 0 } }");
    leaf.SetParent(other, Keep::Local);
    EXPECT_TRUE(Near(leaf.Position(), {0, 11, 0}));
    top.SetPosition({-5, 0, 0});
    // Counted after the old parent has moved: had the leaf heard that move, it would be unread and
    // silent now, and the next move would not raise the count.
    const int before = counter.heard;
    other.SetPosition({0, 20, 0});
    EXPECT_EQ(counter.heard, before + 1) << "the new parent's moves are heard, the old one's are not";
    EXPECT_TRUE(Near(leaf.Position(), {0, 21, 0}));
}

// Hears only the moves within `levels` of its object, and notes a second word before a read.
struct NearMoveWatcher : Component {
    int levels = 0;
    bool heard = false;
    bool heardTwice = false;
    void Awake() override {
        WatchTransform();
        WatchTransformBelow(levels);
    }
    // `exchange` gives the old value, so a second call before `read` clears `heard` sets
    // `heardTwice`, which stays set until the final check.
    void OnTransformChanged() override { heardTwice |= std::exchange(heard, true); }
};

// What a world placement must be, worked out from the local ones alone.
Mat4 Afresh(const Object& object) {
    // `read` compares with exact equality, so the grouping counts: parent times local, from the
    // root down. Another grouping could round differently.
    const Mat4 local = Compose(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
    return object.Parent() ? AffineProduct(Afresh(*object.Parent()), local) : local;
}

constexpr int kEveryLevel = std::numeric_limits<int>::max();

// Moves, reads and new parents in any order, on a tree whose parts are stale or not: every read matches
// the placement worked out from nothing, and every watcher hears once of the moves that concern it.
// Watchers on every other object, each minding moves from as many levels above as one of `reaches`.
void MoveReadAndReparentAtRandom(const std::vector<int>& reaches) {
    RandomStream random(11);
    std::vector<Object*> all;
    std::vector<NearMoveWatcher*> watchers;
    for (int i = 0; i < 16; ++i) {
        // Mostly long chains, as in a skeleton.
        const Ref<Object> parent =
            i == 0 || random.Range(0, 6) == 0 ? nullptr : all[std::max(0, i - random.Range(1, 4))];
        all.push_back(&Object::Create(fmt::format("O{}", i), parent));
        const int levels = random.Pick(reaches);
        if (i % 2 == 0)
            watchers.push_back(
                &all.back()->AddComponent<NearMoveWatcher>([&](auto& w) { w.levels = levels; }));
    }
    std::map<const NearMoveWatcher*, bool> due;
    // Reading an object is expected to refresh those above it as well, so the watchers on that
    // whole line are checked and cleared, ready to hear again.
    const auto read = [&](Object& object) {
        EXPECT_EQ(object.WorldMatrix(), Afresh(object)) << object.Path();
        for (NearMoveWatcher* watcher : watchers) {
            if (!object.IsUnder(watcher->Owner())) continue;
            EXPECT_EQ(watcher->heard, due[watcher]) << watcher->Owner().Path();
            watcher->heard = due[watcher] = false;
        }
    };
    // Counts the steps up from the watcher to the moved object. A move of the watcher's own object
    // is 0 steps and of its parent 1, so a `levels` of 1 hears just the first and 0 hears nothing.
    // If the climb ends at null, the move was elsewhere and marks nothing.
    const auto moved = [&](const Object& object) {
        for (NearMoveWatcher* watcher : watchers) {
            int levels = 0;
            const Object* above = &watcher->Owner();
            for (; above && above != &object; above = above->Parent().Get()) ++levels;
            due[watcher] |= above && levels < watcher->levels;
        }
    };

    for (Object* object : all) read(*object);  // nothing is heard of before the first read
    for (int round = 0; round < 300; ++round) {
        Object& object = *random.Pick(all);
        switch (random.Range(0, 5)) {
            case 0: object.SetLocalPosition(random.InsideUnitSphere() * 4.0f); break;
            case 1: object.SetLocalRotation(random.Rotation()); break;
            case 2: object.SetLocalScale({random.Range(0.5f, 2.0f), random.Range(0.5f, 2.0f), 1.5f}); break;
            case 3:  // reads the parent first
                // SetPose takes a world pose and so needs the parent's placement, which counts as
                // a read; the model has to make the same read before the move.
                if (object.Parent()) read(*object.Parent());
                object.SetPose(random.InsideUnitSphere() * 9.0f, random.Rotation());
                break;
            default: {  // reads the object first, and the new parent to keep the world placement
                Object* target = random.Range(0, 4) == 0 ? nullptr : random.Pick(all);
                // The same parent would change nothing and a descendant would close a loop.
                // `continue` skips the rest of the round, `moved` and the reads included.
                if (target == object.Parent().Get() || (target && target->IsUnder(object))) continue;
                const Keep keep = random.Range(0, 2) == 0 ? Keep::World : Keep::Local;
                read(object);
                object.SetParent(target, keep);
                if (target && keep == Keep::World) read(*target);
            }
        }
        // A new parent counts as a move even where Keep::World leaves the object standing.
        moved(object);
        for (int reads = random.Range(0, 3); reads > 0; --reads) read(*random.Pick(all));
    }
    for (NearMoveWatcher* watcher : watchers) EXPECT_FALSE(watcher->heardTwice) << watcher->Owner().Path();
}

TEST_F(Placement, AnyMixOfMovesReadsAndNewParentsReadsTrueAndTellsEachWatcherOnce) {
    for (const std::vector<int>& reaches :
         {std::vector{0, kEveryLevel}, std::vector{0, 1, 2, 3, kEveryLevel}}) {
        SCOPED_TRACE(testing::PrintToString(reaches));
        MoveReadAndReparentAtRandom(reaches);
    }
}

TEST_F(Placement, RefusesNonsense) {
    Object& parent = Spawn("object 'P' { object 'C' {} }");
    // Both refusals must leave the tree as it was: a stored NAN would show in the child's position
    // at the end.
    parent.SetPosition({0, NAN, 0});
    ExpectError("P: refused a position");
    parent.SetParent(parent.Child(0));
    ExpectError("its own descendant");
    EXPECT_EQ(parent.Child(0)->Position(), kZero);
}

}  // namespace
}  // namespace engine
