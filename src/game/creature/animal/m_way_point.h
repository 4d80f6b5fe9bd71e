#pragma once

#include "game/game.h"

namespace game {

/// A place on a walker's round.
class MWayPoint : public Behaviour {
public:
    static void Describe(Fields<MWayPoint>& f);

    /// One of those that follow it, at random. Empty at the end of the line.
    Ref<Object> NextTarget() const { return nextTargets.empty() ? nullptr : Random().Pick(nextTargets); }

    float StoppingDistance = 1;

private:
    std::vector<Ref<Object>> nextTargets;
};

}  // namespace game
