#pragma once

#include "game/publisher/analytics/addon_broadcast.h"
#include "game/shell/singletons/created_singletons.h"

namespace game {

/// Holds the run's trackers. Reports go to `GetPlugin()`.
class TidewellTrackerMgr : public AutoSingleton<TidewellTrackerMgr> {
public:
    void Init();
    AddonBroadcast& GetPlugin();
    std::string GetChannelID() { return GetPlugin().GetChannelID(); }

private:
    bool isInit = false;
    std::optional<AddonBroadcast> m_AddonBroadcast;
};

}  // namespace game
