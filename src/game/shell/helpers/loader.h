#pragma once

#include <string>

#include "game/game.h"

namespace game::Loader {

/// A new instance of "Prefabs/" + `path`, where `path` is "folder/name", called by that name. Empty when
/// there is no such resource.
Ref<Object> LoadTemplate(const std::string& path);

}  // namespace game::Loader
