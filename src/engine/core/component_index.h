#pragma once

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"

namespace engine {

/// The components of active objects, listed by class, so that a look-up by type never walks the scene.
class ComponentIndex {
public:
    void Add(Component& component);
    void Remove(Component& component);

    Component* FindOne(Object::TypeTest test);
    /// The oldest first.
    std::vector<Component*> FindAll(Object::TypeTest test);

private:
    /// Which lists pass one test. A list can only be judged while it has a member.
    struct Query {
        std::vector<int> matching;
        std::vector<int> unjudged;
        int listsSeen = 0;
    };

    const std::vector<int>& ListsFor(Object::TypeTest test);

    std::vector<std::vector<Component*>> lists;
    std::unordered_map<std::type_index, int> listOfType;
    std::unordered_map<Object::TypeTest, Query> queries;
};

}  // namespace engine
