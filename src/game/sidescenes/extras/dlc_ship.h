#pragma once

#include "game/shell/scheduling/update_from_ex.h"
#include "kits/tween/tween.h"

namespace engine {
class Animator;
class Collider;
class NavMeshObstacle;
}  // namespace engine

namespace game {

class Switch;

/// The sushi ship. It is never swapped for a driven copy: it rides on the driven chassis, conveyor and all.
class DLCShip : public UpdateFromEx {
public:
    static void Describe(Fields<DLCShip>& f);

    /// Sails in to where it was placed.
    void Setup();
    void RideOn(Object& chassis);
    void RideOff();

    void UpdateMe() override;

private:
    void SetSolid(bool solid) const;

    Ref<Animator> sushiRail, sushi;
    float normalSpeed = 1, fastSpeed = 5;
    Ref<Switch> shipSwitch;
    bool lastPressed = false;
    float move = 0;      // metres
    float duration = 0;  // seconds
    std::vector<Ref<Collider>> colliders;
    Ref<Object> vehicleChangerTransform;
    Ref<NavMeshObstacle> navMeshObstacle;
    TweenHandle intro;
};

}  // namespace game
