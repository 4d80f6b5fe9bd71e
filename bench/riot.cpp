#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include <fmt/core.h>

#include "game/city/thrill/thrill_manager.h"
#include "game/combat/enemies/spawning/enemy_manager.h"
#include "game/combat/equipment/d_equip_checker.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/health/d_status.h"
#include "game/creature/neck/head_controller.h"
#include "game/shell/data/data_asset_manager.h"
#include "game/shell/scenes/scene_changer.h"
#include "riot.h"

namespace bench {
namespace {

using namespace game;

constexpr int kBodies = 100;
constexpr DEquipType kGuns[] = {DEquipType::AK47,      DEquipType::Revolver,  DEquipType::MiniGun,
                                DEquipType::Remington, DEquipType::RabbitGun, DEquipType::SMG02,
                                DEquipType::DMR01,     DEquipType::LMG01,     DEquipType::GAT01,
                                DEquipType::GLA01};
// In frames, of one physics step each.
constexpr int kBreakInterval = 40;
constexpr int kMeasured = 800;
constexpr int kReloads = 20;

}  // namespace

Riot::Riot(int enemies, bool future, Shown shown)
    : city(future ? "City Future" : "City", shown),
      enemies(enemies),
      buildings(FindObjectsOfType<ObjectHasHealthBar>()),
      place(Object::Create("Spawn")) {
    ThrillManager::Instance()->SetDisasterLVOnly(DisasterLevel::A);
    const auto& table = DataAssetManager::EnemyData();
    const auto& level = (future ? table.EnemySpawnList_Future : table.EnemySpawnList)[DisasterLevel::A];
    for (const EnemySpawnCount& kind : level.EnemySpawnCountList)
        mix.insert(mix.end(), kind.Count, kind.enemyType);
    for (int i = 0; i < kBodies; ++i) Spawn(EnemyType::Sheep, 4, 25).Die(false);
    for (const DEquipType gun : kGuns) {
        DEquipChecker::Current().Piece(gun).OnEquip();
        DEquipChecker::Current().CurrentEquipTypes.push_back(gun);
    }
    city.RunInCircles();
}

void Riot::Gather(int frames) {
    for (int i = 0; i < frames; ++i) {
        Reinforce();
        city.Frame();
    }
}

std::vector<double> Riot::Measure(Floor& floor, int gathering) {
    Gather(gathering);
    return Beside(floor, kMeasured, [this] { Frame(); });
}

EnemyController& Riot::Spawn(EnemyType type, float nearest, float farthest) {
    const Vec3 way = AngleAxis(Random().Range(0.0f, 360.0f), kUp) * kForward;
    place->SetPosition(Flat(BrambokManager::DPosition()) + way * Random().Range(nearest, farthest));
    EnemyManager::Instance()->EnemySpawn(*place, type, 1);
    return *SpawnParentManager::Instance()->Enemies->Children().back()->GetComponent<EnemyController>();
}

// One a frame, as the game does.
void Riot::Reinforce() {
    FindObjectOfType<DStatus>()->DeerHP = 100;
    std::erase_if(alive, [](const Ref<EnemyController>& enemy) { return !enemy || enemy->HP <= 0; });
    if (std::ssize(alive) < enemies) alive.emplace_back(Spawn(mix[spawned++ % mix.size()], 25, 60));
}

// The recoil would carry a limp creature out of the riot.
void Riot::Shoot() {
    if (BrambokManager::StateEquals(DSTATE::Ragdoll))
        BrambokManager::Instance()->HeadControllerScript->DisactivateRagDoll();
    DEquipChecker::Current().GetButtonDown_Attack();
}

void Riot::BreakNearestBuilding() {
    std::erase_if(buildings, [](const auto& it) { return !it || it->hasBreak || it->Durability < 2; });
    const auto distance = [](const auto& it) {
        return Distance(it->Owner().Position(), BrambokManager::DPosition());
    };
    std::ranges::min(buildings, {}, distance)->Destroy();
}

void Riot::Frame() {
    Reinforce();
    Shoot();
    if (++frame % kBreakInterval == 0) BreakNearestBuilding();
    city.Frame();
    const Vec3 creature = BrambokManager::DPosition();
    trail.push_back(alive.size() ^ spawned << 16 ^ std::hash<float>()(creature.x) ^
                    std::hash<float>()(creature.z) << 1);
}

namespace {

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double ResidentPages() {
    malloc_trim(0);
    double total = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident;
}

struct Riots {
    Samples frames{std::vector<double>{}};
    DrawStats worst;
};

// A riot plays the same way every time, so a frame that one play of it took longer over than another lost the
// time to whatever else the machine was doing: on a shared one, for a second or two now and then, every frame
// takes twice as long. Each frame keeps the shortest of three plays' timings: if the machine is busy a tenth
// of the time, a frame is slowed in all of two plays one time in a hundred, which is what the 99th percentile
// reads, and in all of three one time in a thousand.
constexpr int kPlays = 3;

// The riot after `gathering`, played `kPlays` times: the shortest timing of each frame.
std::vector<double> ShortestOfPlays(int enemies, bool future, Floor& floor, int gathering, DrawStats& worst) {
    std::vector<double> shortest;
    std::vector<size_t> firstTrail;
    for (int play = 0; play < kPlays; ++play) {
        Riot riot(enemies, future);
        const std::vector<double> times = riot.Measure(floor, gathering);
        worst.drawCalls = std::max(worst.drawCalls, riot.city.worst.drawCalls);
        worst.triangles = std::max(worst.triangles, riot.city.worst.triangles);
        if (play == 0) {
            shortest = times;
            firstTrail = riot.Trail();
        } else if (riot.Trail() != firstTrail) {
            fmt::print(
                stderr,
                "error: the riot after {} frames of gathering went another way when played again, so its "
                "first play's timings stand\n",
                gathering);
        } else {
            std::ranges::transform(shortest, times, shortest.begin(),
                                   [](double a, double b) { return std::min(a, b); });
        }
    }
    return shortest;
}

// One riot for each gathering, with the floor measured between all their frames.
Riots MeasureRiots(int enemies, bool future, Floor& floor) {
    Riots riots;
    for (const int gathering : kGatherings)
        riots.frames += Samples(ShortestOfPlays(enemies, future, floor, gathering, riots.worst));
    return riots;
}

const Measurement kRiot("riot", [](Report& report) {
    Floor floor;
    const Riots riots = MeasureRiots(kMob, false, floor);
    report.Add("riot_floor_ms", floor.Median(), {}, "the floor, measured between the riots' frames");
    report.AddRatio("riot_ratio", riots.frames, 50, floor, 3,
                    "a frame at level A: 200 enemies, 100 bodies, ten guns");
    report.AddRatio("riot_p99_ratio", riots.frames, 99, floor, 6, "its 99th percentile");
    report.Add("draw_calls", riots.worst.drawCalls, 300, "the riots' worst view, shadows included");
    report.Add("triangles", riots.worst.triangles, 150000, "the same");
    report.Add("peak_mb", PeakMegabytes(), 400, "resident memory, up to the end of the riots");

    Floor crowded;
    const double growth = MeasureRiots(2 * kMob, false, crowded).frames.Median() / crowded.Median() /
                          (riots.frames.Median() / floor.Median());
    report.Add("riot_growth", growth, 2, "400 enemies over 200");
});

const Measurement kFutureRiot("future", [](Report& report) {
    Floor floor;
    const Riots riots = MeasureRiots(kMob, true, floor);
    report.AddRatio("future_riot_ratio", riots.frames, 50, floor, 3, "the same riot in the future");
    report.AddRatio("future_riot_p99_ratio", riots.frames, 99, floor, 6, "its 99th percentile");
    report.Add("future_draw_calls", riots.worst.drawCalls, 300, "its worst view, shadows included");
    report.Add("future_triangles", riots.worst.triangles, 150000, "the same");
});

const Measurement kReloading("reloads", [](Report& report) {
    CityRun city;
    double second = 0;
    for (int reload = 1; reload <= kReloads; ++reload) {
        const Ref<EnemyManager> manager = EnemyManager::Instance();
        manager->EnemySpawn(DisasterLevel::A);
        for (int i = 0; i < 60; ++i) city.Frame();
        SceneChanger::Reload();
        while (manager || !EnemyManager::Instance()) city.Frame();
        city.Frame();
        if (reload == 2) second = ResidentPages();
    }
    report.Add("reload_growth_pct", (ResidentPages() / second - 1) * 100, 2,
               "memory after 20 reloads over 2");
});

}  // namespace
}  // namespace bench
