/*
 * Lists components by their exact class and answers a type look-up by testing one member of each
 * list. Each component remembers its list and slot, which lets Remove work without a search. The
 * lists that pass a test are remembered with it, so later look-ups judge only those still open.
 */
#include "engine/core/component_index.h"

#include <algorithm>

namespace engine {

void ComponentIndex::Add(Component& component) {
    // The list number survives Remove, so a component that comes back skips the look-up by type.
    if (component.indexList < 0) {
        const auto [entry, isNew] = listOfType.try_emplace(typeid(component), static_cast<int>(lists.size()));
        if (isNew) lists.emplace_back();
        component.indexList = entry->second;
    }
    std::vector<Component*>& list = lists[component.indexList];
    component.indexSlot = static_cast<int>(list.size());
    list.push_back(&component);
}

void ComponentIndex::Remove(Component& component) {
    if (component.indexSlot < 0) return;
    std::vector<Component*>& list = lists[component.indexList];
    // The last member fills the gap: removing B from A, B, C leaves A, C, with C in slot 1. If the
    // component is itself the last, its slot is rewritten here, so it must be cleared afterwards.
    list[component.indexSlot] = list.back();
    list.back()->indexSlot = component.indexSlot;
    list.pop_back();
    component.indexSlot = -1;
}

Component* ComponentIndex::FindOne(Object::TypeTest test) {
    for (const int list : ListsFor(test)) {
        for (Component* component : lists[list]) {
            if (!component->IsDoomed()) return component;
        }
    }
    return nullptr;
}

std::vector<Component*> ComponentIndex::FindAll(Object::TypeTest test) {
    std::vector<Component*> found;
    for (const int list : ListsFor(test)) found.insert(found.end(), lists[list].begin(), lists[list].end());
    std::erase_if(found, [](const Component* component) { return component->IsDoomed(); });
    // Gathering by class and filling gaps both disturb the order of age, so it is restored here.
    std::ranges::sort(found, {},
                      [](const Component* component) { return component->GetHandle().generation; });
    return found;
}

const std::vector<int>& ComponentIndex::ListsFor(Object::TypeTest test) {
    Query& query = queries[test];
    while (query.listsSeen < std::ssize(lists)) query.unjudged.push_back(query.listsSeen++);
    std::erase_if(query.unjudged, [&](int list) {
        // An empty list stays unjudged until a later look-up finds a member in it.
        if (lists[list].empty()) return false;
        if (test(*lists[list].front())) query.matching.push_back(list);
        return true;
    });
    return query.matching;
}

}  // namespace engine
