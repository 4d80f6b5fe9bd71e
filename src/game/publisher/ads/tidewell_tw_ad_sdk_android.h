#pragma once

#include "game/publisher/ads/tw_ad_sdk.h"

namespace game {

/// The plug-in for the Java ad library, which loads its ads by itself. It also takes the messages by which
/// the Android side pauses and resumes the game.
class TidewellTWADSDKAndroid final : public TidewellAdTemplate {
public:
    static void Describe(Fields<TidewellTWADSDKAndroid>& f);

    void Init() override;
    void SetBannerLayout(TidewellAdBannerGravity gravity, int width, int height) override;
    void ShowRewardAd(AdAction success, AdAction fail) override {
        Sdk().ShowVideoAd(std::move(success), std::move(fail));
    }
    void ShowInterstitial(AdAction success, AdAction fail) override {
        Sdk().ShowInterstitialAd(std::move(success), std::move(fail));
    }
    void ShowBanner() override { Sdk().ShowBannerAd(); }
    void HideBanner() override { Sdk().HideBannerAd(); }
    void ReportCustomEvent(const std::string& eventId, const std::optional<AdEventValues>& map) override {
        Sdk().ReportCustomEvent(eventId, map);
    }

private:
    static TWADSDK& Sdk() { return *TWADSDK::Instance(); }
    static void SEND_GAME_PAUSE();
    static void SEND_GAME_LIVE();

    bool m_bInitialized = false;
};

}  // namespace game
