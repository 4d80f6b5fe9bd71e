#include "game/shell/scheduling/update_manager.h"

#include <algorithm>

#include "engine/content/describe.h"

namespace game {
namespace {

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
            if (order != UpdateOrder::Order1) pass.byOrder[order].clear();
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
    const auto firstIn = [handle = updatable.GetHandle()](List& list) {
        return std::ranges::find(list, handle, &Ref<UpdateFromEx>::GetHandle);
    };
    if (const auto pending = firstIn(addList); pending != addList.end()) addList.erase(pending);

    const int order = updatable.GetUpdateOrder();
    if (!IsOrder(order)) return;
    // A pass that it proved not to take has let it go already.
    for (size_t pass = 0; pass < passes.size(); ++pass) {
        if (!updatable.Uses(static_cast<Pass>(pass))) continue;
        List& list = passes[pass].byOrder[order];
        if (const auto slot = firstIn(list); slot != list.end()) *slot = nullptr;
        passes[pass].emptied[order] = true;
    }
}

void UpdateManager::RunPass(Pass pass) {
    PassLists& lists = passes[static_cast<size_t>(pass)];
    for (int order = UpdateOrder::OrderStart; order < UpdateOrder::Static; ++order) {
        List& list = lists.byOrder[order];
        // By index, reading the size each time: a call may clear the list.
        for (size_t slot = 0; slot < list.size(); ++slot) {
            UpdateFromEx* updatable = list[slot].Get();
            if (!updatable || updatable->IsDoomed()) continue;
            updatable->Guard([&] { updatable->Call(pass); });
            // The first call shows whether it is overridden.
            if (slot < list.size() && list[slot] && !list[slot]->Uses(pass)) {
                list[slot] = nullptr;
                lists.emptied[order] = true;
            }
        }
    }
}

void UpdateManager::JoinPending() {
    for (const Ref<UpdateFromEx>& updatable : std::exchange(addList, {})) {
        if (!updatable) continue;
        const int order = updatable->GetUpdateOrder();
        if (!IsOrder(order)) {
            LogError("{}: {} is not an update order", updatable->Owner().Path(), order);
            continue;
        }
        for (size_t pass = 0; pass < passes.size(); ++pass) {
            if (updatable->Uses(static_cast<Pass>(pass))) passes[pass].byOrder[order].push_back(updatable);
        }
    }
}

void UpdateManager::Compact() {
    for (PassLists& pass : passes) {
        for (int order = 0; order < UpdateOrder::Max; ++order) {
            if (std::exchange(pass.emptied[order], false)) std::erase(pass.byOrder[order], nullptr);
        }
    }
}

}  // namespace game
