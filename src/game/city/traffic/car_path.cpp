/*
 * Supplies the steps of two followers for the journey that PathFollower::Following runs. CarPath
 * goes on from the place it last computed and turns at once, while CarPathBackup begins each step
 * where its object really is and turns bit by bit. In CarPath, a false IsRunning makes MayGoOn end
 * the journey, even on a repeating path.
 */
#include "game/city/traffic/car_path.h"

#include <algorithm>

#include "engine/content/describe.h"

namespace game {

REGISTER_TYPE(CarPath);

void CarPath::Describe(Fields<CarPath>& f) {
    f.Watch("IsRunning", &CarPath::IsRunning);
}

void CarPath::Start() {
    RotationSpeed = 10;
    // Set before the base starts the journey, which would end at its first step if this were
    // false.
    IsRunning = true;
    PathFollower::Start();
}

void CarPath::OnDisable() {
    PathFollower::OnDisable();
    Stop();
}

void CarPath::Stop() {
    iDisposable.Stop();
    IsRunning = false;
}

bool CarPath::MayGoOn() const {
    if (!IsRunning) Log("Following停止");
    return IsRunning;
}

void CarPath::Face(Vec3 step, size_t) {
    constexpr float kShortest = 0.01f;  // metres
    // A car creeping at 0.05 m/s covers under 1 mm in a 60 Hz frame, so it keeps its heading near
    // a stop.
    if (Length(step) > kShortest) Owner().SetRotation(LookRotation(step));
}

Ref<NodeScript> CarPath::NodeEndingAt(Vec3 point, NodeScript& current) const {
    return current.EndsAt(point) ? &current : nullptr;
}

/// Follows its nodes once a physics step, from wherever it has been pushed to. It turns gradually, waits
/// out each stop's time, and cannot be stopped.
class CarPathBackup : public PathFollower {
public:
    CarPathBackup() { RotationSpeed = 50; }

    void RecalculatePath() override {
        PathFollower::RecalculatePath();
        StartFollowing();
    }

private:
    Vec3 StepStart(Vec3) const override { return Owner().Position(); }
    Wait BetweenSteps() const override { return PhysicsStep(); }
    Wait AtStop(const NodeScript& node) const override { return WaitSeconds(node.StopTime); }

    void Face(Vec3 step, size_t pointIndex) override {
        const Vec3 position = Owner().Position() + step;
        // On landing exactly on a point the direction to it would be zero, so the next point is
        // looked at instead.
        if (IsSamePoint(Points()[pointIndex], position)) ++pointIndex;
        if (pointIndex >= Points().size()) return;
        const Quat wanted = LookRotation(Points()[pointIndex] - position);
        Owner().SetRotation(Lerp(Owner().Rotation(), wanted, Time::Delta() * RotationSpeed));
    }

    Ref<NodeScript> NodeEndingAt(Vec3 point, NodeScript&) const override {
        const auto found = std::ranges::find_if(Nodes, [&](const auto& node) { return node->EndsAt(point); });
        return found == Nodes.end() ? nullptr : *found;
    }
};

REGISTER_TYPE(CarPathBackup);

}  // namespace game
