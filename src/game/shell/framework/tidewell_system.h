#pragma once

namespace game {

/// The publisher framework's entry, with the pause that it raises around adverts. That pause knows nothing
/// of the game's own: whichever sets the time scale last wins.
class TidewellSystem {
public:
    /// Starts the trackers.
    static void InitAllSystem();
    static void SetGamePauseActive(bool pause);
    static bool IsGamePause();

private:
    bool isGamePause = false;
    float timeScale = 1;  // from before the pause
};

}  // namespace game
