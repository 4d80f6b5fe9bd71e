#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"

/// Look-ups among the active objects of every loaded scene.
namespace engine {

Component* FindComponent(Object::TypeTest test);
std::vector<Component*> FindComponents(Object::TypeTest test);

/// Cheap enough for every frame, whether or not there is one.
template <class T>
Ref<T> FindObjectOfType() {
    return static_cast<T*>(FindComponent(&Object::IsA<T>));
}

/// The oldest first.
template <class T>
std::vector<Ref<T>> FindObjectsOfType() {
    return Object::RefsTo<T>(FindComponents(&Object::IsA<T>));
}

// These walk the scenes: keep what they find.
/// By name at any depth, or by a path such as "Canvas/Menu" that starts at any depth.
Ref<Object> FindObject(std::string_view path);
Ref<Object> FindWithTag(std::string_view tag);
std::vector<Ref<Object>> FindAllWithTag(std::string_view tag);

}  // namespace engine
