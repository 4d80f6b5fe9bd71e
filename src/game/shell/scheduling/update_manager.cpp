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
    for (int order = 0; order < UpdateOrder::Max; ++order) {
        if (order != UpdateOrder::Order1) container[order].clear();
    }
}

void UpdateManager::Update() {
    RunPass(&IUpdatable::UpdateMe);
    JoinPending();
    for (int order = 0; order < UpdateOrder::Max; ++order) {
        if (std::exchange(removedOrder[order], false)) std::erase(container[order], nullptr);
    }
}

void UpdateManager::FixedUpdate() {
    RunPass(&IUpdatable::FixedUpdateMe);
}

void UpdateManager::LateUpdate() {
    RunPass(&IUpdatable::LateUpdateMe);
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
    if (const auto slot = firstIn(container[order]); slot != container[order].end()) *slot = nullptr;
    removedOrder[order] = true;
}

void UpdateManager::RunPass(void (IUpdatable::*call)()) {
    for (int order = UpdateOrder::OrderStart; order < UpdateOrder::Static; ++order) {
        // By index, reading the size each time: a call may clear the list.
        for (size_t slot = 0; slot < container[order].size(); ++slot) {
            UpdateFromEx* updatable = container[order][slot].Get();
            if (updatable && !updatable->IsDoomed()) updatable->Guard([&] { (updatable->*call)(); });
        }
    }
}

void UpdateManager::JoinPending() {
    for (const Ref<UpdateFromEx>& updatable : std::exchange(addList, {})) {
        if (!updatable) continue;
        const int order = updatable->GetUpdateOrder();
        if (IsOrder(order)) {
            container[order].push_back(updatable);
        } else {
            LogError("{}: {} is not an update order", updatable->Owner().Path(), order);
        }
    }
}

}  // namespace game
