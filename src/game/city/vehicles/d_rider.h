#pragma once

#include "game/shell/scheduling/update_from_ex.h"

namespace game {

class DVehicleChecker;

/// On the creature's riding body: hands the player's input to whatever is ridden, and offers to get on or
/// off.
class DRider : public UpdateFromEx {
public:
    static void Describe(Fields<DRider>& f);

    /// Gets on or off, and says whether it did.
    bool GetButtonDown_Mount();
    bool CanDismount() const;
    /// Takes the move stick, in every frame of a ride.
    void Update_Rider(float x, float y) const;
    void EnableDeerCollisionBox(bool enabled) const;

    Ref<DVehicleChecker> DVehicleCheckerScript;

private:
    void UpdateMe() override;

    Ref<Collider> deerCollisionBox;
    // What the prompts show.
    bool offersRide = false;
    bool offersGetOff = false;
};

}  // namespace game
