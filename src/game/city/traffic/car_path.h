#pragma once

#include "game/city/traffic/path_follower.h"

namespace game {

/// Moves a vehicle of the traffic along its nodes, once a frame, whatever is in the way. Others know a
/// moving car by this being on a collider's object.
class CarPath : public PathFollower {
public:
    static void Describe(Fields<CarPath>& f);

    /// For good.
    void Stop();

    bool IsRunning = false;

private:
    void Awake() override { SetUpdateOrder(ApplicationUpdateOrder::CarPath); }
    void Start() override;
    void OnDisable() override;

    Vec3 StepStart(Vec3 carried) const override { return carried; }
    void Face(Vec3 step, size_t pointIndex) override;
    Wait BetweenSteps() const override { return NextFrame(); }
    Ref<NodeScript> NodeEndingAt(Vec3 point, NodeScript& current) const override;
    Wait AtStop(const NodeScript&) const override { return NextFrame(); }
    bool MayGoOn() const override;
};

}  // namespace game
