#pragma once

#include "game/game.h"

namespace game {

class PathFollower;

struct NodeListClass {
    Ref<Object> Node;
    float Speed = 0;
};

/// One node of a vehicle's path. Its place is its object's.
class NodeScript : public Behaviour {
public:
    static void Describe(Fields<NodeScript>& f);

    Vec3 Position() const { return Owner().Position(); }
    NodeListClass ThisNodeClass() const { return {Owner(), Speed}; }
    bool IsSmoothStop() const { return StopPoint && SmoothStopping && !CurvePoint; }
    /// Whether a vehicle that has reached `point` is done with this node.
    bool EndsAt(Vec3 point) const;
    /// Works out the ends of a curve from the neighbours.
    void DeriveCurve();

    void AddNode();
    void RemoveNode();

    /// The corner of a curve, which is cut rather than visited. A curve is never a stop.
    bool CurvePoint = false;
    bool StopPoint = false;
    bool SmoothStopping = false;
    float StopTime = 1;  // seconds
    float Speed = 15;    // m/s, on the way here
    Ref<NodeScript> BefNode, AftNode;
    Vec3 CurveStartPoint, CurveEndPoint;
    Ref<PathFollower> Car;

private:
    void Awake() override { StopPoint = StopPoint && !CurvePoint; }
    void Start() override;
    void OnDestroy() override { LeavePath(); }

    void LeavePath();

    // Metres from the corner to the ends of its curve.
    float EntryDistance = 2;
    float ExitDistance = 2;
};

}  // namespace game
