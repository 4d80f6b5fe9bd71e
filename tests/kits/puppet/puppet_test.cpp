/*
 * Builds a four-legged ragdoll over an animated skeleton and switches it between alive, dead and
 * frozen while it is dropped, hauled, swung and turned. Stretch is the common measure: it tells
 * how far the physics bodies have come away from the bones they belong to. A hook joined to the
 * neck by a spring serves to pull the animal about. Tests that need a fresh world call Restart and
 * then Build, which also renews the references the fixture holds.
 */
#include "kits/puppet/puppet.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "support/world_test.h"

namespace engine {
namespace {

// The parameter is the length of the fixed physics step in seconds, so each test runs once with a
// fine step and once with a coarse one.
class PuppetTest : public WorldTest, public testing::WithParamInterface<float> {
protected:
    void SetUp() override { Build(); }

    void Build() {
        Time::SetFixedStep(GetParam());
        Spawn(R"(object "Ground" { at = { 0, -1, 0 }, BoxCollider { size = { 400, 2, 400 } } })");
        // The hook's spring starts with no strength, so it does not pull until a test calls
        // SetSpring. Being kinematic, the hook stays where it is put, whatever hangs on it.
        root = Spawn(R"((function()
            local rig = require("lib/rigs/quadruped").rig {}
            return object "Animal" {
              object "Body" { bone_objects(rig.bones) },
              require("lib/ragdoll").quadruped(rig, { skeleton = ref "../Body", mass = 50 }),
              object "Hook" { Rigidbody { isKinematic = true } },
              override "//NeckBody" { SpringJoint { connectedBody = ref "/Hook", spring = 0, damper = 20 } },
            } end)())");
        puppet = root->GetComponentInChildren<Puppet>();
        spring = root->GetComponentInChildren<SpringJoint>();
        bodies = puppet->Owner().GetComponentsInChildren<Rigidbody>();
        Frames(2);
    }

    Object& Named(const char* name) { return *root->FindDescendant(name); }

    /// The most by which a body has strayed from its bone, which keeps its length.
    float Stretch() {
        float worst = 0;
        for (const Ref<Rigidbody>& body : bodies) {
            const std::string& name = body->Owner().Name();
            // A body is named after its bone with Body added, so dropping four letters turns
            // PelvisBody into Pelvis. A body named otherwise would break this lookup.
            const Object& bone = Named(name.substr(0, name.size() - 4).c_str());
            worst = std::max(worst, Distance(bone.Position(), body->Owner().Position()));
        }
        return worst;
    }

    Ref<Object> root;
    Ref<Puppet> puppet;
    Ref<SpringJoint> spring;
    std::vector<Ref<Rigidbody>> bodies;
};

INSTANTIATE_TEST_SUITE_P(Steps, PuppetTest, testing::Values(0.02f, 0.033f));

TEST_P(PuppetTest, CarriesItsSpeedIntoTheFallComesToRestAndRisesWithoutAJump) {
    for (int i = 0; i < 30; ++i) {
        Named("Body").Translate({0, 0, 9 * kFrame});
        Frames();
    }
    EXPECT_LT(Stretch(), 1e-3f);
    puppet->SetState(PuppetState::Dead);
    // The bodies only followed the animation until now, yet they must start the fall with the
    // speed at which the skeleton was moved, 9 metres a second.
    EXPECT_NEAR(puppet->Pelvis()->Velocity().z, 9, 0.2f);
    Seconds(10);
    EXPECT_GT(Named("Pelvis").Position().z, 7);
    EXPECT_LT(Named("Pelvis").Position().y, 0.4f);
    EXPECT_TRUE(puppet->Pelvis()->IsSleeping());

    Vec3 head = Named("Head").Position();
    // The skeleton is first brought to where the body lies. Otherwise the animal would slide back
    // to where it fell as it rises, and the limit on the head's movement would not hold.
    Named("Body").SetPosition(Flat(puppet->Pelvis()->Owner().Position()));
    puppet->SetState(PuppetState::Alive);
    for (int i = 0; i < 30; ++i) {
        Frames();
        // The exchange hands over the head's last position and stores the new one, so each frame
        // is compared with the one before.
        EXPECT_LT(Distance(std::exchange(head, Named("Head").Position()), Named("Head").Position()), 0.35f);
    }
    EXPECT_NEAR(Named("Pelvis").Position().y, 0.9f, 0.01f);
    EXPECT_LT(Angle(Named("LeftShin").Rotation(), kNoRotation), 0.1f);
}

TEST_P(PuppetTest, HangsWholeAndCalmOnTheStrongestSpring) {
    Named("Hook").SetPosition({0, 8, 3});
    puppet->SetState(PuppetState::Dead);
    spring->SetSpring(15000);
    for (int i = 0; i < 30 * 60; ++i) {
        Frames();
        // The wide limit covers the first hard pull and the swinging. The tighter one after the
        // loop applies once the animal hangs calmly.
        ASSERT_LT(Stretch(), 0.25f) << "frame " << i;
    }
    EXPECT_LT(Stretch(), 0.06f);
    EXPECT_LT(Distance(Named("NeckBody").Position(), Named("Hook").Position()), 0.15f);
    EXPECT_LT(Length(puppet->Pelvis()->Velocity()), 0.5f);
}

TEST_P(PuppetTest, IsHauledIntoAThinWallWithoutTearingOrPassingThrough) {
    for (const auto& [strength, distance] :
         {std::pair(600.f, 20.f), {600.f, 60.f}, {15000.f, 20.f}, {15000.f, 60.f}}) {
        SCOPED_TRACE(testing::Message() << strength << " over " << distance);
        // The world from SetUp or from the last case is thrown away, so that no wall or speed
        // carries over.
        Restart();
        Build();
        Spawn(R"(object "Wall" { BoxCollider { size = { 200, 200, 0.2 } } })").SetPosition({0, 0, distance});
        // The hook is 10 metres behind the wall, so the spring keeps pressing the animal against
        // it to the end.
        Named("Hook").SetPosition({3, 12, distance + 10});
        puppet->SetState(PuppetState::Dead);
        spring->SetSpring(strength);
        for (int i = 0; i < 5 * 60; ++i) {
            Frames();
            ASSERT_LT(Stretch(), 0.3f) << "frame " << i;
            for (const Ref<Rigidbody>& body : bodies) {
                // The wall's middle is at this distance and it is only 0.2 thick, so a body whose
                // centre gets this far is on its way through.
                ASSERT_LT(body->WorldCenterOfMass().z, distance) << body->Owner().Name();
                ASSERT_LT(Length(body->Velocity()), 70) << body->Owner().Name();
            }
        }
        EXPECT_GT(Named("NeckBody").Position().z, distance - 1);
    }
}

TEST_P(PuppetTest, TurnsAsOneWhenItsPelvisIsTurnedEveryFrame) {
    Named("Body").SetPosition({0, 30, 0});
    Frames(10);
    puppet->SetState(PuppetState::Dead);
    for (int i = 1; i <= 15; ++i) {
        // The pelvis is tipped back in steps of 6 degrees to -72, then jumps to 0, 30 and 60. The
        // sudden turn is the hard part, as the other bodies must come along within the same frame.
        Named("PelvisBody").SetEulerAngles({i < 13 ? -6.0f * i : 30.0f * (i - 13), 0, 0});
        Frames();
        ASSERT_LT(Stretch(), 0.15f);
    }
    EXPECT_NEAR(Named("Pelvis").EulerAngles().x, 60, 10);
    // Fifteen frames of free fall last about a quarter of a second, which gives some 2.4 metres a
    // second. Turning the pelvis must neither stop the fall nor add to it.
    EXPECT_NEAR(puppet->Pelvis()->Velocity().y, -2.4f, 1);
}

TEST_P(PuppetTest, HasNoBodiesWhileDisabledAndGoesLimpWhereItsSkeletonIs) {
    const auto partsNear = [](Vec3 place) {
        // The sphere's lowest point is 0.1 above the ground, so the ground itself is not counted.
        return Physics::OverlapSphere(place + Vec3(0, 2, 0), 1.9f).size();
    };
    puppet->SetEnabled(false);
    EXPECT_EQ(partsNear(kZero), 0u);
    Named("Body").SetPosition({20, 0, 0});
    // In this mode an enabled puppet still has no bodies while it is alive. They appear only when
    // it dies, at the skeleton's new place.
    puppet->SetMode(PuppetMode::Disabled);
    puppet->SetEnabled(true);
    EXPECT_EQ(partsNear({20, 0, 0}), 0u);
    puppet->SetState(PuppetState::Dead);
    EXPECT_EQ(partsNear({20, 0, 0}), bodies.size());

    Seconds(0.3f);
    puppet->SetState(PuppetState::Frozen);
    Frames();
    const Vec3 held = Named("Pelvis").Position();
    Seconds(1);
    EXPECT_EQ(Named("Pelvis").Position(), held);
    // With no weight on the mapping, the skeleton returns to its own standing pose, although the
    // bodies stay frozen.
    puppet->SetMappingWeight(0);
    Frames();
    EXPECT_NEAR(Named("Pelvis").Position().y, 0.9f, 0.01f);
}

TEST_P(PuppetTest, StaysWholeWhenSwungAboutByOneLeg) {
    puppet->SetState(PuppetState::Dead);
    HingeJoint& grip = Named("Hook").AddComponent<HingeJoint>();
    grip.SetConnectedAnchor(kZero);
    grip.SetConnectedBody(Named("LeftShinBody").GetComponent<Rigidbody>());
    for (int i = 0; i < 300; ++i) {
        // At 8 degrees a frame the hook goes round once in 45 frames, more than six times in all.
        Named("Hook").SetPosition(Euler(0, i * 8.0f, 0) * Vec3(0, 2, 1.5f));
        Frames();
        ASSERT_LT(Stretch(), 0.3f) << "frame " << i;
    }
    EXPECT_LT(Distance(Named("LeftShinBody").Position(), Named("Hook").Position()), 1);
    grip.SetConnectedBody(nullptr);
    Seconds(1);
    EXPECT_GT(Distance(Named("LeftShinBody").Position(), Named("Hook").Position()), 4);
}

TEST_P(PuppetTest, OnTwoLegsLiesStillSoonAfterBeingThrown) {
    Object& crowd = Spawn(R"(object "Crowd" { each(10, function(i)
        local rig = require("lib/rigs/biped").rig {}
        return object("Person" .. i) { at = { i * 9, 3, 0 }, rotation = { i * 40, i * 70, 0 },
          object "Body" { bone_objects(rig.bones) },
          require("lib/ragdoll").biped(rig, { skeleton = ref "../Body", puppet = { state = "Dead" } }) }
        end) })");
    const auto people = crowd.GetComponentsInChildren<Puppet>();
    // Only the pelvis is given the speed, so the joints have to drag the rest of each body along.
    for (const Ref<Puppet>& person : people) person->Pelvis()->SetVelocity({0, -200, 60});
    Seconds(12);
    // Two of the ten may still be moving.
    EXPECT_GE(std::ranges::count_if(people, [](auto person) { return person->Pelvis()->IsSleeping(); }), 8);
}

TEST_P(PuppetTest, FallsTheSameWayTwice) {
    const auto tumble = [&] {
        puppet->SetState(PuppetState::Dead);
        puppet->Pelvis()->AddForce({200, 300, 50}, ForceMode::Impulse);
        Seconds(3);
        return Named("LeftHand").Position();
    };
    // The lambda reads the fixture's members when it is called, so after Build it works on the new
    // puppet. The two positions must be exactly equal, with no tolerance.
    const Vec3 first = tumble();
    Restart();
    Build();
    EXPECT_EQ(tumble(), first);
}

}  // namespace
}  // namespace engine
