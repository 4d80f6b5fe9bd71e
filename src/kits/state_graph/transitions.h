#pragma once

#include "kits/state_graph/state_graph.h"

namespace engine {

/// Takes `near` while its object is within `distance` of the target, and `far` otherwise.
class DistanceTransition : public GraphBehaviour {
public:
    static void Describe(Fields<DistanceTransition>& f);
    void OnStateUpdate() override;

protected:
    FlexibleObject target;

private:
    Ref<Object> from;  // the graph's object when empty
    float distance = 1;
    StateLink near;
    StateLink far;
};

}  // namespace engine
