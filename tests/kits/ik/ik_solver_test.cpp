/*
 * Poses chains of plain objects with the IK solvers and measures where the tip ends up. One test
 * holds two kinds of solver to the same behaviour, and the other follows a springy chain from
 * frame to frame.
 */
#include "kits/ik/ik_solver.h"

#include "support/world_test.h"

using namespace engine;

using IkSolvers = WorldTest;

TEST_F(IkSolvers, ReachHoldStillAndLetGo) {
    // Each text leaves its brace open for the target that is added below. The chain is three links
    // of length 1 and the goal is about 2.1 away, so it can be reached only with a bend.
    for (const std::string solver :
         {"CCDIK { { ref '//A', ref '//B', ref '//C', ref '//Tip' }, iterations = 12,",
          "FullBodyIK { ref '//Tip', { ref '//A' }, maxLean = 60,"}) {
        Object& body = Spawn("object 'Body' { " + solver + R"( target = ref 'Goal' },
            object 'Goal' { at = { 2, 0.5, 0.5 } },
            object 'A' { object 'B' { at = { 0, 1, 0 }, object 'C' { at = { 0, 1, 0 },
              object 'Tip' { at = { 0, 1, 0 } } } } } })");
        const Object& tip = *body.FindDescendant("Tip");
        Frames();
        const Vec3 joint = tip.Parent()->Position();
        EXPECT_LT(Distance(tip.Position(), {2, 0.5, 0.5}), 0.12) << solver;
        Frames(30);
        EXPECT_LT(Distance(tip.Parent()->Position(), joint), 1e-4) << solver;
        // Switching the solver off puts the straight pose back at once, without another frame.
        body.GetComponent<IkSolver>()->SetEnabled(false);
        EXPECT_LT(Distance(tip.Position(), {0, 3, 0}), 1e-4) << solver;
    }
}

TEST_F(IkSolvers, TheLoafFlopsAfterItsTargetAndSettles) {
    Object& loaf = Spawn("prefab 'prefabs/creature/bread' {}");
    Object& goal = Spawn("object 'Goal' { at = { 0, 0, 1 } }");
    const Object& end = *loaf.FindDescendant("Front3");
    for (const Ref<CCDIK>& solver : loaf.GetComponentsInChildren<CCDIK>()) solver->target = goal;
    Frames();
    goal.SetPosition({0, 0.15, 1});
    float highest = 0;
    for (int frame = 0; frame < 180; ++frame) {
        Frames();
        highest = std::max(highest, end.Position().y);
    }
    EXPECT_NEAR(end.Position().y, 0.09, 0.01);
    // The end swings past its resting height of about 0.09 before it settles, so the movement is
    // springy and not a plain glide.
    EXPECT_GT(highest, 0.11);
}
