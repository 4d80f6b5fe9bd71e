#include "engine/content/describe.h"
#include "engine/core/random.h"
#include "kits/state_graph/agent_controller.h"

namespace engine {

/// Walks while its state lasts, choosing anew where to every `interval` seconds, and takes `done` on arrival.
class AgentMove : public AgentBehaviour {
public:
    static void Describe(Fields<AgentMove>& f) {
        f.Field("speed", &AgentMove::speed);
        f.Field("stoppingDistance", &AgentMove::stoppingDistance);
        f.Field("interval", &AgentMove::interval);
        f.Field("done", &AgentMove::done);
    }

    void OnStateBegin() override { Steer(); }
    void OnStateUpdate() override {
        if (Controller()->HasArrived()) Transition(done);
        if (Graph().StateTime() >= nextChoice) Steer();
    }
    void OnStateEnd() override { Controller()->Agent()->ResetPath(); }

protected:
    /// Empty to carry on as before.
    virtual std::optional<Vec3> ChooseDestination() { return {}; }

    float interval = 0.25f;

private:
    void Steer() {
        // Uneven, so that a crowd that set off together does not think in step.
        nextChoice = Graph().StateTime() + interval * Random().Range(0.7f, 1.3f);
        if (const auto point = ChooseDestination()) Controller()->MoveTo(*point, speed, stoppingDistance);
    }

    float speed = 3.5f;
    float stoppingDistance = 0.5f;
    StateLink done;
    float nextChoice = 0;
};
REGISTER_TYPE(AgentMove);

class AgentFollow : public AgentMove {
public:
    static void Describe(Fields<AgentFollow>& f) { f.Required("target", &AgentFollow::target); }

private:
    std::optional<Vec3> ChooseDestination() override {
        const Ref<Object> other = target.In(Graph());
        return other ? std::optional(other->Position()) : std::nullopt;
    }

    FlexibleObject target;
};
REGISTER_TYPE(AgentFollow);

/// Runs `distance` metres away from the target, sidestepping where that is not ground.
class AgentEscape : public AgentMove {
public:
    static void Describe(Fields<AgentEscape>& f) {
        f.Required("target", &AgentEscape::target);
        f.Field("distance", &AgentEscape::distance);
    }

private:
    std::optional<Vec3> ChooseDestination() override {
        const Ref<Object> other = target.In(Graph());
        if (!other) return {};
        const Vec3 here = Owner().Position();
        const Vec3 away = Normalized(Flat(here - other->Position())) * distance;
        for (const float turn : {0.0f, 50.0f, -50.0f, 100.0f, -100.0f}) {
            const Vec3 wanted = here + AngleAxis(turn, kUp) * away;
            if (auto point = NavMesh::SamplePosition(wanted, 1.5f, Controller()->Agent()->radius))
                return point;
        }
        return {};
    }

    FlexibleObject target;
    float distance = 10;
};
REGISTER_TYPE(AgentEscape);

/// Walks to a random place within `radius` of where the agent started.
class AgentPatrol : public AgentMove {
public:
    static void Describe(Fields<AgentPatrol>& f) { f.Field("radius", &AgentPatrol::radius); }
    AgentPatrol() { interval = 30; }

private:
    std::optional<Vec3> ChooseDestination() override {
        const Vec2 offset = Random().InsideUnitCircle() * radius;
        const Vec3 wanted = Controller()->StartPosition() + Vec3(offset.x, 0, offset.y);
        return NavMesh::SamplePosition(wanted, 2, Controller()->Agent()->radius);
    }

    float radius = 10;
};
REGISTER_TYPE(AgentPatrol);

}  // namespace engine
