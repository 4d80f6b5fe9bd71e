/*
 * Spawns rigid bodies from script text, lets the simulation run and compares where they end up
 * with values worked out by hand. The tests cover resting and sleeping, forces, bad numbers,
 * smoothing between fixed steps, bodies nested in bodies, kinematic movers, fast shots and joints.
 * Changes go in through the body or its object, and after a stretch of frames or seconds the
 * object's position is read back. Where something has to happen within a fixed step, an EachStep
 * component carries it.
 */
#include "engine/physics/joints.h"
#include "engine/physics/physics_test.h"

namespace engine {
namespace {

using Bodies = PhysicsTest;

// Set `call` before the next fixed step, since calling an empty std::function throws. Lambdas
// given to it capture locals by reference, so those must outlive its last step.
struct EachStep : Behaviour {
    void FixedUpdate() override { call(); }
    std::function<void()> call;
};

TEST_F(Bodies, OfEveryShapeAndScaleRestOnTheGroundAndFallWhenItGoes) {
    Object& ground = Ground();
    // Each number is the height of the object's origin at rest, not of its lowest point. The
    // capsule of radius 0.3 sits 1 above its origin, so the origin ends at 0.3 - 1 = -0.7.
    const std::pair<const char*, float> shapes[] = {
        {"BoxCollider {}, scale = { 2, 3, 2 }", 1.5f},
        {"SphereCollider { radius = 0.25 }, scale = 2", 0.5f},
        {"CapsuleCollider { radius = 0.3, axis = { 0, 0, 1 }, center = { 0, 1, 0 } }", -0.7f},
        {"MeshCollider { { require('lib/shapes').box { { 2, 0.5, 2 } } } }", 0.25f},
        {"BoxCollider {}, object 'Foot' { at = { 0, -1, 0 }, scale = { 2, 1, 2 }, BoxCollider {} }", 1.5f},
    };
    std::vector<Ref<Rigidbody>> bodies;
    for (const auto& [shape, height] : shapes) {
        bodies.emplace_back(
            Body(fmt::format("at = {{ {}, 3, 0 }}, Rigidbody {{}}, {}", bodies.size() * 5, shape)));
    }
    Seconds(5);
    for (size_t i = 0; i < bodies.size(); ++i) {
        EXPECT_NEAR(bodies[i]->Owner().Position().y, shapes[i].second, 0.05f) << shapes[i].first;
        EXPECT_TRUE(bodies[i]->IsSleeping()) << shapes[i].first;
    }
    // The bodies are asleep by now, so taking the ground away has to wake them.
    Destroy(ground);
    Seconds(1);
    for (const auto& body : bodies) EXPECT_LT(body->Owner().Position().y, -2);
}

TEST_F(Bodies, TakeForcesInFourModesAndKeepTheirFreezesAndSpinCap) {
    // A push of 10 on a mass of 2 for one step of 0.02 s: Force gives 10 / 2 * 0.02 = 0.1,
    // Acceleration 10 * 0.02 = 0.2, Impulse 10 / 2 = 5. Six frames pass, so a force that lasted
    // longer than a step would show.
    const std::pair<ForceMode, float> modes[] = {{ForceMode::Force, 0.1f},
                                                 {ForceMode::Acceleration, 0.2f},
                                                 {ForceMode::Impulse, 5},
                                                 {ForceMode::VelocityChange, 10}};
    for (const auto& [mode, speed] : modes) {
        Rigidbody& body = Body(R"(Rigidbody { mass = 2, freeze = { position = "y", rotation = "xz" } })");
        body.AddForce({10, 10, 0}, mode);
        // The turn about x is frozen away, and the one about y is large enough in each mode to run
        // into the cap of 7.
        body.AddTorque({500, 5000, 0}, mode);
        Frames(6);
        EXPECT_TRUE(IsNear(body.Velocity(), {speed, 0, 0})) << EnumName(mode);
        EXPECT_TRUE(IsNear(body.AngularVelocity(), {0, 7, 0}, 0.1f)) << EnumName(mode);
    }
    Rigidbody& blown = Body("at = { 5.5, 0, 0 }, Rigidbody {}, BoxCollider {}");
    // The near face of the box is at 5, half of the radius of 10, so half of the 8 arrives.
    blown.AddExplosionForce(8, kZero, 10, 0, ForceMode::Impulse);
    EXPECT_TRUE(IsNear(blown.Velocity(), {4, 0, 0}));
    // The push acts 0.5 from the centre of a unit cube whose moment of inertia is 1/6, so the spin
    // is 0.5 * 6 = 3.
    blown.AddForceAtPosition(kForward, {6, 0, 0}, ForceMode::Impulse);
    EXPECT_TRUE(IsNear(blown.AngularVelocity(), {0, -3, 0}));
}

TEST_F(Bodies, RefuseWhatIsNotFinite) {
    Rigidbody& body = Body("Rigidbody { useGravity = false }, BoxCollider {}");
    const Vec3 bad(NAN, 0, INFINITY);
    const std::function<void()> attempts[] = {
        [&] { body.AddForce(bad); },
        [&] { body.AddForceAtPosition(kUp, bad); },
        [&] { body.AddExplosionForce(NAN, kUp, 3); },
        [&] { body.SetVelocity(bad); },
        [&] { body.SetMass(NAN); },
        [&] { body.Owner().SetPosition(bad); },
        [&] { body.Owner().SetLocalScale(bad); },
        [&] { body.GetComponent<BoxCollider>()->SetSize(bad); },
        [&] { Physics::Raycast(bad, kUp); },
    };
    for (const auto& attempt : attempts) {
        attempt();
        // Steps run after each attempt, so a bad value that had been stored would reach the
        // simulation here.
        Frames(2);
        ExpectError("not finite");
    }
    EXPECT_EQ(body.Owner().Position(), kZero);
}

TEST_F(Bodies, MoveEvenlyInFramesWhileStepsSeeOnlyTheSimulation) {
    Time::SetFixedStep(0.033f);
    Rigidbody& body = Body("Rigidbody { useGravity = false, velocity = { 10, 0, 0 } }, SphereCollider {}");
    Object& object = body.Owner();
    int steps = 0;
    // Steps must see the simulated place, 10 * 0.033 further each time, and not the smoothed one
    // that frames see.
    object.AddComponent<EachStep>().call = [&] { EXPECT_NEAR(object.Position().x, 0.33f * steps++, 1e-3f); };
    Frames(4);
    for (int i = 0; i < 60; ++i) {
        // As root motion and steering do.
        object.Translate({0, 0, 0.05f}, Space::World);
        object.Rotate({0, 1, 0});
        const float x = object.Position().x;
        Frames();
        EXPECT_NEAR(object.Position().x - x, 10 * kFrame, 1e-3f);
    }
    // 60 frames of 0.05 by hand add up to 3, so the smoothing neither loses these moves nor counts
    // them twice.
    EXPECT_NEAR(object.Position().z, 3, 1e-3f);
    EXPECT_NEAR(object.EulerAngles().y, 60, 0.1f);

    body.SetVelocity(kZero);
    // Its check expects steady motion from the start, which the jump below breaks.
    object.GetComponent<EachStep>()->SetEnabled(false);
    object.SetPosition({-50, 0, 0});
    Frames();
    EXPECT_TRUE(IsNear(object.Position(), {-50, 0, 0}));
}

TEST_F(Bodies, BelowOtherBodiesGoTheirOwnWayUnlessKinematicOrCarriedByHand) {
    Object& top = Thing(R"(Rigidbody { useGravity = false, velocity = { 5, 0, 0 } },
        object "Free" { at = { 0, 5, 0 }, Rigidbody { useGravity = false }, BoxCollider {} },
        object "Held" { at = { 0, 9, 0 }, Rigidbody { isKinematic = true }, BoxCollider {} })");
    Seconds(4);
    EXPECT_TRUE(IsNear(top.Find("Free")->Position(), {0, 5, 0}));
    // The ray ends at y = 9 and `top` has no collider, so a hit means that "Held" came along.
    // "Free" stayed behind at x = 0.
    EXPECT_TRUE(Physics::Raycast({top.Position().x, 20, 0}, kDown, 11));
    top.Translate({0, 0, 7});
    Frames(3);
    EXPECT_TRUE(IsNear(top.Find("Free")->Position(), {0, 5, 7}));

    // Without its body, a collider joins the one above.
    Destroy(top.Find("Free")->GetComponent<Rigidbody>());
    Frames();
    EXPECT_EQ(Physics::Raycast({0, 7, 7}, kDown).value().rigidbody, top.GetComponent<Rigidbody>());
}

TEST_F(Bodies, ThatAreKinematicPushAndCarry) {
    Object& lift = Thing("Rigidbody { isKinematic = true }, BoxCollider { size = { 9, 1, 9 } }");
    Rigidbody& crate = Body("at = { 0, 1, 0 }, Rigidbody {}, BoxCollider {}");
    Seconds(3);
    ASSERT_TRUE(crate.IsSleeping());
    // Moving in the fixed step gives the lift a steady 1 m/s to the side and up. The crate sleeps
    // and has to be woken by it.
    lift.AddComponent<EachStep>().call = [&] { lift.Translate(Vec3(1, 1, 0) * Time::Delta()); };
    Seconds(2);
    EXPECT_TRUE(IsNear(crate.Owner().Position(), {2, 3, 0}, 0.2f));
    crate.SetKinematic(true);
    Seconds(1);
    EXPECT_NEAR(crate.Owner().Position().y, 3, 0.1f);
}

TEST_F(Bodies, PutToSleepHangWhereTheyWereMovedUntilStruck) {
    Rigidbody& sleeper = Body("Rigidbody {}, BoxCollider {}");
    Frames(2);
    sleeper.Owner().SetPosition({20, 0, 0});
    sleeper.Sleep();
    Body("at = { 10, 0, 0 }, Rigidbody { useGravity = false, velocity = { 5, 0, 0 } }, BoxCollider {}");
    // The faces meet after 9 m, at 1.8 s. Until then the sleeper hangs in the air although it has
    // gravity.
    Seconds(1);
    EXPECT_TRUE(IsNear(sleeper.Owner().Position(), {20, 0, 0}));
    Seconds(2);
    EXPECT_LT(sleeper.Owner().Position().y, -1);
}

TEST_F(Bodies, AtAHundredMetresASecondStopAtAThinWall) {
    // At 100 m/s a step covers 2 m or 3.3 m, far more than the 0.05 m of the wall, so the end
    // places of the steps can lie on either side of it.
    for (const float step : {0.02f, 0.033f}) {
        for (const char* shape :
             {"SphereCollider { 0.1 }", "BoxCollider {}, SphereCollider { center = { 0, 1, 0 } }"}) {
            for (const char* wall :
                 {"BoxCollider { { 90, 90, 0.05 } }",
                  "MeshCollider { { require('lib/shapes').quad { { 90, 90 }, facing = 'back' } } }",
                  "Rigidbody { mass = 1e5, useGravity = false }, BoxCollider { { 90, 90, 0.05 } }"}) {
                Restart();
                Time::SetFixedStep(step);
                Thing(wall).SetPosition({0, 0, 11});
                Object& shot = Thing(
                    fmt::format("Rigidbody {{ continuous = true, velocity = {{ 0, 0, 100 }} }}, {}", shape));
                Seconds(0.5f);
                EXPECT_LT(shot.Position().z, 11) << shape << " at " << wall;
            }
        }
    }
}

TEST_F(Bodies, SlideOverTheSeamsOfAMeshWithoutABump) {
    Thing(
        "MeshCollider { { require('lib/shapes').grid { from = { -10, -10 }, to = { 90, 10 }, cells = 40 } } "
        "}");
    for (const char* shape : {"BoxCollider { friction = 0 }", "SphereCollider { friction = 0 }"}) {
        Rigidbody& body =
            Body(fmt::format("at = {{ 0, 0.5, 0 }}, Rigidbody {{ velocity = {{ 20, 0, 1 }} }}, {}", shape));
        for (int i = 0; i < 120; ++i) {
            Frames();
            ASSERT_NEAR(body.Owner().Position().y, 0.5f, 0.04f) << shape;
        }
        // With no friction, a loss of speed could only come from catching on a seam.
        EXPECT_NEAR(body.Velocity().x, 20, 0.3f) << shape;
        Destroy(body.Owner());
    }
}

TEST_F(Bodies, OnJointsKeepTheirLimitsAndAreLetGoWithTheirHolder) {
    Object& hook = Thing(R"(at = { 0, 10, 0 }, Rigidbody { isKinematic = true },
        object "Flap" { Rigidbody {}, BoxCollider { center = { 0, 0, 1 } },
                        HingeJoint { connectedBody = ref "..", limits = { -80, 30 } } },
        object "Weight" { at = { 9, 0, 0 }, Rigidbody { mass = 2, drag = 2 }, SpringJoint { connectedBody = ref "..", spring = 10 } })");
    Seconds(10);
    EXPECT_NEAR(hook.Find("Flap")->EulerAngles().x, 30, 2);
    // The spring balances the weight where 10 * sag = 2 * 9.81, which is 1.962 below the hook.
    EXPECT_TRUE(IsNear(hook.Find("Weight")->Position(), {0, 10 - 1.962f, 0}, 0.1f));
    Destroy(hook.GetComponent<Rigidbody>());
    Seconds(2);
    EXPECT_LT(hook.Find("Flap")->Position().y, 0);
    // Its drag of 2 slows the fall, so less is asked of it than of the flap.
    EXPECT_LT(hook.Find("Weight")->Position().y, 3);
}

}  // namespace
}  // namespace engine
