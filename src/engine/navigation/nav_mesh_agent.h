#pragma once

#include "engine/navigation/nav_mesh.h"

namespace engine {

/// Walks its object over the navigation mesh to a destination, keeping clear of other agents. Orders may be
/// given at any time: they wait while it is disabled or away from the mesh. When something else moves the
/// object, the agent goes along as far as the mesh allows.
class NavMeshAgent : public Behaviour {
public:
    static void Describe(Fields<NavMeshAgent>& f);

    /// It gets as near as it can. Calling this again and again for a moving target is cheap.
    void SetDestination(Vec3 point);
    void ResetPath();
    bool HasDestination() const { return destination.has_value(); }
    /// Metres to the end of the path, measured straight beyond its next few corners. 0 without a
    /// destination.
    float RemainingDistance() const { return remainingDistance; }

    bool IsOnNavMesh() const { return slot >= 0 && surface; }
    /// Puts the agent and its object there at once.
    void Warp(Vec3 point);
    /// Where the agent is on the mesh, which is where the object is too while `updatePosition` is on.
    void SetNextPosition(Vec3 point);
    Vec3 Velocity() const { return velocity; }
    Vec3 DesiredVelocity() const { return desiredVelocity; }

    float radius = 0.5f;
    float speed = 3.5f;
    float acceleration = 16;
    float angularSpeed = 360;  // degrees a second
    float stoppingDistance = 0;
    float baseOffset = 0;  // metres from the ground up to the object
    /// Stands still, but keeps its destination.
    bool isStopped = false;
    bool updatePosition = true;
    bool updateRotation = true;

private:
    friend class navigation::Crowd;

    void Start() override { Join(); }
    void OnEnable() override;
    void OnDisable() override { Leave(); }

    void Join();
    void Leave();
    Vec3 Feet() const { return Owner().Position() - kUp * baseOffset; }
    /// Feels for the ground under where the crowd's step has left the agent, when it has gone far enough
    /// since it last did. The crowd feels for all of them before any moves, so that the rays find the physics
    /// up to date once rather than after every agent's move.
    void FeelGround(Vec3 place, LayerMask ground);
    /// Takes the object to where the crowd's step has left the agent.
    void Follow(Vec3 place, float seconds);

    std::optional<Vec3> destination;
    bool destinationChanged = false;
    float remainingDistance = 0;
    Vec3 velocity;
    Vec3 desiredVelocity;

    Ref<NavMeshSurface> surface;
    int slot = -1;  // in the surface's crowd
    bool joinedBefore = false;
    Vec3 placed;  // where it last put the object

    // The mesh only roughly follows the ground, so the true height is felt for every few steps.
    std::optional<Vec3> probedAt;
    bool firstProbe = true;  // the last feel was the first since it was seated, so the lift starts there
    float groundError = 0;
    float lift = 0;  // eases toward `groundError`
};

/// A moving thing that agents keep out of.
class NavMeshObstacle : public Behaviour {
public:
    static void Describe(Fields<NavMeshObstacle>& f);

    float radius = 0.5f;

private:
    void Start() override;
};

}  // namespace engine
