#pragma once

#include "engine/physics/internal/collider_index.h"
#include "engine/physics/internal/touches.h"

namespace engine::physics {

/// Keeps track of what is inside each trigger, looking only at colliders that have moved.
class TriggerWatch {
public:
    void NoteStirred(Fixture& fixture);
    void Gather(const ColliderIndex& index);
    void Deliver() const;

private:
    void FindAround(const Fixture& fixture, const ColliderIndex& index);

    std::vector<Ref<Collider>> stirred;
    std::vector<Touch> before;
    std::vector<Touch> now;
};

}  // namespace engine::physics
