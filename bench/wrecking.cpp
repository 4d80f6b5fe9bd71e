// Buildings coming down, each for the first time, as a player brings them down: from close by, after walking
// up.

#include <algorithm>

#include "app/application.h"
#include "bench.h"
#include "engine/graphics/graphics.h"
#include "engine/physics/queries.h"
#include "game/city/thrill/thrill_manager.h"
#include "game/combat/destructibles/object_has_health_bar.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/neck/head_controller.h"
#include "support/temporary_folder.h"

namespace bench {
namespace {

using namespace game;

constexpr float kStandOff = 30;  // metres from the building's middle
constexpr int kWalkUp = 90;      // frames of standing there before it breaks
constexpr int kAftermath = 70;   // frames after it
constexpr int kFloorSteps = 49;  // before each walk up

/// Stands the creature on whatever is highest at a spot between where it is and `building`.
void StandBy(const Object& building) {
    Object& body = BrambokManager::Instance()->HeadControllerScript->Owner();
    const Vec3 middle = building.Position();
    const Vec3 spot = Flat(middle) + Normalized(Flat(body.Position() - middle)) * kStandOff;
    const auto ground = Physics::Raycast(spot + kUp * 200.0f, kDown, 400);
    body.SetPosition(ground ? ground->point : spot + kUp * middle.y);
}

const Measurement kWrecking("wrecking", [](Report& report) {
    const TemporaryFolder data;
    const LogRedirect quiet([](LogLevel level, const std::string& text) {
        if (level == LogLevel::Error) fmt::print(stderr, "error: {}\n", text);
    });
    app::Application game(app::LaunchOptions{.scene = "City", .dataFolder = data.Path(), .headless = true});
    const auto frame = [&] {
        game.Frame(Time::FixedStep(), false);
        MeasureFrame();
    };
    for (int i = 0; i < 60; ++i) frame();
    // The police are measured elsewhere.
    Destroy(ThrillManager::Instance());

    // Timed beside the floor, as the riots are, so that a machine whose speed drifts during the run slows
    // both alike.
    Floor floor;
    double worstBreak = 0;
    double worstAftermath = 0;
    for (const char* name :
         {"Shop", "ClockTower", "TownHall", "Skyscraper", "Hotel", "Apartments", "BigWheel", "Cinema"}) {
        const auto building = FindObject(name)->GetComponent<ObjectHasHealthBar>();
        StandBy(building->Owner());
        floor.Measure(kFloorSteps);
        for (int i = 0; i < kWalkUp; ++i) frame();
        worstBreak = std::max(worstBreak, Milliseconds([&] {
                                  building->Destroy();
                                  frame();
                              }));
        worstAftermath = std::max(worstAftermath, Samples(Beside(floor, kAftermath, frame)).Median());
    }
    report.Add("wrecking_floor_ms", floor.Median(), {}, "the floor, measured between the wrecking's frames");
    report.Add("break_ratio", worstBreak / floor.Median(), 6, "the worst frame in which a building breaks");
    report.Add("debris_ratio", worstAftermath / floor.Median(), 2,
               "a frame with all the debris that is allowed");
});

}  // namespace
}  // namespace bench
