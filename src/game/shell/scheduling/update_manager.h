#pragma once

#include <array>
#include <vector>

#include "game/shell/scheduling/update_from_ex.h"
#include "game/shell/singletons/scene_singleton.h"

namespace game {

/// Takes the engine's frame, step and late calls once, and hands them on in update order. A
/// registration joins after the frame pass, so no list changes its size while it is walked. Each pass
/// keeps a list of its own, which leaves out those that do not override its call.
class UpdateManager : public SceneSingleton<UpdateManager> {
public:
    // Without a scheduler these do nothing.
    static void AddUpdatable(Ref<UpdateFromEx> updatable);
    static void RemoveUpdatable(Ref<UpdateFromEx> updatable);

    /// Forgets all but the run-wide behaviours, ahead of a scene change.
    void ClearList();

private:
    using List = std::vector<Ref<UpdateFromEx>>;
    using Pass = UpdateFromEx::Pass;
    /// A pass's lists, by order; an empty reference is an emptied slot.
    struct PassLists {
        std::array<List, UpdateOrder::Max> byOrder;
        std::array<size_t, UpdateOrder::Max> holes{};
    };

    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    void addUpdatable(UpdateFromEx& updatable);
    void removeUpdatable(UpdateFromEx& updatable);
    void RunPass(Pass pass);
    void JoinPending();
    void Compact();

    std::array<PassLists, UpdateFromEx::kPasses> passes;  // by `Pass`
    List addList;
};

}  // namespace game
