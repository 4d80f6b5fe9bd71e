/*
 * Starts the trackers, and runs a pause that stops game time and tells the audio layer's listeners
 * over the event bus.
 */
#include "game/shell/framework/tidewell_system.h"

#include "game/publisher/analytics/tidewell_tracker_mgr.h"
#include "game/shell/events/game_event_mgr.h"

namespace game {

void TidewellSystem::InitAllSystem() {
    TidewellTrackerMgr::Instance()->Init();
    TidewellTrackerMgr::Instance()->GetPlugin().SetChargeRecordEnabled(true);
}

void TidewellSystem::SetGamePauseActive(bool pause) {
    TidewellSystem& self = Service<TidewellSystem>();
    const bool wasPaused = std::exchange(self.isGamePause, pause);
    if (!pause) {
        // Returns to the scale remembered at the first pause: from 0.5, two pauses and one resume
        // give 0.5 again. Without an earlier pause, it sets 1.
        Time::SetScale(self.timeScale);
        GameEventMgr::Instance().Send(TGlobalEvents::LIVE_GAME, TEventLayer::AUDIO_EVT);
        return;
    }
    GameEventMgr::Instance().Send(TGlobalEvents::PAUSE_GAME, TEventLayer::AUDIO_EVT);
    // A second pause would remember the first one's 0, and the game would never resume.
    if (!wasPaused) self.timeScale = Time::Scale();
    Time::SetScale(0);
}

bool TidewellSystem::IsGamePause() {
    return Service<TidewellSystem>().isGamePause;
}

}  // namespace game
