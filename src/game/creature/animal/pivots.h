#pragma once

#include "game/game.h"

namespace game {

/// Where an animal casts a ray from. The object's name says which: it holds "Hip", "Chest" or "Water".
class Pivots : public Behaviour {
public:
    static void Describe(Fields<Pivots>& f);

    Vec3 GetPivot() const { return Owner().Position(); }
    float Y() const { return GetPivot().y; }

    float multiplier = 1;  // the ray's length, at the body's scale
};

}  // namespace game
