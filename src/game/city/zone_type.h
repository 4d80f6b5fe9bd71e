#pragma once

#include "engine/core/named_enum.h"

namespace game {

/// What a zone leads to. The number 12 is reserved.
NAMED_ENUM(ZoneType, Other, Othello, EnemyEditor, BossDog, Bread, TimeTravel, AnimalPuzzle, BossDeer,
           DLC_Skin_Tiger, DLC_Skin_Bear, DLC_Skin_You, DLC_Skin_Giraffe, ShowingFlight = 13, ShowingBoots,
           ShowingLA, ShowingFish);

}  // namespace game
