#pragma once

#include <DetourCrowd.h>

#include "engine/navigation/internal/tiled_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"

namespace engine::navigation {

/// One navigation mesh, and the agents that walk on it.
class Crowd {
public:
    struct Place {
        dtPolyRef polygon = 0;
        Vec3 point;
    };

    Crowd(const NavMeshSettings& settings, int maxAgents);

    std::optional<Place> Nearest(Vec3 point, float maxDistance) const;

    /// One that is far from the mesh, or finds the crowd full, keeps trying.
    void Add(NavMeshAgent& agent);
    void Add(NavMeshObstacle& obstacle) { obstacles.push_back({obstacle}); }
    void Remove(NavMeshAgent& agent);
    /// Slides the agent along the mesh or, over a long way, lifts it there.
    void Move(NavMeshAgent& agent, Vec3 point);

    void Update(float seconds);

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
    void TakeOrders(Member& member);
    bool StretchPath(Member& member);
    void PlanPaths();
    /// Gives how many polygons it looked at.
    int Plan(Member& member);
    void Report(NavMeshAgent& agent, float seconds);
    dtCrowdAgent& Walker(const NavMeshAgent& agent) { return *crowd.getEditableAgent(agent.slot); }

    const NavMeshSettings& settings;
    TiledMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    dtCrowd crowd;
    std::vector<Member> members;
    std::vector<Obstacle> obstacles;
    size_t nextToPlan = 0;
    size_t nextToSeat = 0;
};

}  // namespace engine::navigation
