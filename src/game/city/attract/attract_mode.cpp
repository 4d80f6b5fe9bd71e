/*
 * Starts the trailer after a spell without input, and leaves it again on the Menu button.
 * PVTimeChecker compares real time with the moment of the last input at each update and loads the
 * trailer's scene when the wait is used up. PVScript stops the video, stores the zone type and
 * loads the scene that TitleManager names.
 */
#include "engine/content/describe.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "game/city/zone_type.h"
#include "game/shell/input/input_utility.h"
#include "game/shell/save/save_data_manager.h"
#include "game/shell/save/save_keys.h"
#include "game/shell/scenes/scene_changer.h"
#include "game/shell/scheduling/update_from_ex.h"
#include "game/shell/title/title_manager.h"
#include "kits/timeline/video_player.h"

namespace game {

/// Puts on the trailer once the controls have been left alone for a while, paused or not.
class PVTimeChecker : public UpdateFromEx {
public:
    static void Describe(Fields<PVTimeChecker>& f) {
        f.Field("loadPVTime", &PVTimeChecker::loadPVTime);
        f.Field("pvRemainingTimeText", &PVTimeChecker::pvRemainingTimeText);
        f.Watch("sceneStartedTime", &PVTimeChecker::sceneStartedTime);
    }

    /// True when it has just asked for the trailer.
    bool Check_PVTime() {
        // Updates go on after the load was asked for; without this latch each of them would ask
        // again.
        if (isSceneChanging) return false;
        if (IsTouched()) lastInputTime = Time::RealNow();
        // With a wait of 60, a last input at 100 and the time now 145, 15 seconds remain. Any
        // input puts it back to the full wait.
        const float remaining = loadPVTime - (Time::RealNow() - lastInputTime);
        if (remaining > 0) {
            if (pvRemainingTimeText) pvRemainingTimeText->SetText(fmt::format("{}", remaining));
            return false;
        }
        isSceneChanging = true;
        Log("指定秒数経過の為PV再生");
        SceneChanger::Load("PV Scene");
        return true;
    }

private:
    // The wait counts from the start of the scene, not from the zero of the real clock.
    void Start() override { lastInputTime = sceneStartedTime = Time::RealNow(); }
    void UpdateMe() override { Check_PVTime(); }

    // The left stick does not count.
    static bool IsTouched() {
        // Compares the squared length, so a push of 0.00001 is enough. A stick that rests slightly
        // off centre keeps holding the trailer back.
        const auto isPushed = [](Vec2 stick) { return glm::dot(stick, stick) >= 1e-10f; };
        const InputDevice& device = InputUtility::ActiveDevice();
        return isPushed(InputUtility::RightStick()) || isPushed(device.RightStick()) || Input::AnyKey() ||
               device.AnyButtonIsPressed();
    }

    // Real seconds.
    float lastInputTime = 0;
    float loadPVTime = 60;
    float sceneStartedTime = 0;
    Ref<UIText> pvRemainingTimeText;
    bool isSceneChanging = false;
};

/// Leaves the trailer for where the title's start would have led.
class PVScript : public Behaviour {
public:
    static void Describe(Fields<PVScript>& f) { f.Required("videoPlayer", &PVScript::videoPlayer); }

private:
    void Update() override {
        if (!InputUtility::GetButtonDown("Menu")) return;
        videoPlayer->Stop();
        // Stored before the scene change is asked for, so that code reading this key afterwards
        // meets Other.
        SaveDataManager::Instance()->Save(SaveKeyUtility::CurrentZoneType, ZoneType::Other);
        SceneChanger::Load(TitleManager::SceneAfterTitle());
    }

    Ref<VideoPlayer> videoPlayer;
};

REGISTER_TYPE(PVTimeChecker);
REGISTER_TYPE(PVScript);

}  // namespace game
