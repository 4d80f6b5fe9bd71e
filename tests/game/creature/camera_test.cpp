/*
 * Checks the player's camera: turning, keeping out of walls, blending to other shots, shaking, and
 * hiding what stands between it and its subject. The fixture spawns a creature with a camera rig
 * on flat ground and lets it settle, so tests can compare against a camera at rest. They move the
 * body, use fake input devices or add blocks, then measure the camera frame by frame. Several also
 * check that CameraBrain is switched off again once it has nothing left to do. The cover tests
 * build a separate scene, with an eye of its own, 50 m to the side.
 */
#include <algorithm>

#include "engine/core/find.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/queries.h"
#include "game/creature/camera/cam_target_controller.h"
#include "game/creature/camera/camera_rig_changer.h"
#include "game/creature/camera/camera_shake.h"
#include "game/shell/settings/settings_manager.h"
#include "kits/camera_rig/camera_brain.h"
#include "kits/camera_rig/impulse.h"
#include "kits/fracture/fracturer.h"
#include "support/fake_devices.h"
#include "support/world_test.h"

namespace game {
namespace {

class PlayerCamera : public WorldTest {
protected:
    PlayerCamera() {
        // The fake devices are in place before anything that might read input is spawned.
        fake::StartDevices();
        Spawn(R"(prefab "prefabs/shell/manager_container" {})");
        // The block is 2 m thick around y = -1, so the ground's surface is at y = 0.
        AddBlock({0, -1, 0}, {400, 2, 400});
        Object& creature = Spawn(R"(object "Creature" {
            require("lib/camera_targets") { rig = "Camera Rig", normal = "Body", ragdoll = "Body", ride = "Body", human = "Body" },
            object "Body" { at = { 0, 0.8, 0 } }, prefab "prefabs/creature/camera_rig" {} })");
        body = creature.Find("Body");
        camera = Camera::Main()->Owner();
        brain = camera->GetComponent<CameraBrain>();
        // The rig needs time to come to rest. The starting positions and distances that tests
        // record are valid only after this.
        Seconds(3.2f);
    }

    void AddBlock(Vec3 at, Vec3 size, std::string_view layer = "Default") {
        Spawn(fmt::format(
            R"(object "Block" {{ layer = "{}", at = {{ {}, {}, {} }}, BoxCollider {{ size = {{ {}, {}, {} }} }} }})",
            layer, at.x, at.y, at.z, size.x, size.y, size.z));
    }
    float Reach() const { return Distance(camera->Position(), body->Position()); }
    /// The furthest that the camera moves in one frame.
    float LongestStep(float seconds) {
        // Measuring runs the world: a call moves time on by the given seconds. The frame count is
        // rounded, so LongestStep(kFrame) runs exactly one frame.
        float longest = 0;
        for (int frame = 0; frame < RoundToInt(seconds / kFrame); ++frame) {
            const Vec3 before = camera->Position();
            Frames();
            longest = std::max(longest, Distance(before, camera->Position()));
        }
        return longest;
    }

    Ref<Object> body;
    Ref<Object> camera;
    Ref<CameraBrain> brain;
};

TEST_F(PlayerCamera, TurnsByTheSettingsAndTiltsWithinItsLimits) {
    // Holds an axis for a time, lets go, and waits 0.6 s for the turn to die down before reading
    // the angles.
    const auto push = [this](const char* axis, float value, float seconds) {
        fake::Pad(axis, value);
        Seconds(seconds);
        fake::Pad(axis, 0);
        Seconds(0.6f);
        return camera->EulerAngles();
    };
    // Full deflection for 0.2 s turns 50 degrees, which is 250 a second. With X inverted, 0.1 s
    // takes 25 of them back and leaves 25.
    EXPECT_NEAR(push("rightx", 1, 0.2f).y, 50, 0.1f);
    SettingsManager::DSettings()->CameraInverse_X = true;
    EXPECT_NEAR(push("rightx", 1, 0.1f).y, 25, 0.1f);
    // Two seconds is long enough to run into either limit. The lower one, -45 degrees, reads as
    // 315 because angles come back in the range from 0 to 360.
    EXPECT_NEAR(push("righty", 1, 2).x, 75, 0.1f);
    EXPECT_NEAR(push("righty", -1, 2).x, 360 - 45, 0.1f);
    // Even at the lowest tilt the camera stays clear of the ground.
    EXPECT_GT(camera->Position().y, 0.25f);
}

TEST_F(PlayerCamera, NeverEntersAWallWhileItsSubjectIsFlungAround) {
    constexpr float kNearPlaneCorner = 0.25f;
    // Streets 4 m wide, with an awning over the middle crossing.
    for (const float x : {-12, 12}) {
        for (const float z : {-12, 12}) AddBlock({x, 10, z}, {20, 20, 20});
    }
    AddBlock({0, 2.5f, 0}, {4, 0.2f, 4});
    // The fixed seed makes every run take the same path, so a failure's leg and frame can be
    // reproduced.
    RandomStream dice(7);
    for (int leg = 0; leg < 60; ++leg) {
        // Out to a wall or the ground, to within a limp body's thickness, and back.
        const Vec3 side(dice.Range(0, 2) * 3.7f - 1.85f, dice.Range(0.15f, 2.2f), dice.Range(-25.0f, 25.0f));
        // Odd legs return to the crossing. Of the even ones, legs 2, 6, 10 and so on go down the
        // street along z, and legs 0, 4, 8 and so on swap x and z to take the other street. The
        // sideways 1.85 m stops 0.15 m short of the walls at 2 m.
        const Vec3 goal = leg % 2 ? Vec3(0, 0.8f, 0) : leg % 4 ? side : Vec3(side.z, side.y, side.x);
        fake::Pad("rightx", dice.Range(-1.0f, 1.0f));
        fake::Pad("righty", dice.Range(-1.0f, 1.0f));
        for (int frame = 0; frame < 60; ++frame) {
            body->SetPosition(MoveTowards(body->Position(), goal, 40 * kFrame));
            Frames();
            // Tested after every single frame, since a camera inside a wall for just one frame
            // would still show.
            ASSERT_TRUE(Physics::OverlapSphere(camera->Position(), kNearPlaneCorner).empty())
                << leg << ":" << frame;
        }
    }
}

TEST_F(PlayerCamera, AWallKeepsTheBrainOnAndItLetsGoWithoutAJump) {
    const float open = Reach();
    // With nothing in the way and the view at rest, the brain is off.
    EXPECT_FALSE(brain->Enabled());
    AddBlock({0.5f, 2, -2}, {0.3f, 4, 0.3f}, "Slender");
    AddBlock({0, 2, -3}, {0.3f, 4, 0.3f}, "Slender");
    EXPECT_LT(LongestStep(1), 0.001f) << "a post is no reason to move";

    // The wall is 10 m deep around z = -8, so its near face is at z = -3. The camera must stay in
    // front of -2.75, which leaves 0.25 m between them.
    AddBlock({0, 5, -8}, {20, 10, 10});
    Seconds(5);
    EXPECT_TRUE(brain->Enabled());
    EXPECT_GT(camera->Position().z, -2.75f);
    EXPECT_LT(LongestStep(1), 0.001f) << "no jitter against a wall";

    // Moving the body 10 m away frees the camera from the wall. It must ease back to its old
    // distance without a visible step, and only then may the brain switch off.
    body->Translate({0, 0, 10});
    Seconds(2);
    EXPECT_LT(LongestStep(3), 0.005f);
    EXPECT_FALSE(brain->Enabled());
    EXPECT_NEAR(Reach(), open, 0.01f);
}

TEST_F(PlayerCamera, BlendsToACutSceneAndIsBackInPlaceAfterIt) {
    const Vec3 home = camera->Position();
    CameraRigChanger::EnableCameraRigBrainOnTimeline();
    // The blend has to run on unscaled time: game time stands still, yet half of the 1 s blend
    // brings the camera to x = 10, half way to the shot at 20.
    Time::SetScale(0);
    Object& shot = Spawn(
        R"(object "Shot" { at = { 20, 9, 0 }, VirtualCamera { priority = 20, fieldOfView = 30, blendIn = 1 } })");
    Seconds(0.5f);
    EXPECT_NEAR(camera->Position().x, 10, 0.5f);
    Seconds(4);
    EXPECT_EQ(Camera::Main()->fieldOfView, 30);

    // Ending the shot must not blend back. One frame later the camera is at its old place with its
    // old wide view and the brain is off, all with game time still stopped.
    shot.SetActive(false);
    CameraRigChanger::DisableCameraRigBrainOnTimeline();
    Frames();
    EXPECT_FALSE(brain->Enabled());
    EXPECT_LT(Distance(camera->Position(), home), 0.001f);
    EXPECT_GT(Camera::Main()->fieldOfView, 50);
}

TEST_F(PlayerCamera, ALentCameraStaysWhereItIsPutAndGlidesBackWhenGivenBack) {
    const float open = Reach();
    CameraRigChanger::LendCamera();
    const Vec3 placed{30, 6, 30};
    camera->SetPose(placed, Euler(10, 135, 0));
    // The subject moves and an impulse goes off while the camera is lent. Either would shift a
    // camera that was still under the rig's control.
    body->Translate({0, 0, 10});
    Spawn(R"(object "Stomp" { ImpulseSource { strength = 3 } })")
        .GetComponent<ImpulseSource>()
        ->GenerateImpulse();
    Seconds(2);
    EXPECT_LT(Distance(camera->Position(), placed), 0.001f) << "the rig or a jolt took the camera back";
    EXPECT_FALSE(brain->Enabled());

    CameraRigChanger::ReturnCamera();
    // The camera is about 36 m from the body here, so snapping back would be a step of tens of
    // metres. The first frame may move it less than 0.1 m, and later frames less than 2 m each.
    EXPECT_LT(LongestStep(kFrame), 0.1f) << "it jumped when given back";
    EXPECT_LT(LongestStep(CameraRigChanger::RETURN_TIME), 2) << "no glide";
    Seconds(4);
    EXPECT_FALSE(brain->Enabled());
    EXPECT_NEAR(Reach(), open, 0.01f);
}

TEST_F(PlayerCamera, ShakesAndJoltsShowAndThenLeaveNoTrace) {
    const Vec3 home = camera->Position();
    const Quat facing = camera->Rotation();
    Spawn(R"(object "Stomp" { ImpulseSource { strength = 3 } })")
        .GetComponent<ImpulseSource>()
        ->GenerateImpulse();
    Frames();
    EXPECT_GT(Angle(camera->Rotation(), facing), 1);

    FindObjectOfType<CameraShake>()->Shake();
    EXPECT_GT(LongestStep(0.1f), 0.01f);
    // Stopping game time freezes the shake part way. Once time runs again it has to finish and
    // return the camera to exactly where it started.
    Time::SetScale(0);
    EXPECT_LT(LongestStep(1), 0.001f);
    Time::SetScale(1);
    Seconds(2);
    EXPECT_LT(Distance(camera->Position(), home), 0.001f);
    EXPECT_LT(Angle(camera->Rotation(), facing), 0.1f);
}

TEST_F(PlayerCamera, TheWheelAndTheStateChangeItsDistanceAndView) {
    const float z = camera->Position().z;
    fake::Wheel(-30);
    Seconds(4);
    // The camera looks along +z from behind the body, so moving back lowers its z. Both distances
    // are measured from the starting z, which puts the second change 3 m beyond the first.
    EXPECT_NEAR(z - camera->Position().z, 5, 0.1f);

    const auto targets = FindObjectOfType<CamTargetController>();
    const float fov = Camera::Main()->fieldOfView;
    targets->ChangeCamPosi_Ride();
    targets->ChangeCamZ(4);
    Seconds(4);
    EXPECT_NEAR(z - camera->Position().z, 8, 0.1f);
    EXPECT_GT(Camera::Main()->fieldOfView, fov);
}

TEST_F(PlayerCamera, CoverIsHiddenOnlyWhileItIsInTheWay) {
    Object& set = Spawn(R"(object "Set" { at = { 50, 5, 0 },
        object "Eye" { SCCameraCoverTransparent { subject_ = ref "../Hero", coverLayerNameList_ = { "Default" } } },
        object "Hedge" { at = { 0, 0, 3 }, BoxCollider {}, MeshRenderer {} },
        object "Hero" { at = { 0, 0, 6 }, BoxCollider {}, MeshRenderer {} } })");
    // Hidden here means that the renderer is marked as looked through, not that it is disabled.
    const auto shows = [&](const char* name) {
        return !set.Find(name)->GetComponent<Renderer>()->IsLookedThrough();
    };
    Frames(3);
    EXPECT_FALSE(shows("Hedge"));
    EXPECT_TRUE(shows("Hero"));
    // The line of sight now runs diagonally and passes about 2.1 m from the hedge's centre, so the
    // hedge must come back within a frame. The hero, though it has a collider too, is the subject
    // and isn't hidden.
    set.Find("Hero")->Translate({6, 0, 0});
    Frames();
    EXPECT_TRUE(shows("Hedge"));
}

TEST_F(PlayerCamera, TheLensHidesWhatItIsInAndThePiecesOfAWreckInTheWay) {
    Fracturer& fracturer = *Spawn(R"(object "Fracturer" { Fracturer {} })").GetComponent<Fracturer>();
    Object& set = Spawn(R"(object "Set" { at = { 50, 5, 0 },
        object "Eye" { SCCameraCoverTransparent { subject_ = ref "../Hero", coverLayerNameList_ = { "Default", "Fragment" } } },
        object "Post" { at = { 0.1, 0, 0 }, BoxCollider { size = { 0.1, 3, 0.1 } }, MeshRenderer {} },
        object "Crate" { at = { 0, 0, 4 }, BoxCollider { size = { 2, 2, 2 } },
          MeshRenderer { mesh = (function(S) return { S.box { { 2, 2, 2 } } } end)(require "lib/shapes") } },
        object "Hero" { at = { 0, 0, 12 }, BoxCollider {}, MeshRenderer {} } })");
    Frames(2);
    // The post's near side is 0.05 m beside the eye and off the line to the hero, so it is hidden
    // for its closeness to the lens and not for blocking the view.
    EXPECT_TRUE(set.Find("Post")->GetComponent<Renderer>()->IsLookedThrough());

    fracturer.Explode(*set.Find("Crate"));
    set.Find("Crate")->SetActive(false);
    Frames(2);
    const auto wrecks = FindObjectsOfType<MeshRenderer>();
    // The wreck's pieces share one renderer and are hidden bone by bone. Hiding the whole renderer
    // would take away pieces that block nothing.
    const auto wreck = std::ranges::find_if(
        wrecks, [](const auto& renderer) { return !renderer->LookedThroughBones().empty(); });
    ASSERT_NE(wreck, wrecks.end()) << "no piece in the way was hidden";
    EXPECT_FALSE((*wreck)->IsLookedThrough()) << "the rest of the wreck went too";
    // With the hero 40 m up, the line of sight is already 10 m high at the crate's near side, far
    // above the wreck.
    set.Find("Hero")->Translate({0, 40, 0});
    Frames();
    EXPECT_TRUE((*wreck)->LookedThroughBones().empty());
}

TEST_F(PlayerCamera, WhatTheCoverHidesBreaksAsIfItWereSeen) {
    Fracturer& fracturer = *Spawn(R"(object "Fracturer" { Fracturer {} })").GetComponent<Fracturer>();
    Spawn(R"(object "Set" { at = { 50, 5, 0 },
        object "Eye" { SCCameraCoverTransparent { subject_ = ref "../Hero", coverLayerNameList_ = { "Default" } } },
        object "Hero" { at = { 0, 0, 6 }, BoxCollider {} } })");
    // Reads the hidden state before breaking the post, and counts only the pieces added by this
    // break, so the first post's pieces don't count towards the second.
    const auto piecesOfAPostAt = [&](float x) {
        Object& post = Spawn(fmt::format(R"(object "Post" {{ at = {{ {}, 5, 3 }}, BoxCollider {{}},
            MeshRenderer {{ mesh = (function(S) return {{ S.box {{ {{ 0.3, 3, 0.3 }} }} }} end)(require "lib/shapes") }} }})",
                                         x));
        Frames(2);
        const bool hidden = post.GetComponent<Renderer>()->IsLookedThrough();
        const int before = fracturer.FragmentCount();
        fracturer.Explode(post);
        return std::pair{hidden, fracturer.FragmentCount() - before};
    };
    // The eye looks along x = 50. The post at 54 stands 4 m to the side and is seen, while the one
    // at 50 is in the way and hidden. Both must break into the same number of pieces.
    const auto [seenIsHidden, seenPieces] = piecesOfAPostAt(54);
    const auto [hidden, hiddenPieces] = piecesOfAPostAt(50);
    EXPECT_FALSE(seenIsHidden);
    EXPECT_TRUE(hidden);
    EXPECT_GT(seenPieces, 0);
    EXPECT_EQ(hiddenPieces, seenPieces);
}

}  // namespace
}  // namespace game
