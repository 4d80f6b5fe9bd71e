#pragma once

#include "game/game.h"

namespace engine {
class HitScanner;
}

namespace game {

/// Deals a fixed blow to the breakable thing at which the ray beside it points, whenever it is told to fire.
class FireTest : public Behaviour {
public:
    static void Describe(Fields<FireTest>& f);

    void Fire() const;

private:
    void Awake() override;

    Ref<HitScanner> hitscanner;
};

}  // namespace game
