#pragma once

#include "game/city/traffic/node_script.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace engine {
class Reader;
}

namespace game {

inline bool IsSamePoint(Vec3 a, Vec3 b) {
    return SqrLength(a - b) < 1e-10f;
}

/// What the two kinds of traffic share: a chain of nodes, the points that it becomes, and the way along
/// them. A subclass says how a step is taken.
class PathFollower : public UpdateFromEx {
public:
    static void Describe(Fields<PathFollower>& f);

    const std::vector<Vec3>& Points() const { return points; }

    // Changing the path.
    void AddNode();
    void RemoveNode();
    /// Ends the journey, and works the points out again.
    virtual void RecalculatePath();
    void ReevaluatePath();
    /// Takes the nodes from the children of `NodeParent`.
    void CollectNodes();
    void Forget(const NodeScript& node);
    /// Gives every node the single speed, or the one that it had when the path was worked out.
    void ApplySpeeds();
    void SampleRotation() { SampledRotation = Owner().Rotation(); }
    /// Moves to the starting point, turned as it was sampled.
    void MTSP();
    static void Play() { Log("Play is only used in edit mode"); }

    std::vector<Ref<NodeScript>> Nodes;
    float RotationSpeed = 0;
    float NodeThreshold = 0.25f;  // metres from a point at which it counts as reached

protected:
    void Start() override;
    void StartFollowing();

    /// Where the next step begins. `carried` is where the last one ended.
    virtual Vec3 StepStart(Vec3 carried) const = 0;
    virtual void Face(Vec3 step, size_t pointIndex) = 0;
    virtual Wait BetweenSteps() const = 0;
    /// The node that is finished with `point`, if any is.
    virtual Ref<NodeScript> NodeEndingAt(Vec3 point, NodeScript& current) const = 0;
    virtual Wait AtStop(const NodeScript& node) const = 0;
    virtual bool MayGoOn() const { return true; }

    RoutineHandle iDisposable;

private:
    enum class Pace { Steady, Stopping, Accelerating };

    /// Empty when there is none.
    std::string_view Fault() const;
    void CheckLimits(Reader& reader);
    void LinkNodes();
    void ChooseBand(bool editing);
    void BuildPoints();
    void StoreSpeeds();

    Routine Following();
    Pace BeginPace(size_t nodeIndex);
    /// Says whether the stop or the start is over.
    bool AdjustPace(Pace pace, NodeScript& node, Vec3 previous, Vec3 position) const;

    int NumberOfTurnPoints = 100;
    bool Repeat = true;
    bool ReverseDirections = false;
    bool SingleSpeedForAllNodes = false;
    float SingleSpeed = 0;
    Ref<Object> NodeParent;

    std::vector<NodeListClass> NodesProperties;
    std::vector<Vec3> points;
    float OriginalSpeed = 0;  // of the node whose speed a smooth stop or start is changing
    Quat SampledRotation = kNoRotation;
};

}  // namespace game
