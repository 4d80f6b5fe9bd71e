/*
 * Creates the sky from two prefabs at the start and then sets its progress from the city's clock
 * on every update, so the sky keeps no time of its own.
 */
#include "engine/content/describe.h"
#include "game/city/clock/time_manager.h"
#include "game/shell/singletons/scene_singleton.h"
#include "kits/sky/day_cycle.h"

namespace game {

/// Makes the sky follow the city's clock.
class SkyManager : public SceneSingleton<SkyManager> {
public:
    static void Describe(Fields<SkyManager>& f) {
        f.Required("skyboxCycleManagerObj", &SkyManager::skyboxCycleManagerObj);
        f.Required("skyboxDayNightCycle", &SkyManager::skyboxDayNightCycle);
    }

private:
    void Start() override {
        // The prefab must hold a DayCycle, since Update writes to it directly.
        cycle = Instantiate(skyboxCycleManagerObj, Owner()).GetComponent<DayCycle>();
        Instantiate(skyboxDayNightCycle, Owner());
        // Paused so that the cycle does not advance by itself between those writes.
        cycle->paused = true;
    }

    void Update() override { cycle->progress = TimeManager::DayProgress(); }

    Prefab skyboxCycleManagerObj;  // holds a DayCycle
    Prefab skyboxDayNightCycle;    // holds a DaySky
    Ref<DayCycle> cycle;
};

REGISTER_TYPE(SkyManager);

}  // namespace game
