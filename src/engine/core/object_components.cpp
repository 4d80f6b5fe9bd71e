/*
 * Keeps an object's list of components and searches it here, upward or down the tree. The searches
 * take a plain function as their test, so one body serves the header's templates for every class,
 * and they pass over doomed components. Attaching and waking are separate steps, which leaves room
 * to fill in fields between them.
 */
#include "engine/core/behaviour.h"
#include "engine/core/component_index.h"
#include "engine/core/object.h"
#include "engine/core/service.h"

namespace engine {

Component& Object::Attach(std::unique_ptr<Component> component) {
    component->owner = this;
    if (active) Service<ComponentIndex>().Add(*component);
    // The newcomer may override a hook that the earlier components did not, so what was noted
    // about them no longer holds.
    unwantedHooks = 0;
    return *components.emplace_back(std::move(component));
}

bool Object::MayWant(Hook hook) const {
    // One bit for each hook: with only hook 2 noted the mask is 4, and 4 >> 2 & 1 is 1, so the
    // answer is false.
    return (unwantedHooks >> static_cast<int>(hook) & 1) == 0;
}

void Object::NoteUnwanted(Hook hook) const {
    unwantedHooks |= 1u << static_cast<int>(hook);
}

void Object::Wake(Component& component) {
    component.CatchUp();
}

Behaviour* Object::BehaviourAt(size_t index) const {
    Component* component = components[index].get();
    return component->isBehaviour ? static_cast<Behaviour*>(component) : nullptr;
}

Component* Object::FindHere(TypeTest test) const {
    for (const auto& component : components) {
        if (!component->doomed && test(*component)) return component.get();
    }
    return nullptr;
}

Component* Object::FindBelow(TypeTest test, Search search) const {
    if (Component* found = FindHere(test)) return found;
    for (const Object* child : children) {
        // This tests the child's own switch, so a search that starts in an inactive object still
        // looks there.
        if (!child->activeSelf && search == Search::ActiveOnly) continue;
        if (Component* found = child->FindBelow(test, search)) return found;
    }
    return nullptr;
}

Component* Object::FindAbove(TypeTest test) const {
    Component* found = FindHere(test);
    return found || !parent ? found : parent->FindAbove(test);
}

std::vector<Component*> Object::Collect(TypeTest test, bool below, Search search) const {
    std::vector<Component*> found;
    const auto visit = [&](const auto& self, const Object& object) -> void {
        for (const auto& component : object.components) {
            if (!component->doomed && test(*component)) found.push_back(component.get());
        }
        if (!below) return;
        for (const Object* child : object.children) {
            if (child->activeSelf || search == Search::IncludeInactive) self(self, *child);
        }
    };
    visit(visit, *this);
    return found;
}

}  // namespace engine
