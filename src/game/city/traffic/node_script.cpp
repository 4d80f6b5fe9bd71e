/*
 * Keeps a node's links to its neighbours and its vehicle's list in step as nodes are copied,
 * removed or destroyed, and works out where a curve begins and ends. The follower links the nodes
 * before it asks for curves, since DeriveCurve reads both neighbours.
 */
#include "game/city/traffic/node_script.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "game/city/traffic/path_follower.h"

namespace game {

REGISTER_TYPE(NodeScript);

void NodeScript::Describe(Fields<NodeScript>& f) {
    f.Field("CurvePoint", &NodeScript::CurvePoint);
    f.Field("StopPoint", &NodeScript::StopPoint);
    f.Field("SmoothStopping", &NodeScript::SmoothStopping);
    f.Field("StopTime", &NodeScript::StopTime);
    f.Field("EntryDistance", &NodeScript::EntryDistance);
    f.Field("ExitDistance", &NodeScript::ExitDistance);
    f.Field("Speed", &NodeScript::Speed);
    f.Field("BefNode", &NodeScript::BefNode);
    f.Field("AftNode", &NodeScript::AftNode);
    f.Field("Car", &NodeScript::Car);
}

// A copy of a node joins the path of its original.
void NodeScript::Start() {
    if (!Car || std::ranges::count(Car->Nodes, Ref<NodeScript>(this)) > 0) return;
    // The copy holds the original's neighbours, so both are turned to point at it.
    if (AftNode) AftNode->BefNode = this;
    if (BefNode) BefNode->AftNode = this;
    Car->CollectNodes();
}

bool NodeScript::EndsAt(Vec3 point) const {
    return IsSamePoint(point, Position()) || (CurvePoint && IsSamePoint(point, CurveEndPoint));
}

void NodeScript::DeriveCurve() {
    if (!CurvePoint) return;
    if (!AftNode) LogError("There must be another node after the curve node");
    // With an EntryDistance of 2 and the previous node 10 m away, the curve starts 2 m before the
    // corner; a neighbour nearer than that becomes the start itself.
    CurveStartPoint = BefNode ? MoveTowards(Position(), BefNode->Position(), EntryDistance) : Position();
    CurveEndPoint = AftNode ? MoveTowards(Position(), AftNode->Position(), ExitDistance) : Position();
}

void NodeScript::AddNode() {
    Car->AddNode();
}

void NodeScript::RemoveNode() {
    // Destruction reaches LeavePath again through OnDestroy, which then finds no Car and returns.
    LeavePath();
    Destroy(Owner());
}

void NodeScript::LeavePath() {
    if (!Car) return;
    std::exchange(Car, nullptr)->Forget(*this);
    if (BefNode) BefNode->AftNode = AftNode;
    if (AftNode) AftNode->BefNode = BefNode;
}

}  // namespace game
