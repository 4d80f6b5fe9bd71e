#pragma once

#include "game/shell/scheduling/update_from_ex.h"

namespace game {

class Animal;
class DVehicleChecker;
class Rider3rdPerson;

/// On the creature's riding body: hands the player's input to whatever is ridden, and offers to get on or
/// off.
class DRider : public UpdateFromEx {
public:
    static void Describe(Fields<DRider>& f);

    /// Gets on or off, and says whether it did.
    bool GetButtonDown_Mount();
    bool CanDismount() const;
    /// Gets off whatever it is on, even half way into a saddle.
    void Dismount();
    void GetButtonDown_Jump() const;
    void GetButtonUp_Jump() const;
    void GetButtonDown_Attack() const;
    void GetButtonUp_Attack() const;
    void GetButtonDown_Human() const;
    void GetButtonUp_Human() const;
    void GetButtonDown_Neck() const;
    void TimeScaleChange(bool isZero) const;
    /// Takes the move stick, in every frame of a ride.
    void Update_Rider(float x, float y) const;
    void EnableDeerCollisionBox(bool enabled) const;

    Ref<DVehicleChecker> DVehicleCheckerScript;
    Ref<Rider3rdPerson> Rider3rdPersonScript;

private:
    void UpdateMe() override;

    // Empty unless one is ridden.
    Ref<Animal> RiddenAnimal() const;
    Ref<Animal> RiddenDragon() const;

    Ref<Collider> deerCollisionBox;
    // What the prompts show.
    bool offersRide = false;
    bool offersGetOff = false;
};

}  // namespace game
