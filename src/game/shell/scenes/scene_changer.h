#pragma once

#include "game/game.h"
#include "game/shell/scenes/scene_name.h"

namespace game {

/// The only way the game changes scenes: it tidies the running one and goes through the loading scene.
/// Buttons and events reach it as a component.
class SceneChanger : public Behaviour {
public:
    static void Describe(Fields<SceneChanger>& f);

    /// Ignored while a change is under way.
    static void Load(const std::string& sceneName);
    static void Reload();
};

}  // namespace game
