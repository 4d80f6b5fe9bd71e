/*
 * Picks a plug-in for banners, interstitials and rewarded videos from the platform and the ad
 * configuration, then starts all three. The configuration is loaded when first asked for and kept
 * in a service. Kinds that choose the same plug-in type share one component, so its `Init` can be
 * called up to three times and has to bear that.
 */
#include "game/publisher/ads/tidewell_ad_mgr.h"

#include "engine/content/content.h"
#include "engine/content/describe.h"
#include "engine/platform/environment.h"
#include "game/publisher/ads/tidewell_tw_ad_sdk_android.h"

namespace game {
namespace {

constexpr const char* kConfigResource = "TWAdConfigData";

struct HeldAdConfig {
    std::optional<ScriptableTWADConfig> mScriptableTWADConfig;
};

template <class Plugin>
TidewellAdTemplate& PluginOn(Object& holder) {
    // Looks for the component first, which is what makes the kinds share one instance.
    const Ref<Plugin> present = holder.GetComponent<Plugin>();
    return present ? *present : holder.AddComponent<Plugin>();
}

}  // namespace

const ScriptableTWADConfig* TidewellAdMgr::GetConfig() {
    std::optional<ScriptableTWADConfig>& config = Service<HeldAdConfig>().mScriptableTWADConfig;
    // A missing resource is not remembered, so the next call looks for it again.
    if (!config && Service<Content>().Exists(kConfigResource)) {
        config = *LoadAsset<ScriptableTWADConfig>(kConfigResource);
        config->LoadConfigureJson();
    }
    return config ? &*config : nullptr;
}

void TidewellAdMgr::Init() {
    if (std::exchange(isInit, true)) return;
    // The Android side addresses its pause and resume messages to this name.
    Owner().SetName("TidewellAdMgr");
    (bannerAdTemplateTemplate ? *bannerAdTemplateTemplate : GetBannerPlugin()).Init();
    (instAdTemplateTemplate ? *instAdTemplateTemplate : GetInstPlugin()).Init();
    (rewardAdTemplate ? *rewardAdTemplate : GetRewardPlugin()).Init();
    Log("ENABLE_AD_TEST is off; add it to the build options to turn on ad tests");
    Log("ENABLE_AD_LOG is off; add it to the build options to turn on ad logging");
}

TidewellAdTemplate& TidewellAdMgr::GetBannerPlugin() {
    // Each call chooses anew and stores the result, while `Init` keeps a plug-in that is already
    // stored.
    bannerAdTemplateTemplate = Choose(&ScriptableTWADConfig::AndroidBannerPlatform);
    return *bannerAdTemplateTemplate;
}

TidewellAdTemplate& TidewellAdMgr::GetInstPlugin() {
    instAdTemplateTemplate = Choose(&ScriptableTWADConfig::AndroidInstPlatform);
    return *instAdTemplateTemplate;
}

TidewellAdTemplate& TidewellAdMgr::GetRewardPlugin() {
    rewardAdTemplate = Choose(&ScriptableTWADConfig::AndroidVideoPlatform);
    return *rewardAdTemplate;
}

// `role` is a pointer to the field for one kind of ad, so the same choice serves all three.
TidewellAdTemplate& TidewellAdMgr::Choose(E_AndroidAdPlatform ScriptableTWADConfig::*role) {
    if (Service<Environment>().machine.platform == Platform::Editor)
        return PluginOn<TidewellAdPCStub>(Owner());
    const ScriptableTWADConfig* config = GetConfig();
    if (!config) LogWarning("Ad config ScriptableTWADConfig not found");
    // Without a configuration this is false before `role` is read, and the stub is chosen.
    const bool wantsSdk = config && config->*role == E_AndroidAdPlatform::TWADSDK;
    return wantsSdk ? PluginOn<TidewellTWADSDKAndroid>(Owner()) : PluginOn<TidewellAdPCStub>(Owner());
}

}  // namespace game
