#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// A class's name without its namespaces.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace engine
