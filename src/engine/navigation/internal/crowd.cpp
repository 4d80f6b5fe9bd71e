#include "engine/navigation/internal/crowd.h"

#include <DetourNode.h>

#include <algorithm>
#include <array>

#include "engine/core/frame.h"
#include "engine/core/service.h"

namespace engine::navigation {
namespace {

constexpr int kSearchNodes = 1536;  // a longer search settles for the nearest place that it has found
constexpr int kNodesAFrame = 400;   // no further search starts after this many
constexpr int kLongestPath = 255;   // polygons
// Metres.
constexpr float kJoiningReach = 6;
constexpr float kDestinationReach = 40;
constexpr float kLongestSlide = 3;
constexpr float kNudge = 0.002f;
// A path is searched afresh when its destination has strayed by this share of the way that is left.
constexpr float kStrayShare = 0.4f;
constexpr float kLeastStray = 2;  // metres

Vec3 ToVec(const float* point) {
    return {point[0], point[1], point[2]};
}

float RemainingOn(const dtCrowdAgent& walker) {
    Vec3 from = ToVec(walker.npos);
    float length = 0;
    for (int i = 0; i < walker.ncorners; ++i) {
        const Vec3 corner = ToVec(&walker.cornerVerts[3 * i]);
        length += Distance(std::exchange(from, corner), corner);
    }
    return length + Distance(from, ToVec(walker.corridor.getTarget()));
}

/// Starts the crowds' steps once the frame's game work is done, to run while it is laid out and drawn.
class CrowdSteps {
public:
    CrowdSteps() {
        AddFrameHook(Phase::Layout, [this] {
            for (Crowd* crowd : crowds) crowd->StartStep();
        });
    }

    std::vector<Crowd*> crowds;
};

}  // namespace

Crowd::Crowd(const NavMeshSettings& settings, int maxAgents) : settings(settings), mesh(settings) {
    query.init(&mesh.Polygons(), kSearchNodes);
    crowd.init(maxAgents, 2 * settings.agentRadius, &mesh.Polygons());
    Service<CrowdSteps>().crowds.push_back(this);
}

Crowd::~Crowd() {
    Finish();
    if (CrowdSteps* steps = FindService<CrowdSteps>()) std::erase(steps->crowds, this);
}

std::optional<Crowd::Place> Crowd::Nearest(Vec3 point, float maxDistance) const {
    if (!IsFinite(point)) return {};
    // Most points are on the mesh or beside it, and a small box is far cheaper to search.
    for (float reach = std::min(1.5f, maxDistance);; reach = std::min(reach * 4, maxDistance)) {
        const Vec3 half(reach);
        Place place;
        query.findNearestPoly(&point.x, &half.x, &filter, &place.polygon, &place.point.x);
        if (place.polygon && Distance(place.point, point) <= reach) return place;
        if (reach >= maxDistance) return {};
    }
}

// Separation alone keeps a crowd apart. Sampling velocities too would cost several times all the rest.
int Crowd::TakeSlot(Vec3 point, float radius, float reach) {
    const auto place = Nearest(point, reach);
    if (!place) return -1;
    dtCrowdAgentParams body{};
    body.radius = radius;
    body.height = settings.agentHeight;
    body.collisionQueryRange = 2 * radius + 2 * settings.agentRadius;
    body.separationWeight = 2;
    body.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_SEPARATION;
    return crowd.addAgent(&place->point.x, &body);
}

void Crowd::Add(NavMeshAgent& agent) {
    Finish();
    members.push_back({&agent});
    Seat(agent, agent.Feet());
}

void Crowd::Seat(NavMeshAgent& agent, Vec3 point) {
    agent.slot = TakeSlot(point, agent.radius, kJoiningReach + agent.radius);
    agent.placed = agent.Owner().Position();
    agent.probedAt.reset();
    agent.destinationChanged = true;
}

void Crowd::Remove(NavMeshAgent& agent) {
    Finish();
    crowd.removeAgent(agent.slot);
    std::erase_if(members, [&](const Member& member) { return member.agent == &agent; });
}

void Crowd::Move(NavMeshAgent& agent, Vec3 point) {
    Finish();
    dtCrowdAgent& walker = Walker(agent);
    if (walker.state != DT_CROWDAGENT_STATE_WALKING || Distance(ToVec(walker.npos), point) > kLongestSlide) {
        crowd.removeAgent(agent.slot);
        return Seat(agent, point);
    }
    walker.corridor.movePosition(&point.x, &query, &filter);
    std::copy_n(walker.corridor.getPos(), 3, walker.npos);
    // It walks on from where it was put, so the next step is its own again.
    agent.placed = agent.Owner().Position();
}

void Crowd::SeatWaiting() {
    if (members.empty()) return;
    NavMeshAgent& agent = *members[nextToSeat++ % members.size()].agent;
    if (agent.slot < 0) Seat(agent, agent.Feet());
}

// An obstacle is a walker that never walks, and is put back on its object in every frame.
void Crowd::PlaceObstacles() {
    for (auto& [obstacle, slot] : obstacles) {
        crowd.removeAgent(std::exchange(slot, -1));
        if (!obstacle || !obstacle->IsLive()) continue;
        slot = TakeSlot(obstacle->Owner().Position(), obstacle->radius, settings.agentHeight);
    }
    std::erase_if(obstacles, [](const Obstacle& entry) { return !entry.obstacle; });
}

bool Crowd::Displaced(const NavMeshAgent& agent) {
    return agent.updatePosition && Distance(agent.Owner().Position(), agent.placed) > kNudge;
}

void Crowd::TakeOrders(Member& member) {
    NavMeshAgent& agent = *member.agent;
    if (Displaced(agent) || Walker(agent).state == DT_CROWDAGENT_STATE_INVALID) Move(agent, agent.Feet());
    if (agent.slot < 0) return;

    if (std::exchange(agent.destinationChanged, false)) {
        member.needsPath = agent.destination && (member.needsPath || !StretchPath(member));
        if (!agent.destination) crowd.resetMoveTarget(agent.slot);
    }
    const bool rests = agent.isStopped || agent.remainingDistance <= agent.stoppingDistance;
    dtCrowdAgentParams& body = Walker(agent).params;
    body.maxSpeed = rests ? 0 : agent.speed;
    body.maxAcceleration = agent.acceleration;
}

// Drags the end of the path after a destination that has moved a little.
bool Crowd::StretchPath(Member& member) {
    const NavMeshAgent& agent = *member.agent;
    dtCrowdAgent& walker = Walker(agent);
    const float allowed = std::max(kLeastStray, kStrayShare * agent.remainingDistance);
    if (walker.targetState != DT_CROWDAGENT_TARGET_VALID) return false;
    if (Distance(*agent.destination, member.plannedFor) > allowed) return false;
    walker.corridor.moveTargetPosition(&agent.destination->x, &query, &filter);
    walker.targetRef = walker.corridor.getLastPoly();
    std::copy_n(walker.corridor.getTarget(), 3, walker.targetPos);
    return true;
}

// The library's own queue serves a few agents a second, which starves a riot.
void Crowd::PlanPaths() {
    int spent = 0;
    for (size_t i = 0; i < members.size() && spent < kNodesAFrame; ++i) {
        Member& member = members[nextToPlan++ % members.size()];
        if (member.needsPath && member.agent->slot >= 0) spent += Plan(member);
    }
}

int Crowd::Plan(Member& member) {
    constexpr int kOverhead = 20;
    const NavMeshAgent& agent = *member.agent;
    dtCrowdAgent& walker = Walker(agent);
    member.needsPath = false;
    member.plannedFor = *agent.destination;
    const auto goal = Nearest(member.plannedFor, kDestinationReach);
    if (!goal) return kNodesAFrame / 4;

    std::array<dtPolyRef, kLongestPath> path{};
    int length = 0;
    query.findPath(walker.corridor.getFirstPoly(), goal->polygon, walker.npos, &goal->point.x, &filter,
                   path.data(), &length, kLongestPath);
    if (length == 0) return kOverhead;

    walker.targetRef = path[length - 1];
    query.closestPointOnPoly(walker.targetRef, &goal->point.x, walker.targetPos, nullptr);
    walker.corridor.setCorridor(walker.targetPos, path.data(), length);
    walker.targetState = DT_CROWDAGENT_TARGET_VALID;
    return kOverhead + (length > 1 ? query.getNodePool()->getNodeCount() : 0);
}

void Crowd::Report(NavMeshAgent& agent, float seconds) {
    const dtCrowdAgent& walker = Walker(agent);
    agent.velocity = ToVec(walker.vel);
    agent.desiredVelocity = ToVec(walker.dvel);
    agent.Follow(ToVec(walker.npos), seconds);
}

void Crowd::Update(float seconds) {
    Finish();
    // A frame that was not laid out never started its step.
    if (due > 0) crowd.update(stepped = std::exchange(due, 0.0f), nullptr);
    ReportAll();

    mesh.Mend();
    SeatWaiting();
    PlaceObstacles();
    for (Member& member : members) {
        if (member.agent->slot >= 0) TakeOrders(member);
    }
    PlanPaths();
    due = members.empty() ? 0 : seconds;
}

void Crowd::StartStep() {
    if (due <= 0 || stepped > 0) return;
    stepped = std::exchange(due, 0.0f);
    worker.Start([this, seconds = stepped] { crowd.update(seconds, nullptr); });
}

void Crowd::Finish() {
    worker.Wait();
}

void Crowd::ReportAll() {
    const float seconds = std::exchange(stepped, 0.0f);
    if (seconds <= 0) return;
    // One that was moved meanwhile starts again from where it was put.
    reporting.clear();
    for (const Member& member : members) {
        NavMeshAgent& agent = *member.agent;
        if (agent.slot < 0 || Displaced(agent)) continue;
        reporting.push_back(&member);
        agent.FeelGround(ToVec(Walker(agent).npos), settings.layers);
    }
    for (const Member* member : reporting) {
        NavMeshAgent& agent = *member->agent;
        Report(agent, seconds);
        if (!agent.destination) continue;
        // A new order outdates the path that was stepped along, until it is planned in its turn.
        const bool planned = !member->needsPath && !agent.destinationChanged &&
                             Walker(agent).targetState == DT_CROWDAGENT_TARGET_VALID;
        agent.remainingDistance =
            planned ? RemainingOn(Walker(agent)) : Length(Flat(*agent.destination - agent.placed));
    }
}

}  // namespace engine::navigation
