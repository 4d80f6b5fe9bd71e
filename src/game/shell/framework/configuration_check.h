#pragma once

namespace game {

/// Reads the configuration texts that come with the game, and reports each fault as a content error.
void CheckConfigurations();

}  // namespace game
