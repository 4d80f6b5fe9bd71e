#pragma once

#include "engine/core/named_enum.h"

namespace game {

/// Selects an enemy's row in the enemy table.
NAMED_ENUM(EnemyType, Other, Sheep, Car_Panda, Rabbit, Koala_Big, TVMAN, Cow_Big, Elephant, Dunkleosteus,
           CivilMale, CivilFemale, Horse, Zebra, BossDog, SheepMuscle, Eel, Koala_Big_Future, Cow_Big_Future,
           BigSaru, Koala_Big_Future_Mini, Car_Panda_2, Rabbit_2, Deer_Future, You_Sheep, You_Sheep_Muscle,
           You_Bear, You_Walker, You_Koala, You_Saru, You_Deer_Future, You_Dog, Horse_Big, DLC_Penguin,
           DLC_Shark, DLC_Dolphin);

}  // namespace game
