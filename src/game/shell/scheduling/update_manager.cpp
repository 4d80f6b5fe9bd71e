/*
 * Keeps a list for each pass and order, and walks them in ascending order. Enabling only puts a
 * behaviour in a pending list; `Update` runs the frame pass, then files the pending ones, then
 * closes up emptied slots. A newcomer can therefore get a late call before its first frame call.
 * Removal blanks a slot instead of erasing it, so that a walk in progress keeps its place.
 */
#include "game/shell/scheduling/update_manager.h"

#include <algorithm>
#include <ranges>

#include "engine/content/describe.h"

namespace game {
namespace {

// Accepts 0 to 4. The order indexes fixed arrays of five, so -1 or 5 would reach outside them.
bool IsOrder(int order) {
    return order >= UpdateOrder::OrderStart && order < UpdateOrder::Max;
}

}  // namespace

REGISTER_TYPE(UpdateManager);

void UpdateManager::AddUpdatable(Ref<UpdateFromEx> updatable) {
    const Ref<UpdateManager> manager = Instance();
    if (manager && updatable) manager->addUpdatable(*updatable);
}

void UpdateManager::RemoveUpdatable(Ref<UpdateFromEx> updatable) {
    const Ref<UpdateManager> manager = Instance();
    if (manager && updatable) manager->removeUpdatable(*updatable);
}

void UpdateManager::ClearList() {
    for (PassLists& pass : passes) {
        for (int order = 0; order < UpdateOrder::Max; ++order) {
            if (order == UpdateOrder::Order1) continue;
            pass.byOrder[order].clear();
            pass.holes[order] = 0;
        }
    }
}

void UpdateManager::Update() {
    RunPass(Pass::Update);
    JoinPending();
    Compact();
}

void UpdateManager::FixedUpdate() {
    RunPass(Pass::FixedUpdate);
}

void UpdateManager::LateUpdate() {
    RunPass(Pass::LateUpdate);
}

void UpdateManager::addUpdatable(UpdateFromEx& updatable) {
    addList.emplace_back(updatable);
}

void UpdateManager::removeUpdatable(UpdateFromEx& updatable) {
    const Handle handle = updatable.GetHandle();
    // One that is enabled and disabled again before the next frame pass is still pending, and
    // leaves here without ever being listed.
    if (const auto pending = std::ranges::find(addList, handle, &Ref<UpdateFromEx>::GetHandle);
        pending != addList.end())
        addList.erase(pending);

    // The order is read now, not remembered from joining, so it must not change while the
    // behaviour is listed; otherwise the search looks in the wrong list.
    const int order = updatable.GetUpdateOrder();
    if (!IsOrder(order)) return;
    // A pass that it proved not to take has let it go already.
    for (size_t pass = 0; pass < passes.size(); ++pass) {
        if (!updatable.Uses(static_cast<Pass>(pass))) continue;
        // Enabling lists it once, and those that come and go joined lately.
        auto backwards = passes[pass].byOrder[order] | std::views::reverse;
        if (const auto slot = std::ranges::find(backwards, handle, &Ref<UpdateFromEx>::GetHandle);
            slot != backwards.end()) {
            *slot = nullptr;
            ++passes[pass].holes[order];
        }
    }
}

void UpdateManager::RunPass(Pass pass) {
    PassLists& lists = passes[static_cast<size_t>(pass)];
    // Stops before `Static`, so order 4 is held in the lists but not called.
    for (int order = UpdateOrder::OrderStart; order < UpdateOrder::Static; ++order) {
        List& list = lists.byOrder[order];
        // By index, reading the size each time: a call may clear the list.
        for (size_t slot = 0; slot < list.size(); ++slot) {
            UpdateFromEx* updatable = list[slot].Get();
            // An emptied slot gives null. A behaviour about to be destroyed is passed over but
            // keeps its slot.
            if (!updatable || updatable->IsDoomed()) continue;
            updatable->Guard([&] { updatable->Call(pass); });
            // The first call shows whether it is overridden.
            if (slot < list.size() && list[slot] && !list[slot]->Uses(pass)) {
                list[slot] = nullptr;
                ++lists.holes[order];
            }
        }
    }
}

void UpdateManager::JoinPending() {
    // Swapping the pending list out leaves it empty for new registrations and gives the loop a
    // list of its own.
    for (const Ref<UpdateFromEx>& updatable : std::exchange(addList, {})) {
        if (!updatable) continue;
        const int order = updatable->GetUpdateOrder();
        if (!IsOrder(order)) {
            LogError("{}: {} is not an update order", updatable->Owner().Path(), order);
            continue;
        }
        for (size_t pass = 0; pass < passes.size(); ++pass) {
            // What a behaviour proved not to override is remembered across disabling, so enabling
            // it again does not bring it back into that pass.
            if (updatable->Uses(static_cast<Pass>(pass))) passes[pass].byOrder[order].push_back(updatable);
        }
    }
}

// A list is closed up once a quarter of it is holes, which the passes step over meanwhile.
void UpdateManager::Compact() {
    for (PassLists& pass : passes) {
        for (int order = 0; order < UpdateOrder::Max; ++order) {
            // With 40 slots, 9 holes wait (36 is less than 40) and 10 are closed up. Erasing moves
            // the slots, which is possible here because the frame pass is over; the others keep
            // their sequence.
            if (pass.holes[order] == 0 || pass.holes[order] * 4 < pass.byOrder[order].size()) continue;
            std::erase(pass.byOrder[order], nullptr);
            pass.holes[order] = 0;
        }
    }
}

}  // namespace game
