/*
 * Starts the ending as soon as the scene does, with game time at zero and the camera rig handed to
 * the timeline. isTimelinePlaying is true from then until TimelinePlayed undoes both, and
 * skipping, the skip button and the focus handling all depend on it. TimelinePlayed is reached
 * either from the director's stop or directly from AppFocusEvent.
 */
#include "engine/content/describe.h"
#include "engine/platform/screen.h"
#include "game/creature/camera/camera_rig_changer.h"
#include "game/shell/achievements/steam_achievements.h"
#include "game/shell/audio/bgm_manager.h"
#include "game/shell/credits/credit_scroller.h"
#include "game/shell/input/input_utility.h"
#include "game/shell/scenes/time_scale_manager.h"
#include "kits/timeline/timeline_director.h"

namespace game {

/// Plays the last cut-scene of the story, whose own signals start the credits.
class Hospital : public UpdateFromEx {
public:
    static void Describe(Fields<Hospital>& f) {
        f.Required("ending", &Hospital::ending);
        f.Required("LoadBlack", &Hospital::LoadBlack);
        f.Required("creditScroller", &Hospital::creditScroller);
        f.Required("skipButton", &Hospital::skipButton);
        f.Watch("canSkip", &Hospital::canSkip);
        f.Watch("isTimelinePlaying", &Hospital::isTimelinePlaying);
        f.Action("PlayTimeline", &Hospital::PlayTimeline);
        f.Action("SkipTimeline", &Hospital::SkipTimeline);
        f.Action("AppFocusEvent", &Hospital::AppFocusEvent);
    }

    /// It is always `ending` that plays.
    Routine PlayTimeline(Ref<TimelineDirector> director) {
        if (director == ending) {
            LoadBlack->SetActive(true);
            // Black covers the frame that passes before the timeline is set to its start and
            // played.
            co_await EndOfFrame();
            LoadBlack->SetActive(false);
            BGMManager::StopBGM();
        }
        TimeScaleManager::ToZero();
        CameraRigChanger::EnableCameraRigBrainOnTimeline();
        ending->SetTime(0);
        ending->Play();
        ending->stopped.Add(*this, [this](Ref<TimelineDirector> played) { TimelinePlayed(played); });
        isTimelinePlaying = true;
    }

    void SkipTimeline() {
        // The jump goes only forward: once the credits' time is reached, another press changes
        // nothing.
        if (IsBeforeCredits()) ending->SetTime(kCreditsTime);
    }

    void TimelinePlayed(Ref<TimelineDirector> director) {
        // The first call takes the flag down, so a second one cannot restore the time scale and
        // camera again.
        if (!std::exchange(isTimelinePlaying, false)) return;
        TimeScaleManager::ToOne();
        director->stopped.Remove(*this);
        CameraRigChanger::DisableCameraRigBrainOnTimeline();
    }

    /// Whoever comes back to the ending finds the credits rolling.
    void AppFocusEvent(bool hasFocus) {
        // Losing focus does nothing, and neither does gaining it before the ending has begun or
        // after it is over.
        if (!hasFocus || !isTimelinePlaying) return;
        // An ending of 60 seconds would go to 59.9. The clean-up is then done at once instead of
        // waiting for the stop, whose handler it removes.
        ending->SetTime(ending->Duration() - kEndMargin);
        TimelinePlayed(ending);
        creditScroller->StartCreditSuspendingHospital();
    }

private:
    // Seconds.
    static constexpr float kCreditsTime = 38.333333f;
    static constexpr float kEndMargin = 0.1f;

    void Start() override {
        Service<Screen>().cursorVisible = false;
        Service<Screen>().cursorLocked = true;
        StartRoutine(PlayTimeline(ending));
        // Read once, so an achievement unlocked during this visit does not make the ending
        // skippable until the scene is entered again.
        canSkip = SteamAchievements::Instance()->IsUnlocked(ACHVType::The_Trudeer_Show);
    }

    void UpdateMe() override {
        if (canSkip && InputUtility::GetButtonDown("Menu")) SkipTimeline();
        skipButton->SetActive(canSkip && IsBeforeCredits());
    }

    void OnApplicationFocus(bool focused) override { AppFocusEvent(focused); }

    /// A timeline that has stopped reads 0 again.
    bool IsBeforeCredits() const { return isTimelinePlaying && ending->Time() < kCreditsTime; }

    Ref<TimelineDirector> ending;
    Ref<Object> LoadBlack;
    Ref<CreditScroller2> creditScroller;
    Ref<Object> skipButton;  // for those who have no "Menu" button
    bool canSkip = false;
    bool isTimelinePlaying = false;
};

REGISTER_TYPE(Hospital);

}  // namespace game
