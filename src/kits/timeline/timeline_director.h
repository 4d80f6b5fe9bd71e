#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {

class Reader;
struct TimelineTracks;

/// Plays a timeline (docs/timeline.md). What its tracks show depends on the time alone, so it may be set
/// to any moment. Disabling it stops it.
class TimelineDirector final : public Component {
public:
    static void Describe(Fields<TimelineDirector>& f);
    TimelineDirector();
    ~TimelineDirector() override;

    /// From the current time. It does nothing on an inactive object.
    void Play();
    /// Hands back the cameras and the actors, rewinds, and raises `stopped`. Objects stay as they are.
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const { return state == State::Playing; }
    bool IsPaused() const { return state == State::Paused; }

    /// In seconds.
    float Time() const { return time; }
    void SetTime(float seconds);
    float Duration() const { return duration; }

    /// At the end, or on `Stop`.
    Event<Ref<TimelineDirector>> stopped;

private:
    friend class TimelineRunner;
    enum class State { Stopped, Playing, Paused };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void CheckTracks(Reader& reader);
    void Advance();
    /// Sends what is due up to now. After a jump that is only the signals marked `always`.
    void SendSignals(bool jumped);

    float duration = 1;
    bool realTime = true;  // it runs on while the game is paused
    bool hold = false;     // it pauses on its last frame rather than stopping
    bool playOnAwake = false;
    std::unique_ptr<TimelineTracks> tracks;

    State state = State::Stopped;
    float time = 0;
    size_t nextSignal = 0;
};

}  // namespace engine
