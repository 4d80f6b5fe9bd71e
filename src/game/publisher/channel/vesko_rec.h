#pragma once

#include "game/game.h"

namespace game {

/// The distribution channel's start-up object. The first one of a run starts the publisher's services and
/// counts the start; any later one destroys its object.
class VeskoRec : public Behaviour {
public:
    /// Empty, after a logged error, when there is none.
    static Ref<VeskoRec> Instance();
    static void ShowVeskoAd();
    void ShowBanner();

private:
    void Awake() override;
    Routine TryRateStars();
    void OnGameRefocused();

    int app_start_times = 0;
    bool isShownAd = false;
    int count = 0;  // returns to the foreground
};

}  // namespace game
