#pragma once

#include "engine/navigation/nav_mesh_agent.h"
#include "kits/state_graph/state_graph.h"

namespace engine {

class Animator;

/// What a graph's behaviours walk with: an agent and an animator, by default those on its own object.
class AgentController : public Behaviour {
public:
    static void Describe(Fields<AgentController>& f);

    Ref<NavMeshAgent> Agent() const { return agent; }
    Ref<Animator> GetAnimator() const { return animator; }
    /// Where it was when it woke.
    Vec3 StartPosition() const { return startPosition; }

    void MoveTo(Vec3 point, float speed, float stoppingDistance);
    bool HasArrived() const { return agent->RemainingDistance() <= agent->stoppingDistance; }
    // The destination is kept, and orders given meanwhile wait.
    void Stop();
    void Resume();

protected:
    void Awake() override;

private:
    Ref<NavMeshAgent> agent;
    Ref<Animator> animator;
    Vec3 startPosition;
};

/// A behaviour that works through an agent controller, by default the one on the graph's object.
class AgentBehaviour : public GraphBehaviour {
public:
    static void Describe(Fields<AgentBehaviour>& f);

protected:
    Ref<AgentController> Controller();

private:
    Ref<AgentController> agentController;
};

/// Turns on the spot to face the target, and takes `done` once it does.
class AgentTurnTo : public GraphBehaviour {
public:
    static void Describe(Fields<AgentTurnTo>& f);
    void OnStateUpdate() override;

protected:
    FlexibleObject target;

private:
    float angularSpeed = 360;  // degrees a second
    StateLink done;
};

}  // namespace engine
