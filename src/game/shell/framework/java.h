#pragma once

#include "engine/platform/java_bridge.h"
#include "game/game.h"

namespace game {

/// The machine's Java side. One that has none gets the desktop's, which reads assets from the content
/// folder, gives the data folder as the files directory, shows alerts in the game and fails the rest.
JavaBridge& Java();

/// From now on, each frame begins by delivering the messages that Java has sent.
void ListenToJava();

}  // namespace game
