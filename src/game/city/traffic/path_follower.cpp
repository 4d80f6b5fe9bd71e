/*
 * Turns a list of nodes into a dense list of points and moves the object along them in a
 * coroutine. Start stores and applies the speeds, picks a threshold from their mean, builds the
 * points and then starts Following. That routine walks two indices, one over points and one over
 * nodes, because a curve node yields many points. Subclasses decide how a step begins, faces,
 * waits and finishes a node. Edits to the node list reach the points only when BuildPoints runs
 * again.
 */
#include "game/city/traffic/path_follower.h"

#include <algorithm>

#include "engine/content/describe.h"

namespace game {
namespace {

// In m/s.
constexpr float kStopped = 0.05f;
// Must be above zero: speed grows with the distance covered, so a start from rest would never
// move.
constexpr float kPullAway = 2;

/// The faster a path, the sooner its points count as reached.
struct Band {
    // The lower bound is included and the upper is not.
    float from, below;  // mean speeds
    float threshold, editedThreshold, rotationSpeed;
};
constexpr float kAny = std::numeric_limits<float>::infinity();
// A mean from 12 up to 20 is in no band and leaves the threshold and rotation speed as they were;
// a node's default speed of 15 is such a case.
constexpr Band kBands[] = {{-kAny, 12, 0.35f, 0.35f, 30}, {20, 50, 0.95f, 0.95f, 100},
                           {50, 100, 1.35f, 1.55f, 120},  {100, 200, 1.55f, 1.95f, 150},
                           {200, 300, 2.75f, 2.75f, 250}, {300, kAny, 2.5f, 2.5f, 350}};

}  // namespace

REGISTER_TYPE(PathFollower);

void PathFollower::Describe(Fields<PathFollower>& f) {
    f.Field("Nodes", &PathFollower::Nodes);
    f.Field("NodeParent", &PathFollower::NodeParent);
    f.Field("RotationSpeed", &PathFollower::RotationSpeed);
    f.Field("NumberOfTurnPoints", &PathFollower::NumberOfTurnPoints);
    f.Field("NodeThreshold", &PathFollower::NodeThreshold);
    f.Field("Repeat", &PathFollower::Repeat);
    f.Field("ReverseDirections", &PathFollower::ReverseDirections);
    f.Field("SingleSpeedForAllNodes", &PathFollower::SingleSpeedForAllNodes);
    f.Field("SingleSpeed", &PathFollower::SingleSpeed);
    f.AfterLoad(&PathFollower::CheckLimits);
}

std::string_view PathFollower::Fault() const {
    // BuildPoints divides by this number less one.
    if (NumberOfTurnPoints < 2) return "a curve needs at least 2 turn points";
    // BeginPace keeps the first node at a steady pace, so it could not slow down for it.
    if (!Nodes.empty() && Nodes[0] && Nodes[0]->IsSmoothStop())
        return "the first node cannot be a smooth stop";
    return {};
}

void PathFollower::CheckLimits(Reader& reader) {
    if (Nodes.empty()) CollectNodes();
    if (!Fault().empty()) reader.Error("{}", Fault());
}

// The order matters: ApplySpeeds reads what StoreSpeeds saved, and ChooseBand averages the speeds
// that ApplySpeeds has set.
void PathFollower::Start() {
    if (!Fault().empty()) return;
    StoreSpeeds();
    ApplySpeeds();
    ChooseBand(false);
    BuildPoints();
    StartFollowing();
}

void PathFollower::StartFollowing() {
    if (Nodes.size() < 2) return Log("Too few nodes to follow");
    iDisposable = StartRoutine(Following());
}

void PathFollower::StoreSpeeds() {
    NodesProperties.clear();
    for (const Ref<NodeScript>& node : Nodes) NodesProperties.push_back(node->ThisNodeClass());
}

void PathFollower::ApplySpeeds() {
    for (const NodeListClass& stored : NodesProperties) {
        if (stored.Node)
            stored.Node->GetComponent<NodeScript>()->Speed =
                SingleSpeedForAllNodes ? SingleSpeed : stored.Speed;
    }
}

// Nodes at 40, 60 and 80 have a mean of 60, which gives a threshold of 1.35 m, or 1.55 m when the
// path is being recalculated, and a rotation speed of 120.
void PathFollower::ChooseBand(bool editing) {
    if (Nodes.empty()) return;
    float sum = 0;
    for (const Ref<NodeScript>& node : Nodes) sum += node->Speed;
    const float mean = sum / static_cast<float>(Nodes.size());
    for (const Band& band : kBands) {
        if (mean < band.from || mean >= band.below) continue;
        NodeThreshold = editing ? band.editedThreshold : band.threshold;
        RotationSpeed = band.rotationSpeed;
    }
}

void PathFollower::LinkNodes() {
    const size_t count = Nodes.size();
    for (size_t i = 0; i < count; ++i) {
        NodeScript& node = *Nodes[i];
        node.Car = this;
        // On a repeating path of 4 nodes, node 0 gets (0 + 4 - 1) % 4 = 3 before it and node 3
        // gets node 0 after it. Adding the count first keeps the unsigned index from wrapping
        // below zero.
        node.BefNode = i > 0 || Repeat ? Nodes[(i + count - 1) % count] : nullptr;
        node.AftNode = i + 1 < count || Repeat ? Nodes[(i + 1) % count] : nullptr;
        // A curve needs a neighbour on both sides, so the ends of a path that does not repeat
        // become plain nodes. This has to come before DeriveCurve.
        if (!node.BefNode || !node.AftNode) node.CurvePoint = false;
        node.DeriveCurve();
    }
}

void PathFollower::BuildPoints() {
    LinkNodes();
    points.clear();
    for (const Ref<NodeScript>& node : Nodes) {
        const Vec3 corner = node->Position();
        if (!node->CurvePoint) {
            points.push_back(corner);
            continue;
        }
        // A quadratic Bezier curve that is drawn towards the corner without touching it. For a
        // start at (-2, 0), a corner at (0, 0) and an end at (0, 2), t = 0.5 gives (-0.5, 0.5).
        // The last t is exactly 1, so the last point is CurveEndPoint, by which EndsAt knows that
        // the node is done.
        for (int j = 0; j < NumberOfTurnPoints; ++j) {
            const float t = static_cast<float>(j) / static_cast<float>(NumberOfTurnPoints - 1);
            points.push_back((1 - t) * (1 - t) * node->CurveStartPoint + 2 * t * (1 - t) * corner +
                             t * t * node->CurveEndPoint);
        }
    }
    if (ReverseDirections) std::ranges::reverse(points);
}

Routine PathFollower::Following() {
    do {
        // A lap on which each point is already within the threshold takes no step; the wait after
        // the loop then keeps a repeating path from spinning without ever yielding.
        bool hasMoved = false;
        size_t n = 0;
        for (size_t p = 0; p < points.size() && n < Nodes.size(); ++p) {
            const Vec3 point = points[p];
            const Ref<NodeScript> node = Nodes[n];
            const Vec3 previous = Nodes[n > 0 ? n - 1 : 0]->Position();
            const Pace pace = BeginPace(n);
            Vec3 position = Owner().Position();
            while (node && Distance(position, point) > NodeThreshold) {
                if (!MayGoOn()) co_return;
                const Vec3 from =
                    std::exchange(position, MoveTowards(position, point, Time::Delta() * node->Speed));
                Face(position - from, p);
                Owner().SetPosition(position);
                // Ends the approach early, and the point then counts as reached.
                if (AdjustPace(pace, *node, previous, position)) break;
                hasMoved = true;
                co_await BetweenSteps();
                // The subclass chooses between the computed place and the object's actual one,
                // which may have changed during the wait.
                position = StepStart(position);
            }
            if (!node) continue;
            // After a start too, or the node would be a little slower on every lap.
            if (pace != Pace::Steady) node->Speed = OriginalSpeed;
            const Ref<NodeScript> finished = NodeEndingAt(point, *node);
            // Inside a curve no node is finished yet, so the next point is approached with the
            // same node and its speed.
            if (!finished) continue;
            if (n + 1 < Nodes.size()) ++n;
            if (finished->StopPoint) co_await AtStop(*finished);
        }
        if (!hasMoved) co_await BetweenSteps();
    } while (Repeat);
}

// Saves the speed that Following puts back afterwards. Stopping is tested first, so of two smooth
// stops in a row the second is approached from its full speed and not with a slow start.
PathFollower::Pace PathFollower::BeginPace(size_t nodeIndex) {
    if (nodeIndex == 0) return Pace::Steady;
    NodeScript& node = *Nodes[nodeIndex];
    OriginalSpeed = node.Speed;
    if (node.IsSmoothStop()) return Pace::Stopping;
    if (!Nodes[nodeIndex - 1]->IsSmoothStop()) return Pace::Steady;
    node.Speed = kPullAway;
    return Pace::Accelerating;
}

bool PathFollower::AdjustPace(Pace pace, NodeScript& node, Vec3 previous, Vec3 position) const {
    if (pace == Pace::Steady) return false;
    const bool stopping = pace == Pace::Stopping;
    if (stopping ? node.Speed <= kStopped : node.Speed >= OriginalSpeed) return true;
    // The share of the way from the previous node. Halfway to a node with speed 15, a stop is down
    // to 7.5 m/s and a start is up to 8.5 m/s.
    const float covered = InverseLerp(0, Distance(previous, node.Position()), Distance(previous, position));
    node.Speed = stopping ? Lerp(OriginalSpeed, 0, covered) : Lerp(kPullAway, OriginalSpeed, covered);
    return false;
}

void PathFollower::AddNode() {
    if (!NodeParent) {
        Log("No Node Parent set, creating one automatically");
        NodeParent = Object::Create("NodeParent");
    }
    NodeScript& node = Object::Create("Node", NodeParent).AddComponent<NodeScript>();
    // A new node lies on top of the last one, or on the vehicle if it is the first, until it is
    // moved.
    node.Owner().SetPosition(Nodes.empty() ? Owner().Position() : Nodes.back()->Position());
    node.Car = this;
    if (!Nodes.empty()) {
        node.BefNode = Nodes.back();
        Nodes.back()->AftNode = node;
        Nodes.front()->BefNode = node;
    }
    Nodes.emplace_back(node);
}

void PathFollower::RemoveNode() {
    if (Nodes.empty()) return Log("No nodes to remove");
    // A copy of the reference, since the removal erases the entry from Nodes.
    const Ref<NodeScript> last = Nodes.back();
    // LeavePath does nothing for a node without a Car, which would leave this one in the list.
    last->Car = this;
    last->RemoveNode();
    if (!Nodes.empty()) Nodes.front()->CurvePoint = Nodes.back()->CurvePoint = false;
}

void PathFollower::RecalculatePath() {
    // Stopped first, so that no journey is under way while the points are replaced.
    StopAllRoutines();
    if (!Fault().empty()) return LogError("{}: {}", Owner().Path(), Fault());
    StoreSpeeds();
    ChooseBand(true);
    BuildPoints();
}

void PathFollower::ReevaluatePath() {
    CollectNodes();
    RecalculatePath();
}

void PathFollower::CollectNodes() {
    if (!NodeParent) return;
    Nodes.clear();
    for (const Object* child : NodeParent->Children()) {
        // The order of the children is the order of the path. A node that is about to be destroyed
        // can still be a child, and is passed over.
        if (const auto node = child->GetComponent<NodeScript>(); node && !node->IsDoomed())
            Nodes.push_back(node);
    }
}

// Drops the stored speed together with the node, so that ApplySpeeds does not visit it later.
void PathFollower::Forget(const NodeScript& node) {
    std::erase_if(Nodes, [&](const Ref<NodeScript>& listed) { return listed.Get() == &node; });
    std::erase_if(NodesProperties,
                  [&](const NodeListClass& stored) { return stored.Node.Get() == &node.Owner(); });
}

void PathFollower::MTSP() {
    if (!Nodes.empty()) Owner().SetPose(Nodes.front()->Position(), SampledRotation);
}

}  // namespace game
