#pragma once

#include <map>
#include <optional>

#include "game/city/cutscenes/playable_type.h"
#include "game/city/disaster_level.h"
#include "game/shell/singletons/scene_singleton.h"

namespace engine {
class TimelineDirector;
}

namespace game {

class BossDeerGate;
class VehicleChanger;
class BossDogGate;

/// Plays the police and story cut-scenes with the game paused and the HUD hidden, and then sets off
/// whatever follows from them. They play one at a time: one that is asked for meanwhile waits its turn.
class CityTimelineManager : public SerializedSceneSingleton<CityTimelineManager> {
public:
    static void Describe(Fields<CityTimelineManager>& f);

    void PlayTimeline(PlayableType type);
    /// Of several levels that are asked for before one begins, only the last plays.
    void PlayTimeline(DisasterLevel level);
    /// Without the pause, the music and the wait for its turn.
    void PlayTimelineOnly(PlayableType type);
    bool IsTimelinePlaying() const { return static_cast<bool>(currentTimeline); }
    /// Jumps to just before the end.
    void SkipTimeline();
    /// What is playing goes on, and nothing starts from now on.
    void Dead() { isDead = true; }

    /// The motorbike whose cut-scene plays, which is boarded when that ends.
    Ref<VehicleChanger> CurrentVehicle;

private:
    using Director = Ref<TimelineDirector>;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    bool IsBusy() const { return isPoliceStarting || IsTimelinePlaying(); }
    void PlayWaiting();
    static void BGMCheck(PlayableType type);
    /// Sees to the level's music, and says whether a cut-scene goes with it.
    static bool PreparePolice(DisasterLevel level);
    Routine PlayPolice();
    static void PauseGame();
    void Begin(Director director, void (CityTimelineManager::*onStopped)(Director));

    // These run inside the director's own update, so they leave the rest to the next frame.
    void TimelinePlayed_Police(Director director);
    void TimelinePlayed_Normal(Director director);
    void PutAway(Director director);

    void TimelinePlayed_Police_2();
    void TimelinePlayed_Normal_2(Director director);
    void ResumeGame();

    std::map<DisasterLevel, Director> PolicePlayables;
    std::map<PlayableType, Director> NormalPlayables;
    Director currentTimeline;
    Ref<BossDogGate> bossDogGate;
    Ref<BossDeerGate> bossDeerGate;
    Ref<Object> LoadBlack;
    Director playedPlayable_Police;
    Director playedPlayable_Normal;
    bool isDead = false;

    bool isPoliceStarting = false;
    std::optional<DisasterLevel> policeLevel;  // of the cut-scene that is starting or playing
    std::optional<DisasterLevel> waitingLevel;
    std::vector<PlayableType> waitingStories;
};

}  // namespace game
