/*
 * Steers a walker by feeding a navigation agent's wishes to an animator. SetTarget gives the agent
 * a destination, and AgentDesCheck, on a child object, turns that child to the agent's desired
 * velocity. Each update then reads the child's local yaw as the turn still to make and passes it
 * with the speed to DriveLocomotion. The animation moves the object, and the object's position
 * goes back to the agent. On arrival a waypoint hands over the next target.
 */
#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/creature/animal/m_way_point.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace game {
namespace {

/// Gives a walking animator its speed and the way to turn, in degrees to the right.
void DriveLocomotion(Animator& animator, float speed, float direction) {
    constexpr float kResponseTime = 0.2f;  // seconds
    // A damping time so long that the value practically stands still.
    constexpr float kHeld = 1000000;
    const StateInfo state = animator.CurrentState();
    const bool fading = animator.IsInTransition();
    const bool turning = state.IsName("Locomotion.TurnOnSpot") || state.IsName("Locomotion.PlantNTurnLeft") ||
                         state.IsName("Locomotion.PlantNTurnRight");
    const bool walking = state.IsName("Locomotion.WalkRun");
    animator.SetFloat("Speed", speed, state.IsName("Locomotion.Idle") ? 0 : 0.1f, Time::Delta());
    // The turn is to be made within the response time, so 30 degrees ask for 150 degrees a second.
    animator.SetFloat("AngularSpeed", direction / kResponseTime, fading || walking ? 0.25f : 0,
                      Time::Delta());
    // Held during a fade or a turn, so that the turn plays out with the direction it began with.
    animator.SetFloat("Direction", direction, fading || turning ? kHeld : 0, Time::Delta());
}

}  // namespace

/// Faces the way that the agent on or above its object wants to go.
class AgentDesCheck : public UpdateFromEx {
    void UpdateMe() override {
        if (!agent) agent = GetComponentInParent<NavMeshAgent>();
        // A zero velocity has no direction to look in, so the last rotation stays.
        if (agent->DesiredVelocity() != kZero) Owner().SetRotation(LookRotation(agent->DesiredVelocity()));
    }

    Ref<NavMeshAgent> agent;
};

REGISTER_TYPE(AgentDesCheck);

/// A walker that goes to a target, or along a chain of waypoints, by root motion. Its agent only shows the
/// way.
class AgentAIController : public UpdateFromEx {
public:
    static void Describe(Fields<AgentAIController>& f);

    void SetTarget(Ref<Object> value);
    void SetNextTarget();
    virtual void UpdateTargetTransform();
    // The angle in degrees from the x axis to the line from p1 to p2. From (0, 0) to (0, 1) it is
    // 90.
    static float GetAim(Vec2 p1, Vec2 p2) { return std::atan2(p2.y - p1.y, p2.x - p1.x) * kRadToDeg; }
    float StoppingDistance() const { return stoppingDistance; }
    void SetStoppingDistance(float value);
    bool TargetisMoving() const {
        return target && Distance(target->Position(), TargetLastPosition) > 0.001f;
    }

private:
    void Start() override;
    void UpdateMe() override;

    bool isFlyingOffMesh = false;
    Ref<Object> target;
    Ref<MWayPoint> isWayPoint;
    Ref<NavMeshAgent> agent;
    Ref<Animator> animator;
    Ref<AgentDesCheck> desCheck;
    Vec3 TargetLastPosition;
    Vec3 targetPosition;
    float stoppingDistance = 0.6f;
    float RemainingDistance = 0;
    float moveSpeed = 1;
    float angleAdjustment = 1;
};

REGISTER_TYPE(AgentAIController);

void AgentAIController::Describe(Fields<AgentAIController>& f) {
    f.Field("target", &AgentAIController::target);
    f.Field("isFlyingOffMesh", &AgentAIController::isFlyingOffMesh);
    f.Property("stoppingDistance", &AgentAIController::StoppingDistance,
               &AgentAIController::SetStoppingDistance);
    f.Field("moveSpeed", &AgentAIController::moveSpeed);
    f.Field("angleAdjustment", &AgentAIController::angleAdjustment);
    f.Watch("RemainingDistance", &AgentAIController::RemainingDistance);
    f.Action("SetTarget", &AgentAIController::SetTarget);
    f.Action("GetAim", &AgentAIController::GetAim);
}

void AgentAIController::Start() {
    desCheck = GetComponentInChildren<AgentDesCheck>();
    animator = GetComponent<Animator>();
    agent = GetComponentInChildren<NavMeshAgent>();
    // Position and rotation belong to the animation. An agent that moved the object as well would
    // work against it.
    agent->updatePosition = false;
    agent->updateRotation = false;
    agent->stoppingDistance = stoppingDistance;
    // Comes last because it uses the agent found above, and may replace its stopping distance with
    // a waypoint's.
    SetTarget(target);
}

void AgentAIController::SetStoppingDistance(float value) {
    stoppingDistance = value;
    // The value can be set before Start has found the agent. Start then passes it on.
    if (agent) agent->stoppingDistance = value;
}

void AgentAIController::SetTarget(Ref<Object> value) {
    // A null target keeps the present one, so a waypoint chain that ends in null leaves the walker
    // at its last point.
    if (!value) return;
    target = value;
    isWayPoint = target->GetComponent<MWayPoint>();
    agent->stoppingDistance = isWayPoint ? isWayPoint->StoppingDistance : stoppingDistance;
    agent->SetEnabled(true);
    UpdateTargetTransform();
}

void AgentAIController::UpdateTargetTransform() {
    targetPosition = target->Position();
    agent->SetDestination(targetPosition);
    agent->isStopped = false;
}

void AgentAIController::SetNextTarget() {
    if (isWayPoint) SetTarget(isWayPoint->NextTarget());
}

void AgentAIController::UpdateMe() {
    if (!agent) return;
    agent->SetNextPosition(Owner().Position());
    if (isFlyingOffMesh) return;
    // Compared before the next line overwrites the last position. The other way round, the target
    // would never seem to move.
    if (TargetisMoving()) UpdateTargetTransform();
    if (target) TargetLastPosition = target->Position();

    RemainingDistance = agent->RemainingDistance();
    if (RemainingDistance > agent->stoppingDistance) {
        // DeltaAngle brings the yaw into the range of half a turn either way, so 350 becomes -10,
        // a small turn to the left. An `angleAdjustment` of 2 halves the turn.
        const float turn = DeltaAngle(0, desCheck->Owner().LocalEulerAngles().y);
        return DriveLocomotion(*animator, moveSpeed, turn / angleAdjustment);
    }
    targetPosition = kZero;
    DriveLocomotion(*animator, 0, 0);
    // Must come before SetNextTarget, which sets the agent going again. Without a next target it
    // stays stopped until the present target moves.
    agent->isStopped = true;
    SetNextTarget();
}

}  // namespace game
