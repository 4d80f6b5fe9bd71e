#include "engine/content/describe.h"
#include "game/game.h"

namespace game {

/// Marks an object for the publisher framework; it does nothing in the game.
class LocalPositionPrinter : public Behaviour {};

REGISTER_TYPE(LocalPositionPrinter);

}  // namespace game
