#pragma once

#include <array>
#include <vector>

#include "bench.h"
#include "city_run.h"
#include "game/combat/destructibles/object_has_health_bar.h"
#include "game/combat/enemies/enemy_controller.h"

namespace bench {

/// The enemies of the riot that the figures are named for.
inline constexpr int kMob = 200;
// A riot is chaotic: where the crowd stands when the shooting starts, and so how many die in the measured
// frames, moves with any change to what enemies do. So each figure pools riots whose gatherings differ by a
// frame.
constexpr std::array kGatherings{700, 701, 702};

/// The City at level A: a mob round the running creature, a hundred bodies, ten guns firing, and the nearest
/// building broken every so often.
class Riot {
public:
    Riot(int enemies, bool future, Shown shown = Shown::Counted);

    /// Frames in which the mob comes together, before the shooting starts.
    void Gather(int frames);
    /// A frame of shooting.
    void Frame();
    /// The frames of shooting after `gathering`, each timed beside `floor`, in order.
    std::vector<double> Measure(Floor& floor, int gathering);
    /// A mark of where each measured frame left the riot, by which its plays are known to be the same.
    const std::vector<size_t>& Trail() const { return trail; }

    CityRun city;

private:
    game::EnemyController& Spawn(game::EnemyType type, float nearest, float farthest);
    void Reinforce();
    static void Shoot();
    void BreakNearestBuilding();

    int enemies;
    std::vector<game::EnemyType> mix;
    std::vector<engine::Ref<game::EnemyController>> alive;
    std::vector<engine::Ref<game::ObjectHasHealthBar>> buildings;
    engine::Ref<engine::Object> place;
    size_t spawned = 0;
    int frame = 0;
    std::vector<size_t> trail;
};

}  // namespace bench
