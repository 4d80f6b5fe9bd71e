#pragma once

#include "game/game.h"
#include "kits/tween/tween.h"

namespace game {

/// Folds a car's wheels under it, for flying.
class VehicleTire : public Behaviour {
public:
    static void Describe(Fields<VehicleTire>& f);

    void ChangeTire_SF(bool isTween);

private:
    std::vector<Ref<Object>> Tires;  // its children, when there are none
    float TargetAngle = -70;
    float duration = 1;  // seconds
    Ease ease = Ease::InQuad;
};

/// Puts the loose parts of a city vehicle back where they began.
class VehiclePostionSetter : public Behaviour {
public:
    static void Describe(Fields<VehiclePostionSetter>& f);

    void PositionInit();

private:
    void Start() override;

    std::vector<Ref<Object>> Targets;
    std::vector<Vec3> InitLocalPositions;
    std::vector<Quat> InitLocalRotations;
};

}  // namespace game
