/*
 * Turns the creature's state into the situation that the control hints go by. Human and Ride are
 * each split in two by asking the script in charge, and states without a case give None.
 */
#include "game/creature/situation.h"

#include "game/city/vehicles/d_rider.h"
#include "game/city/vehicles/d_vehicle_checker.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/human/d_human.h"

namespace game {

Situation CurrentSituation() {
    const Ref<BrambokManager> creature = BrambokManager::Instance();
    // Comes first, as the cases below reach through the creature to its scripts.
    if (!creature) return Situation::None;
    switch (BrambokManager::CurrentSTATEValue()) {
        case DSTATE::Normal: return Situation::Normal;
        case DSTATE::Ragdoll: return Situation::Ragdoll;
        case DSTATE::Human:
            return creature->DHumanScript->IsClimbing() ? Situation::Climbing : Situation::Upright;
        case DSTATE::Ride:
            return creature->DRiderScript->DVehicleCheckerScript->IsRiding() ? Situation::Driving
                                                                             : Situation::Riding;
        default: return Situation::None;
    }
}

}  // namespace game
