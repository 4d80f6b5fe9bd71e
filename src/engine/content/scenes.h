#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace engine {

/// A single load replaces every loaded scene. An additive one leaves the active scene as it is.
enum class LoadMode { Single, Additive };

/// A load that has been asked for.
class SceneLoad {
public:
    /// True too for a load that was refused.
    bool IsDone() const { return pending.expired(); }

private:
    friend class Scenes;
    std::weak_ptr<const void> pending;
};

/// Scenes by the names in the index. Loads happen at the start of a frame, in the order they were
/// asked for, so asking is safe from anywhere. An unknown name is a logged error.
class Scenes {
public:
    static bool Exists(const std::string& name);
    static std::vector<std::string> Names();
    static const std::string& ActiveName();

    /// Loads in the next frame.
    static SceneLoad Load(const std::string& name, LoadMode mode = LoadMode::Single);
    /// Spreads the reading and the building over several frames, while the present scenes run on.
    static SceneLoad LoadAsync(const std::string& name, LoadMode mode = LoadMode::Single);
    /// Loads the run's first scene at once. `startUp` runs when it is the active scene but still empty.
    static void Start(const std::string& name, const std::function<void()>& startUp = {});

    /// Raised with the scene's name once its objects have woken, before they start.
    static Event<const std::string&, LoadMode>& Loaded();

private:
    static SceneLoad Request(const std::string& name, LoadMode mode, int preparationFrames);
};

}  // namespace engine
