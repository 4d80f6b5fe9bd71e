#pragma once

#include "game/game.h"

namespace game {

/// Wipes everything but the settings, and returns to the title.
class EraseData : public Behaviour {
public:
    static void Describe(Fields<EraseData>& f);
    static void StaticEraseDataAll();
};

}  // namespace game
