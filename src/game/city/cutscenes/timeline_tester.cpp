#include "engine/content/describe.h"
#include "engine/input/input.h"
#include "game/game.h"
#include "game/shell/data/data_asset_manager.h"
#include "kits/timeline/timeline_director.h"

namespace game {

/// With the debug switch on, the key T starts and stops the timeline beside it.
class TimelineTester : public Behaviour {
    void Awake() override {
        if (!DataAssetManager::BRAMBOKSetting().IsDebug) SetEnabled(false);
        director = GetComponent<TimelineDirector>();
    }

    void Update() override {
        if (!Input::Key("T").pressed) return;
        const bool isRewound = director->Time() == 0;
        Log("{}", isRewound ? "TL再生" : "TL終了");
        director->SetTime(0);
        isRewound ? director->Play() : director->Stop();
    }

    Ref<TimelineDirector> director;
};

REGISTER_TYPE(TimelineTester);

}  // namespace game
