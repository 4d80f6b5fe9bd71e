#pragma once

#include <DetourCrowd.h>

#include "engine/core/worker.h"
#include "engine/navigation/internal/tiled_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"

namespace engine::navigation {

/// One navigation mesh, and the agents that walk on it. The walkers' step runs on a worker while the frame is
/// laid out and drawn, and what it reached is handed to the agents by the next `Update`: the library's crowd
/// is touched by the worker alone until then, and the mesh by nobody.
class Crowd {
public:
    struct Place {
        dtPolyRef polygon = 0;
        Vec3 point;
    };

    Crowd(const NavMeshSettings& settings, int maxAgents);
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;
    ~Crowd();

    std::optional<Place> Nearest(Vec3 point, float maxDistance) const;

    /// One that is far from the mesh, or finds the crowd full, keeps trying.
    void Add(NavMeshAgent& agent);
    void Add(NavMeshObstacle& obstacle) { obstacles.push_back({obstacle}); }
    void Remove(NavMeshAgent& agent);
    /// Slides the agent along the mesh or, over a long way, lifts it there.
    void Move(NavMeshAgent& agent, Vec3 point);

    /// Hands on the last step, takes the agents' orders, and makes the next step due.
    void Update(float seconds);
    /// Starts the step that is due on a worker.
    void StartStep();

private:
    struct Member {
        NavMeshAgent* agent = nullptr;  // which leaves as it is disabled
        Vec3 plannedFor;                // the destination for which the path was searched
        bool needsPath = false;
    };
    struct Obstacle {
        Ref<NavMeshObstacle> obstacle;
        int slot = -1;
    };

    int TakeSlot(Vec3 point, float radius, float reach);
    void Seat(NavMeshAgent& agent, Vec3 point);
    void SeatWaiting();
    void PlaceObstacles();
    /// Moved by something else since the crowd last placed it.
    static bool Displaced(const NavMeshAgent& agent);
    void TakeOrders(Member& member);
    bool StretchPath(Member& member);
    void PlanPaths();
    /// Gives how many polygons it looked at.
    int Plan(Member& member);
    /// Waits for the step on the worker, if one is running.
    void Finish();
    void ReportAll();
    void Report(NavMeshAgent& agent, float seconds);
    dtCrowdAgent& Walker(const NavMeshAgent& agent) { return *crowd.getEditableAgent(agent.slot); }

    const NavMeshSettings& settings;
    TiledMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    dtCrowd crowd;
    std::vector<Member> members;
    std::vector<Obstacle> obstacles;
    std::vector<const Member*> reporting;  // those that the last step moves, kept for its capacity
    size_t nextToPlan = 0;
    size_t nextToSeat = 0;
    float due = 0;      // seconds of the step that the agents' orders are for
    float stepped = 0;  // and of the one taken, until it is handed on
    Worker worker;      // last, so that it stops before the crowd it steps goes
};

}  // namespace engine::navigation
