#pragma once

#include "game/shell/singletons/created_singletons.h"

namespace game {

/// The store's rating prompt. On Android it only logs, and elsewhere it does nothing.
class TidewellAppRate : public AutoSingleton<TidewellAppRate> {
public:
    // What an iOS rating dialog would be set up with. None is wired.
    static constexpr const char* APPID = "0000000000";
    static constexpr int DaysUntilPrompt = 0;
    static constexpr int UsesUntilPrompt = 4;
    static constexpr int SignificantEventsUntilPrompt = 1;
    static constexpr int TimeBeforeReminding = 1;
    static constexpr bool DebugMode = false;

    static void Init();
    static void ShowRateApp();
    static void AppGoesToBackground(bool isInBackground);

private:
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void Report(const char* notification) const;

    bool isPause = false;
    bool isFocus = false;
};

}  // namespace game
