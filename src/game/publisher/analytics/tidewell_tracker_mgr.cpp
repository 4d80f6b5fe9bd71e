/*
 * Builds the set of trackers on first use, whether by `Init` or by a report, and starts it once.
 */
#include "game/publisher/analytics/tidewell_tracker_mgr.h"

#include "game/publisher/analytics/tidewell_tracker_td.h"
#include "game/publisher/analytics/tidewell_tracker_tenjin.h"

namespace game {

void TidewellTrackerMgr::Init() {
    if (std::exchange(isInit, true)) return;
    Owner().SetName("TidewellTrackerMgr");
    GetPlugin().Init();
}

AddonBroadcast& TidewellTrackerMgr::GetPlugin() {
    if (m_AddonBroadcast) return *m_AddonBroadcast;
    AddonBroadcast& broadcast = m_AddonBroadcast.emplace();
    // Registered first, so the channel is the one this addon gives.
    broadcast.RegisterAddon<TidewellTrackerTD>();
    broadcast.RegisterAddon<TidewellTrackerTenjin>();
    return broadcast;
}

}  // namespace game
