/*
 * Looks at both switches about once a second, shows their state on the cables, and opens the
 * portal when one look finds both pressed. Opening is saved, so later visits start with everything
 * lit and the switches already down. FinishedTimeline ends the looking in both cases.
 */
#include "engine/content/describe.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/city/cutscenes/city_timeline_manager.h"
#include "game/city/eras/era_manager.h"
#include "game/city/zones/switch.h"
#include "game/shell/save/save_data_manager.h"
#include "game/shell/save/save_keys.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace game {

/// Opens the time portal, for good, once the deer and a dog stand on their switches together.
class SwitchTimeTravel : public UpdateFromExSerialized {
public:
    static void Describe(Fields<SwitchTimeTravel>& f) {
        f.Required("switch_Deer", &SwitchTimeTravel::switch_Deer);
        f.Required("switch_Dog", &SwitchTimeTravel::switch_Dog);
        f.Required("portal", &SwitchTimeTravel::portal);
        f.Field("Cable_Deer", &SwitchTimeTravel::Cable_Deer);
        f.Field("Cable_Dog", &SwitchTimeTravel::Cable_Dog);
        f.Required("on", &SwitchTimeTravel::on);
        f.Required("off", &SwitchTimeTravel::off);
        f.Watch("FinishedTimeline", &SwitchTimeTravel::FinishedTimeline);
    }

private:
    using Cables = std::vector<Ref<MeshRenderer>>;

    void Start() override {
        const bool opened = SaveDataManager::Instance()->Load(SaveKeyUtility::TimeTravelOpened, false);
        // In the future the portal is open whatever the save says; in other eras it takes the
        // saved flag.
        if (!opened && EraManager::CurrentEra() != EraType::Future) return;
        portal->SetActive(true);
        FinishedTimeline = true;
        Light(Cable_Dog, true);
        Light(Cable_Deer, true);
        switch_Dog->AlreadyPressed();
        switch_Deer->AlreadyPressed();
    }

    void UpdateMe() override {
        // timeleft starts at 0, so the first update looks at once. After that, a press that begins
        // and ends between two looks goes unnoticed.
        if (FinishedTimeline || (timeleft -= Time::Delta()) > 0) return;
        timeleft = 1;
        Light(Cable_Dog, switch_Dog->IsPressed());
        Light(Cable_Deer, switch_Deer->IsPressed());
        if (switch_Dog->IsPressed() && switch_Deer->IsPressed()) StartRoutine(Open());
    }

    void Light(const Cables& cables, bool lit) const {
        for (const Ref<MeshRenderer>& cable : cables) cable->SetMaterial(lit ? on : off);
    }

    Routine Open() {
        // Set before the wait, or a later look with both switches still down would start the
        // routine again.
        FinishedTimeline = true;
        SaveDataManager::Instance()->Save(SaveKeyUtility::TimeTravelOpened, true);
        co_await WaitRealSeconds(0.5f);
        // This call does not wait for the cut-scene, so the portal appears right after it is asked
        // for.
        CityTimelineManager::Instance()->PlayTimeline(PlayableType::TimeTravel);
        portal->SetActive(true);
    }

    Ref<Switch> switch_Deer, switch_Dog;
    Ref<Object> portal;
    Cables Cable_Deer, Cable_Dog;
    SharedMaterial on, off;

    float timeleft = 0;  // until the cables next follow the switches
    // True from the moment the opening begins, before the cut-scene has played.
    bool FinishedTimeline = false;
};

REGISTER_TYPE(SwitchTimeTravel);

}  // namespace game
