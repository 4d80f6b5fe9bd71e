#pragma once

#include "game/game.h"

namespace game {

/// Lets an enemy without a puppet be blown off all in one piece, like a toy: its kinematic body is set free,
/// and hops back onto its feet once it lies still on ground that it can walk on.
class Topple : public Behaviour {
public:
    static void Describe(Fields<Topple>& f);

    void Fall();
    bool IsDown() const { return recovery.IsRunning(); }

private:
    Routine Recover();
    Routine HopTo(Vec3 ground);

    float downTime = 1.6f;  // seconds, at the least
    float hopTime = 0.35f;
    RoutineHandle recovery;
};

}  // namespace game
