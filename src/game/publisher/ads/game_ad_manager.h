#pragma once

#include "game/publisher/ads/tidewell_ad_template.h"
#include "game/shell/singletons/created_singletons.h"

namespace game {

/// The one place where the game asks for ads. Off Android none is shown, and rewards are granted at once.
class GameAdManager : public AutoSingleton<GameAdManager> {
public:
    static constexpr const char* EVENT_KEY_ScenesID = "ScenesID";
    static constexpr const char* EVENT_ID_RewardedVideoEntryAdScenario = "RewardedVideoEntryAdScenario";
    static constexpr const char* EVENT_ID_InterstitialEntryAdScenario = "InterstitialEntryAdScenario";

    static int InstCounter() { return mDefaultInstCounter; }

    void Init();
    void RequestAds();

    void ShowBanner();
    void RemoveBanner();
    /// Hides it for `seconds` of game time and one more.
    void HideBannerForSeconds(int seconds);

    /// Refused before `Init`.
    void ShowInterstitial();
    /// True once an interval, whose length is the preference "inst_interval".
    bool CheckInterstitialTime();

    /// One of the two is called, now or when the video ends. They may outlive whoever asked.
    void ShowVideo(AdAction success, AdAction fail);
    bool IsVideoAdAvaliable() const;
    void ReportCustomEvent(const std::string& eventId, const std::optional<AdEventValues>& valueMap);

    /// The title shows its hint at most once a run.
    bool canShowHint = true;

private:
    static constexpr int mDefaultInstCounter = 5;

    static Routine HideBannerFor(int seconds);

    bool isInit = false;
    float mTimeLock = 0;  // real seconds
};

}  // namespace game
