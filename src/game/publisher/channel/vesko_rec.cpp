/*
 * Starts the publisher's services once per run, then counts the start in the stored preferences
 * after a short delay, which may lead to a rating request. A focus callback, bound during
 * start-up, separately counts returns to the foreground.
 */
#include "game/publisher/channel/vesko_rec.h"

#include "engine/content/describe.h"
#include "engine/platform/environment.h"
#include "game/publisher/ads/game_ad_manager.h"
#include "game/publisher/channel/tidewell_app_rate.h"
#include "game/shell/framework/tidewell_system.h"
#include "game/shell/framework/tw_app_state.h"
#include "game/shell/framework/tw_core_utils.h"
#include "game/shell/framework/x_player_prefs.h"

namespace game {
namespace {

constexpr const char* kStartsKey = "APPSTART_TIMES";
constexpr int kMostStarts = 100;
constexpr int kFirstPrompt = 6;
constexpr int kLastPrompt = 7;
constexpr float kCountDelay = 2;  // seconds

}  // namespace

REGISTER_TYPE(VeskoRec);

Ref<VeskoRec> VeskoRec::Instance() {
    Ref<VeskoRec>& _rec = StoredInstance<VeskoRec>::Get();
    if (!_rec) _rec = FindObjectOfType<VeskoRec>();
    if (!_rec) LogError("{}is nothing", TypeName<VeskoRec>());
    return _rec;
}

void VeskoRec::ShowVeskoAd() {
    // This channel has no advert of its own to show, whichever way the switch stands.
    std::ignore = TWCoreUtils::GetGameConf().ShowVeskoAd;
}

void VeskoRec::ShowBanner() {
    GameAdManager::Instance()->ShowBanner();
}

void VeskoRec::Awake() {
    // This test comes before any service starts, so a duplicate leaves no second set of callbacks
    // or a second count behind.
    if (Instance().Get() != this) return Destroy(Owner());
    KeepAcrossScenes(Owner());
    TidewellSystem::InitAllSystem();
    XPlayerPrefs::Init();
    TidewellAppRate::Init();
    TWAppState::Instance()->Initialize();
    const auto refocused = [self = Ref<VeskoRec>(this)] {
        // The callback is held by another object, so it checks that this one is still there.
        if (self) self->OnGameRefocused();
    };
    TWAppState::Instance()->BindEvent_OnGameIsFocused(refocused, "VeskoRec->OnGameRefocused");
    GameAdManager::Instance()->Init();
    StartRoutine(TryRateStars());
}

Routine VeskoRec::TryRateStars() {
    // A start without a network ends here, neither counted nor prompting.
    if (!Service<Environment>().machine.networkReachable) co_return;
    co_await WaitSeconds(kCountDelay);
    // Capped before adding: a stored 5 becomes 6 and prompts, while a stored 100 becomes 99 + 1
    // and stays at 100.
    app_start_times = std::min(XPlayerPrefs::GetInt(kStartsKey), kMostStarts - 1) + 1;
    if (app_start_times >= kFirstPrompt && app_start_times <= kLastPrompt) TidewellAppRate::ShowRateApp();
    XPlayerPrefs::SetInt(kStartsKey, app_start_times);
    XPlayerPrefs::Save();
    Log("app start times{}", app_start_times);
}

void VeskoRec::OnGameRefocused() {
    // The increment comes first, so it happens whatever the other tests say. The first return is
    // ignored, and the flag lets only one later return through.
    if (++count < 2 || isShownAd || Service<Environment>().machine.platform == Platform::Editor) return;
    Log("OnGameRefocused");
    isShownAd = true;
}

}  // namespace game
