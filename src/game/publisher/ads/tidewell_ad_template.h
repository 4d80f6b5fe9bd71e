/*
 * Sets out what an ad plug-in must do and gives it a base class with empty defaults, so that a
 * plug-in writes only what its service supports. `Init` and the two calls that show an ad with a
 * result have no default. Results come back through a pair of actions, and the stub at the end
 * runs the success action before its call returns.
 */
#pragma once

#include <map>

#include "game/game.h"

namespace game {

/// What to do about an ad's result. May be empty.
using AdAction = std::function<void()>;
using AdEventValues = std::map<std::string, std::string>;

/// Android's own numbers for these places.
enum class TidewellAdBannerGravity { TOP = 48, BOTTOM = 87 };

class ITidewellAdBannerListener {
public:
    virtual ~ITidewellAdBannerListener() = default;
    virtual void OnBannerLoaded(const std::string&) = 0;
    virtual void OnBannerFailed(const std::string&) = 0;
    virtual void OnBannerClosed(const std::string&) = 0;
    virtual void OnBannerClicked(const std::string&) = 0;
};

class ITidewellAdTemplate {
public:
    virtual ~ITidewellAdTemplate() = default;
    virtual void Init() = 0;
    virtual void SetBannerListener(std::shared_ptr<ITidewellAdBannerListener> listener) = 0;
    virtual void SetBannerLayout(TidewellAdBannerGravity gravity, int width, int height) = 0;
    virtual void RequestBanner() = 0;
    virtual void RequestInterstitial() = 0;
    virtual void RequestReward() = 0;
    virtual bool IsVideoAdAvaliable() const = 0;
    virtual void ShowRewardAd(AdAction success, AdAction fail) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

/// An ad plug-in. The defaults are those of one that has nothing to load and no banner.
class TidewellAdTemplate : public Behaviour, public ITidewellAdTemplate {
public:
    // A plug-in that does not override this lets the listener go, and the listener hears nothing
    // from it.
    void SetBannerListener(std::shared_ptr<ITidewellAdBannerListener>) override {}
    void SetBannerLayout(TidewellAdBannerGravity, int, int) override {}
    void RequestBanner() override {}
    void RequestInterstitial() override {}
    void RequestReward() override {}
    // With nothing to load there is nothing to wait for. A plug-in whose videos can run out has to
    // override this.
    bool IsVideoAdAvaliable() const override { return true; }
    void ShowBanner() override {}
    void HideBanner() override {}
    // Declared here and not in the interface, so showing an interstitial takes a reference to this
    // class.
    virtual void ShowInterstitial(AdAction success, AdAction fail) = 0;
    virtual void ReportCustomEvent(const std::string& /*eventId*/, const std::optional<AdEventValues>&) {}

    // The two flags are only stored. The default `ShowBanner` does not look at them, so a caller
    // that cares has to ask.
    void SetBannerAvaliable(bool value) { couldShowBanner = value; }
    void SetInterstitialAvaliable(bool value) { couldShowInterstitial = value; }
    bool CouldShowBanner() const { return couldShowBanner; }
    bool CouldShowInterstitial() const { return couldShowInterstitial; }

private:
    bool couldShowBanner = true;
    bool couldShowInterstitial = true;
};

/// Shows nothing, and succeeds at once.
class TidewellAdPCStub final : public TidewellAdTemplate {
public:
    void Init() override { LogWarning("[TidewellAdPCStub::Init] Init TidewellAdPCStub"); }
    void ShowRewardAd(AdAction success, AdAction) override {
        // Calling an empty `std::function` throws, hence the test.
        if (success) success();
    }
    void ShowInterstitial(AdAction success, AdAction fail) override { ShowRewardAd(success, fail); }
};

}  // namespace game
