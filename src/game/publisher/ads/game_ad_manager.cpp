/*
 * Stands between the game and its ad plugins for banners, interstitials and reward videos, and
 * reports watched ads to the trackers. Init has to run first: until it has set isInit, RequestAds
 * and ShowInterstitial only log. The banner and video calls have no such check and go straight to
 * the plugins.
 */
#include "game/publisher/ads/game_ad_manager.h"

#include "game/publisher/ads/tidewell_ad_mgr.h"
#include "game/publisher/analytics/tidewell_tracker_mgr.h"
#include "game/shell/framework/tw_core_utils.h"
#include "game/shell/framework/x_player_prefs.h"

namespace game {
namespace {

constexpr Vec2Int kBannerSize{320, 50};
constexpr int kDefaultInterstitialInterval = 60;  // seconds

TidewellAdMgr& Plugins() {
    return *TidewellAdMgr::Instance();
}

AddonBroadcast& Trackers() {
    return TidewellTrackerMgr::Instance()->GetPlugin();
}

}  // namespace

void GameAdManager::Init() {
    Log("GameAdManager init");
    // Set before RequestAds, which would otherwise turn back.
    isInit = true;
    Plugins().Init();
    RequestAds();
}

void GameAdManager::RequestAds() {
    if (!isInit) return LogError("GameAdManager is not init, return");
    Log("GameAdManager RequestAds");
    Plugins().GetBannerPlugin().SetBannerLayout(TidewellAdBannerGravity::BOTTOM, kBannerSize.x,
                                                kBannerSize.y);
    Plugins().GetInstPlugin().RequestInterstitial();
    Plugins().GetRewardPlugin().RequestReward();
}

void GameAdManager::ShowBanner() {
    Log("[GameAdManager]Show Banner ad");
    Plugins().GetBannerPlugin().ShowBanner();
}

void GameAdManager::RemoveBanner() {
    Log("[GameAdManager]Remove Banner ad");
    Plugins().GetBannerPlugin().HideBanner();
}

void GameAdManager::HideBannerForSeconds(int seconds) {
    Log("Hide Banner ad");
    StartRoutine(HideBannerFor(seconds));
}

Routine GameAdManager::HideBannerFor(int seconds) {
    co_await NextFrame();
    Plugins().GetBannerPlugin().HideBanner();
    co_await WaitSeconds(static_cast<float>(seconds));
    // One second on top of the caller's time: 5 keeps the banner hidden for about 6.
    co_await WaitSeconds(1);
    Plugins().GetBannerPlugin().ShowBanner();
}

void GameAdManager::ShowInterstitial() {
    if (!isInit) return Log("GameAdManager is not init, return");
    Log("Show Interstitial ad");
    const auto record = [] { Trackers().OnRecordAdEvent(ADAnalyticsType::INST, true); };
    Plugins().GetInstPlugin().ShowInterstitial(record, [] {});
}

bool GameAdManager::CheckInterstitialTime() {
    const int interval = XPlayerPrefs::GetInt("inst_interval", kDefaultInterstitialInterval);
    // The interval must be exceeded, so with the default exactly 60 seconds is still too early. A
    // true answer restarts the wait, so ask only when an ad is about to be shown.
    if (Time::RealNow() - mTimeLock <= static_cast<float>(interval)) return false;
    mTimeLock = Time::RealNow();
    return true;
}

void GameAdManager::ShowVideo(AdAction success, AdAction fail) {
    Log("Show video ad");
    // Without a valid position ID the caller gets its success at once, with no ad and no event.
    if (!TWCoreUtils::isValidPositionID()) {
        if (success) success();
        return;
    }
    // Both callbacks are moved into the lambdas because they may run after this method has
    // returned.
    const auto watched = [success = std::move(success)] {
        if (success) success();
        Trackers().OnRecordEvent("Show_Video");
    };
    const auto failed = [fail = std::move(fail)] {
        // Asks for the next video before telling the caller, so that a later try can find one.
        Plugins().GetRewardPlugin().RequestReward();
        if (fail) fail();
    };
    if (IsVideoAdAvaliable()) return Plugins().GetRewardPlugin().ShowRewardAd(watched, failed);
    TWCoreUtils::ShowAlertDialog("网络错误", "暂时无法显示广告，请稍后重试");
    // No ad was started, so the failure path is run by hand, with its new request.
    failed();
}

bool GameAdManager::IsVideoAdAvaliable() const {
    return Plugins().GetRewardPlugin().IsVideoAdAvaliable();
}

void GameAdManager::ReportCustomEvent(const std::string& eventId,
                                      const std::optional<AdEventValues>& valueMap) {
    Plugins().GetRewardPlugin().ReportCustomEvent(eventId, valueMap);
}

}  // namespace game
