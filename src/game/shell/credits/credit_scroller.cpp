/*
 * Drives the credit roll: a routine prepares the screen and sets isStarted, and from then on
 * UpdateMe moves the scrollbar from 1 down to 0. The full and the short sequence differ in what
 * comes before the roll and share RollAndShowButtons for the rest. The active scene's name decides
 * on the title card, the music, the extra wait and the achievements. Waits, scrolling and the
 * closing fade use real time, so a time scale of 0 does not hold them up. StopCredit ends
 * whichever sequence was started and rewinds the view.
 */
#include "game/shell/credits/credit_scroller.h"

#include "engine/content/describe.h"
#include "engine/content/scenes.h"
#include "game/shell/achievements/steam_achievements.h"
#include "game/shell/audio/bgm_manager.h"
#include "game/shell/framework/tw_core_utils.h"
#include "game/shell/helpers/free_cursor.h"
#include "game/shell/scenes/scene_name.h"
#include "game/shell/ui/selectable_panels.h"
#include "kits/tween/tween.h"

namespace game {
namespace {

constexpr float kFastFactor = 5;
constexpr float kThankYouFadeSeconds = 2;
constexpr float kHospitalPause = 3;  // seconds

bool InScene(const char* name) {
    return Scenes::ActiveName() == name;
}

}  // namespace

REGISTER_TYPE(CreditScroller2);

void CreditScroller2::Describe(Fields<CreditScroller2>& f) {
    f.Required("scrollbar", &CreditScroller2::scrollbar);
    f.Required("ButtonParent", &CreditScroller2::ButtonParent);
    f.Required("title", &CreditScroller2::title);
    f.Required("hospitalImage", &CreditScroller2::hospitalImage);
    f.Required("thankYou", &CreditScroller2::thankYou);
    f.Required("LogoVantor", &CreditScroller2::LogoVantor);
    f.Required("canvasGroup", &CreditScroller2::canvasGroup);
    f.Field("speed", &CreditScroller2::speed);
    f.Field("currentValue", &CreditScroller2::currentValue);
    f.Field("wait", &CreditScroller2::wait);
    f.Field("waitButton", &CreditScroller2::waitButton);
    f.Watch("isStarted", &CreditScroller2::isStarted);
    f.Watch("isFast", &CreditScroller2::isFast);
    f.Watch("isFin", &CreditScroller2::isFin);
    f.Action("StartCredit", &CreditScroller2::StartCredit);
    f.Action("StopCredit", &CreditScroller2::StopCredit);
    f.Action("ChangeSpeed", &CreditScroller2::ChangeSpeed);
    f.Action("PlayBGM", &CreditScroller2::PlayBGM);
}

void CreditScroller2::Start() {
    Rewind();
    if (InScene(SceneName::Hospital)) hospitalImage->SetActive(true);
    // In the credits' own scene the roll starts by itself; elsewhere it waits for a call to one of
    // the start methods.
    if (InScene(SceneName::Credits)) {
        thankYou->alpha = 0;
        StartCredit();
    }
    if (!TWCoreUtils::GetGameConf().ShowContact) LogoVantor->SetActive(false);
}

void CreditScroller2::Rewind() {
    canvasGroup->SetShown(false);
    currentValue = 1;
    scrollbar->SetValue(1);
    ButtonParent->SetActive(false);
}

void CreditScroller2::StartCredit() {
    // Ends an earlier sequence first, so that two routines never drive the same scrollbar.
    StopCredit();
    creditCotoutine = StartRoutine(FullSequence());
}

void CreditScroller2::StartCreditSuspendingHospital() {
    StopCredit();
    creditCotoutine = StartRoutine(ShortSequence());
}

void CreditScroller2::StopCredit() {
    // The handle is not cleared when a sequence runs out, so stopping also works once the buttons
    // are up.
    if (!creditCotoutine) return;
    creditCotoutine->Stop();
    creditCotoutine.reset();
    isStarted = false;
    Rewind();
    BGMManager::DeleteBGM();
}

void CreditScroller2::ChangeSpeed() {
    // At the default speed 0.02 becomes 0.1, and the next call brings it back to 0.02.
    speed = isFast ? speed / kFastFactor : speed * kFastFactor;
    isFast = !isFast;
}

void CreditScroller2::PlayBGM() {
    if (!isFin) BGMManager::PlayBGM_Credits();
}

void CreditScroller2::UpdateMe() {
    if (!isStarted) return;
    // At 0.02 a second the whole list takes 50 seconds, or 10 when fast. The clamp keeps the value
    // at 0 once the end is reached.
    currentValue = Clamp01(currentValue - Time::RealDelta() * speed);
    scrollbar->SetValue(currentValue);
    // The value stays at 0 in later frames, so isFin lets the closing steps run only once.
    if (isFin || !Approximately(currentValue, 0)) return;
    isFin = true;
    BGMManager::ChangeBGMVolume_Zero();
    // The closing word that the stand-alone roll kept hidden comes up as the music goes.
    Tween::Value(*this, thankYou->alpha, 1.f, kThankYouFadeSeconds, [this](float alpha) {
        thankYou->alpha = alpha;
    }).RealTime();
}

Routine CreditScroller2::FullSequence() {
    canvasGroup->SetShown(true);
    currentValue = 1;
    // Holds UpdateMe back until RollAndShowButtons, so the list stays at the top behind the title
    // card's waits.
    isStarted = false;
    title->SetActive(false);
    co_await EndOfFrame();
    if (InScene(SceneName::Credits)) {
        PlayBGM();
    } else {
        title->SetActive(true);
        co_await WaitRealSeconds(wait);
        title->SetActive(false);
        // The hospital scene waits these 3 seconds on top of the title card's time.
        if (InScene(SceneName::Hospital)) co_await WaitRealSeconds(kHospitalPause);
    }
    co_await RollAndShowButtons();
}

Routine CreditScroller2::ShortSequence() {
    canvasGroup->SetShown(true);
    currentValue = 1;
    co_await NextFrame();
    isStarted = false;
    title->SetActive(false);
    co_await EndOfFrame();
    // Starts the music in whatever scene this runs, whereas FullSequence does so only in the
    // credits' own scene.
    PlayBGM();
    co_await RollAndShowButtons();
}

Routine CreditScroller2::RollAndShowButtons() {
    isStarted = true;
    // The roll goes on during this wait, so with the default values the buttons appear long before
    // the list ends. Stopping the sequence before the wait is over also skips the achievements
    // below.
    co_await WaitRealSeconds(waitButton);
    FreeCursor();
    ButtonParent->SetActive(true);
    if (const auto buttons = ButtonParent->GetComponent<SelectableButtonParent>()) buttons->Open();
    if (InScene(SceneName::CityFutureBossDeer2)) SteamAchievements::Unlock(ACHVType::_13th_Deer);
    if (InScene(SceneName::Hospital)) SteamAchievements::Unlock(ACHVType::The_Trudeer_Show);
}

}  // namespace game
