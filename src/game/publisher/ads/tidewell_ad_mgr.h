#pragma once

#include "game/publisher/ads/scriptable_tw_ad_config.h"
#include "game/publisher/ads/tidewell_ad_template.h"
#include "game/shell/singletons/created_singletons.h"

namespace game {

/// Chooses the plug-in for each kind of ad. They are components of its object, and one may serve several.
class TidewellAdMgr : public AutoSingleton<TidewellAdMgr> {
public:
    /// Null when the content has none, which is so everywhere but on Android.
    static const ScriptableTWADConfig* GetConfig();
    static bool IsModernModels() { return false; }

    void Init();
    TidewellAdTemplate& GetBannerPlugin();
    TidewellAdTemplate& GetInstPlugin();
    TidewellAdTemplate& GetRewardPlugin();

private:
    TidewellAdTemplate& Choose(E_AndroidAdPlatform ScriptableTWADConfig::*role);

    Ref<TidewellAdTemplate> bannerAdTemplateTemplate;
    Ref<TidewellAdTemplate> instAdTemplateTemplate;
    Ref<TidewellAdTemplate> rewardAdTemplate;
    bool isInit = false;
};

}  // namespace game
