#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/shell/scheduling/update_from_ex.h"
#include "kits/puppet/puppet.h"

namespace game {

/// Gives the animator on its object the square of its agent's speed.
class AgentAnimationController : public UpdateFromEx {
public:
    static void Describe(Fields<AgentAnimationController>& f) {
        f.Field("AnimWalkRatio", &AgentAnimationController::AnimWalkRatio);
        f.Field("puppet", &AgentAnimationController::puppet);
    }

private:
    void Awake() override {
        SetUpdateOrder(ApplicationUpdateOrder::AgentAnimationController);
        agent = GetComponent<NavMeshAgent>();
        animator = GetComponent<Animator>();
    }

    void UpdateMe() override {
        animator->SetFloat("MoveSpeed", SqrLength(agent->Velocity()) * AnimWalkRatio);
        if (puppet && !puppet->IsLive())
            puppet->Owner().SetLocalPose(Owner().LocalPosition(), Owner().LocalRotation());
    }

    float AnimWalkRatio = 1;
    Ref<Puppet> puppet;  // one that stands beside this object, and has to be taken along
    Ref<NavMeshAgent> agent;
    Ref<Animator> animator;
};

REGISTER_TYPE(AgentAnimationController);

}  // namespace game
