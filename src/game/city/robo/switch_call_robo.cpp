/*
 * Polls a set of switches about once a second and, when one check finds them all pressed, saves
 * that the Robo has been called and plays its timeline. Start reads the same save key to show or
 * hide the Robo's object, while RoboSpawn is also exposed as an action.
 */
#include <algorithm>

#include "engine/content/describe.h"
#include "game/city/cutscenes/city_timeline_manager.h"
#include "game/city/zones/switch.h"
#include "game/shell/save/save_data_manager.h"
#include "game/shell/save/save_keys.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace game {

/// Calls the Robo once all of its switches are down together. It is there from the start on later visits.
class SwitchCallRobo : public UpdateFromEx {
public:
    static void Describe(Fields<SwitchCallRobo>& f) {
        f.Required("robo", &SwitchCallRobo::robo);
        f.Required("Switches", &SwitchCallRobo::Switches);
        f.Watch("FinishedTimeline", &SwitchCallRobo::FinishedTimeline);
        f.Action("RoboSpawn", &SwitchCallRobo::RoboSpawn);
    }

    void RoboSpawn(bool shown) { robo->SetActive(shown); }

private:
    void Start() override { RoboSpawn(SaveDataManager::Instance()->Load(SaveKeyUtility::Robo, false)); }

    void UpdateMe() override {
        constexpr float kCheckInterval = 1;
        if (FinishedTimeline) return;
        // Starting from 0, the first check comes on the first update. A press that falls between
        // two checks goes unseen.
        timeleft -= Time::Delta();
        if (timeleft > 0) return;
        timeleft = kCheckInterval;
        // Switches must not be empty, since all_of is true of an empty list.
        if (std::ranges::all_of(Switches, [](const Ref<Switch>& plate) { return plate->IsPressed(); }))
            RoboTimelineStart();
    }

    void RoboTimelineStart() {
        // Ends the polling, so held switches do not start the timeline again at the next check.
        FinishedTimeline = true;
        SaveDataManager::Instance()->Save(SaveKeyUtility::Robo, true);
        CityTimelineManager::Instance()->PlayTimeline(PlayableType::Robo);
    }

    Ref<Object> robo;
    std::vector<Ref<Switch>> Switches;
    float timeleft = 0;  // seconds until the next check
    bool FinishedTimeline = false;
};

REGISTER_TYPE(SwitchCallRobo);

}  // namespace game
