/*
 * Answers type look-ups from the component index, which spares a walk of the scenes, and name or
 * tag look-ups by going through the scene graph's active objects in turn. Nothing is kept between
 * calls.
 */
#include "engine/core/find.h"

#include "engine/core/component_index.h"
#include "engine/core/scene_graph.h"
#include "engine/core/service.h"

namespace engine {

Component* FindComponent(Object::TypeTest test) {
    return Service<ComponentIndex>().FindOne(test);
}

std::vector<Component*> FindComponents(Object::TypeTest test) {
    return Service<ComponentIndex>().FindAll(test);
}

Ref<Object> FindObject(std::string_view path) {
    const size_t slash = path.find('/');
    for (Object* object : Service<SceneGraph>().ActiveObjects()) {
        if (object->Name() != path.substr(0, slash)) continue;
        // For "Canvas/Menu", "Canvas" is matched here and "Menu" goes to Find, which looks among
        // direct children.
        const Ref<Object> found =
            slash == std::string_view::npos ? object : object->Find(path.substr(slash + 1));
        // Find also returns inactive objects, hence the check; a failed match moves on to the next
        // object of that name.
        if (found && found->IsActive()) return found;
    }
    return nullptr;
}

Ref<Object> FindWithTag(std::string_view tag) {
    const std::vector<Ref<Object>> all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<Ref<Object>> FindAllWithTag(std::string_view tag) {
    std::vector<Ref<Object>> found;
    for (Object* object : Service<SceneGraph>().ActiveObjects()) {
        if (object->HasTag(tag)) found.emplace_back(object);
    }
    return found;
}

}  // namespace engine
