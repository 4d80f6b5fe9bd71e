#pragma once

#include "engine/core/named_enum.h"

namespace game {

/// The achievements. `Other` is an unused slot, and `I_am_Brambok` is for having all the rest.
NAMED_ENUM(ACHVType, Other, I_am_Brambok, Self_sacrifice, _13th_Deer, The_Trudeer_Show, Like_a_Truck,
           Dunkleosteus, Town_Musicians_of_Bremen, Big_Time_Monkey, Deer_hunting, Counting_Sheep,
           Dead_or_Deer, God_Disguised_as_a_Cow, Kept_You_Waiting, Rhinosaber, The_Divine_Move, Genius,
           _100_BEEF);

}  // namespace game
