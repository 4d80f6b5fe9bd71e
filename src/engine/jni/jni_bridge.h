#pragma once

#include "engine/platform/java_bridge.h"

struct JavaVM_;

namespace engine {

/// A bridge into a running Java machine, which must know the player class and outlive the bridge and its
/// objects. The calling thread must be attached to it. Messages go to the newest bridge.
///
/// Members are found by name among the public ones. Of several overloads the first that takes the
/// arguments is called: a number fits its own primitive type or a class that can hold its box.
std::shared_ptr<JavaBridge> MakeJniBridge(JavaVM_& machine);

}  // namespace engine
