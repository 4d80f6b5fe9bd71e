#pragma once

#include "engine/core/component.h"
#include "engine/core/layers.h"

#include <optional>
#include <vector>

namespace engine {

class Collider;
struct RaycastHit;

/// Holds the virtual camera beside it out of walls and the ground, by shortening the arm that runs from the
/// subject over the pivot to the camera. It draws in early and gently for walls that come up at the side,
/// over a few frames for those that its turn or the subject's way is bringing into it, at once only for one
/// that nothing foretold, and lets out slowly. Loose props hold it off as walls do, all but the body
/// that carries the subject; the layers left out of `obstacles`, such as that of the posts that the camera
/// hides instead, are let through the view. Where the arm would be left too short to see the
/// subject by, it dips a little under an awning, or swings up over the subject and looks down, or, with a
/// wall at the subject's back, slides round along the wall.
class KeepClear : public Component {
public:
    static void Describe(Fields<KeepClear>& f);

    /// Where a camera that wants to be at `wanted` can stand, `seconds` after the last call.
    Vec3 Place(Vec3 wanted, float seconds);
    /// The view's rotation turned so that the subject stands where it would from the wanted place, as of
    /// the last `Place`.
    Quat Aim(Quat rotation) const;
    bool IsHoldingBack() const { return holdingBack; }

private:
    bool IsObstacle(const Collider& collider) const;
    bool Blocks(const RaycastHit& hit) const;
    /// The point, moved away from any surface nearer than the radius.
    Vec3 WithRoom(Vec3 point) const;
    /// The share of the way that a ball can go.
    float FreeShare(Vec3 from, Vec3 way) const;
    struct Ahead {
        float free = 1;  // the least share of the arm that is free on the way
        float most = 1;  // of the arm that may stay out now, to draw in evenly before the walls on the way
    };
    /// Where the arm's turn and the subject's way will take it a moment from now, for a subject at `at` whose
    /// arm starts at `from`.
    Ahead LookAhead(Vec3 at, Vec3 from, Vec3 rise, Vec3 arm, float seconds);
    /// Follows the subject's way and how it bends.
    void Track(float seconds);
    /// Where the arm starts for a subject at `at`: as far toward the pivot as there is room.
    Vec3 Start(Vec3 at, Vec3 rise) const;
    /// The longest share of the arm, up to `most`, from whose end the subject itself can be seen: a low
    /// wall can stand between the two beneath the arm.
    float SeenShare(Vec3 from, Vec3 arm, float most) const;
    /// The share of the arm that leaves some warning of the walls on both sides.
    float ComfortableShare(Vec3 from, Vec3 arm, float wall) const;
    /// The side of the arm, -1 or 1 as its turns about the up axis go, on which the wall lies that it has
    /// slid along, or 0.
    static float WallSide(float sidestep);
    /// The share of the arm swung up by `degrees` that is free and leaves some warning of walls at the side.
    float Room(Vec3 from, Vec3 arm, float degrees, float wall) const;
    /// The most room at any swing, or enough.
    float BestRoom(Vec3 from, Vec3 arm, float wall) const;
    /// The turn in degrees that slides the arm round along a wall behind the subject, where it is too short
    /// to see by at any swing.
    float WantedSidestep(Vec3 from, Vec3 arm) const;
    /// The least swing up in degrees that leaves the arm long enough, or the one that leaves it longest.
    float WantedSwing(Vec3 from, Vec3 arm) const;
    static Quat Swing(Vec3 arm, float degrees);
    /// Notes how the view must turn to see the subject as it would have from the wanted place.
    void Turn(Vec3 wantedLook, Vec3 look);

    /// What a cast of `FreeShare` or `ComfortableShare` found in this `Place`: it asks again and again of the
    /// same arm, and nothing moves while it does.
    struct Felt {
        Vec3 from;
        Vec3 way;
        float wall;  // of a `ComfortableShare`
        float share;
    };
    std::optional<float> Recalled(Vec3 from, Vec3 way, float wall) const;
    float Remember(Vec3 from, Vec3 way, float wall, float share) const;

    Ref<Object> subject;  // taken to be in the open
    Ref<Object> pivot;    // without one the arm starts at the subject
    LayerMask obstacles = LayerMask::All();
    float radius = 0.3f;  // must take in the corners of the near plane
    float drawInTime = 0.12f;
    float letOutTime = 0.35f;

    float share = 1;  // of the arm that is out
    float shareSpeed = 0;
    Vec3 lastArm = kZero;
    Vec3 lastSeen = kZero;  // the subject's place
    Vec3 velocity = kZero;  // the subject's
    float bend = 0;         // of the subject's way, in degrees a second
    float swing = 0;        // degrees
    float swingSpeed = 0;
    float sidestep = 0;  // degrees
    float sidestepSpeed = 0;
    float turnedYaw = 0;  // degrees
    float turnedPitch = 0;
    bool holdingBack = false;
    mutable std::vector<Felt> felt;
};

}  // namespace engine
