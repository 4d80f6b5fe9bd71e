/*
 * Declares the component that stands between the game and the Java ad library. Requests for
 * interstitials and videos go through `Show`, the rest straight to `Call`. Interstitials and
 * videos share one pair of actions, so one request at a time can be waiting. Banner messages take
 * another path, to a listener that may be absent.
 */
#pragma once

#include "engine/platform/java_bridge.h"
#include "game/publisher/ads/tidewell_ad_template.h"

namespace game {

// The numbers equal those of `TidewellAdBannerGravity`, and go to Java as plain integers.
enum class TWADBannerGravity { TOP = 48, BOTTOM = 87 };

// Each callback brings one text, which `TWADSDK` ignores in all five.
class ITWADSDKCallback {
public:
    virtual ~ITWADSDKCallback() = default;
    virtual void onShowSuccessCallback(const std::string&) = 0;
    virtual void onShowFailedCallback(const std::string&) = 0;
    virtual void onADCompleteCallback(const std::string&) = 0;
    virtual void onADClickCallback(const std::string&) = 0;
    virtual void onADCloseCallback(const std::string&) = 0;
};

class ITWADSDKBannerCallback {
public:
    virtual ~ITWADSDKBannerCallback() = default;
    virtual void onBannerLoaded(const std::string&) = 0;
    virtual void onBannerShow(const std::string&) = 0;
    virtual void onBannerClose(const std::string&) = 0;
    virtual void onBannerError(const std::string&) = 0;
};

/// The game's end of the publisher's Java ad library. Calls may throw `JavaFailure`; results come back as
/// messages. An ad has been watched when it is closed, and the first result settles the latest request.
class TWADSDK : public Behaviour, public ITWADSDKCallback {
public:
    // Both names are agreed with the Android side.
    static constexpr const char* MGR_CLASS_NAME = "com.ostrel.twadsdk.TWAdBridge";
    static constexpr const char* kReceiverName = "TWADSDK";

    static void Describe(Fields<TWADSDK>& f);
    static Ref<TWADSDK> Instance();
    // Asking creates the component if there is none. The flag is set by `Awake`, not by
    // `Initialize`, so true does not mean that the Java library was started.
    static bool Initialized() { return Instance()->m_bInitialized; }

    void Initialize() { Call("initialize"); }
    void EnableDebugOutput() { Call("enableDebugOutput"); }
    void ShowTestPanel() { Call("showTestPanel"); }
    void ReportCustomEvent(const std::string& eventId, const std::optional<AdEventValues>& map);

    void ShowInterstitialAd(AdAction success, AdAction fail) {
        Show("showInterstitialAd", std::move(success), std::move(fail));
    }
    // Uses the same pair of actions as the other two requests, and so replaces theirs.
    void ShowInterstitialAdWithTimeInterval(AdAction success, AdAction fail) {
        Show("showInterstitialAdWithTimeInterval", std::move(success), std::move(fail));
    }
    void ShowVideoAd(AdAction success, AdAction fail) {
        Show("showVideoAd", std::move(success), std::move(fail));
    }

    // Replaces the earlier listener; a null one ends the banner messages.
    void SetBannerListener(std::shared_ptr<ITWADSDKBannerCallback> listener) {
        bannerListener = std::move(listener);
    }
    // Expects a value of `TWADBannerGravity`.
    void SetBannerLayoutGravity(int gravity) { Call("setBannerLayoutGravity", {gravity}); }
    void ShowBannerAd() { Call("showBannerAd"); }
    void HideBannerAd() { Call("hideBannerAd"); }

private:
    void Awake() override;
    void OnEnable() override;

    // Static, because the Java object is fetched for each call and not held here.
    static void Call(const char* method, const JavaArguments& arguments = {});
    void Show(const char* method, AdAction success, AdAction fail);
    /// Gives one action of the pair, and uses up both.
    AdAction Settle(AdAction& chosen);

    // That an ad has appeared is not yet a result, so the pair goes on waiting for a close or a
    // failure.
    void onShowSuccessCallback(const std::string&) override {}
    void onShowFailedCallback(const std::string&) override;
    // Only logged: the success action waits for the close.
    void onADCompleteCallback(const std::string&) override { Log("onADCompleteCallback"); }
    void onADClickCallback(const std::string&) override { Log("onADClickCallback"); }
    void onADCloseCallback(const std::string&) override;
    void onBannerLoadedCallback(const std::string&) {}
    // Makes one message handler for each listener method named in `Describe`. The message is
    // dropped when there is no listener.
    template <void (ITWADSDKBannerCallback::*tell)(const std::string&)>
    void TellBannerListener(const std::string& argument) {
        if (bannerListener) (bannerListener.get()->*tell)(argument);
    }

    bool m_bInitialized = false;
    // Both are empty when no request is waiting, and either may be empty when the caller gave
    // none.
    AdAction successAction;
    AdAction failAction;
    std::shared_ptr<ITWADSDKBannerCallback> bannerListener;
};

}  // namespace game
