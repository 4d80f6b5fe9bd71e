/*
 * Runs timelines. A runner hooked into the frame's `Timelines` phase advances each director that
 * is playing; the director moves its clock, has its tracks show that moment, and then sends the
 * signals that have come due. `Play` takes over the actors before anything is shown, and leaving
 * the playing or paused state for `Stopped` releases them. Signals are followed by a cursor into a
 * list that must be sorted by time, which `CheckTracks` sees to after loading.
 */
#include "kits/timeline/timeline_director.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/core/frame.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "kits/timeline/tracks.h"

namespace engine {

class TimelineRunner {
public:
    TimelineRunner() {
        AddFrameHook(Phase::Timelines, [this] { Update(); });
    }

    // Filled by `Awake`. A disabled director stays listed, and one that is gone is dropped at the
    // next update.
    std::vector<Ref<TimelineDirector>> directors;

private:
    void Update() {
        std::erase(directors, nullptr);
        // Goes over a copy, since a signal or a `stopped` listener may bring a new director to
        // life, and its `Awake` would grow the list during the loop.
        for (const Ref<TimelineDirector>& director : std::vector(directors)) {
            if (director->IsPlaying()) director->Guard([&] { director->Advance(); });
        }
    }
};

REGISTER_TYPE(TimelineDirector);

void TimelineDirector::Describe(Fields<TimelineDirector>& f) {
    // The header only declares `TimelineTracks`, so its lists are read and written through the
    // `tracks` pointer rather than as members of the director.
    const auto tracksField = [&f]<class List>(std::string_view name, List TimelineTracks::*list) {
        f.Property(
            name, [list](const TimelineDirector& self) -> const List& { return *self.tracks.*list; },
            [list](TimelineDirector& self, List value) { *self.tracks.*list = std::move(value); });
    };
    f.Required("duration", &TimelineDirector::duration);
    f.Field("realTime", &TimelineDirector::realTime);
    f.Field("hold", &TimelineDirector::hold);
    f.Field("playOnAwake", &TimelineDirector::playOnAwake);
    tracksField("shots", &TimelineTracks::shots);
    tracksField("activations", &TimelineTracks::activations);
    tracksField("animations", &TimelineTracks::animations);
    tracksField("moves", &TimelineTracks::moves);
    tracksField("values", &TimelineTracks::values);
    tracksField("sounds", &TimelineTracks::sounds);
    tracksField("signals", &TimelineTracks::signals);
    f.Field("stopped", &TimelineDirector::stopped);
    f.Property("time", &TimelineDirector::Time, &TimelineDirector::SetTime);
    f.Watch("isPlaying", &TimelineDirector::IsPlaying);
    f.Action("Play", &TimelineDirector::Play);
    f.Action("Stop", &TimelineDirector::Stop);
    f.Action("Pause", &TimelineDirector::Pause);
    f.Action("Resume", &TimelineDirector::Resume);
    f.AfterLoad(&TimelineDirector::CheckTracks);
}

TimelineDirector::TimelineDirector() : tracks(std::make_unique<TimelineTracks>()) {}
// Defined here because `unique_ptr` needs the full type of `TimelineTracks` to delete it.
TimelineDirector::~TimelineDirector() = default;

void TimelineDirector::CheckTracks(Reader& reader) {
    // The negated test also catches NaN, which `duration <= 0` would let through.
    if (!(duration > 0)) reader.Error("a timeline's duration must be above 0");
    tracks->Prepare(reader);
}

void TimelineDirector::Awake() {
    Service<TimelineRunner>().directors.emplace_back(*this);
}

void TimelineDirector::OnEnable() {
    if (playOnAwake) Play();
}

void TimelineDirector::OnDisable() {
    // What is being destroyed has not ended: its listeners must not go on with the story.
    if (!IsDoomed()) return Stop();
    // The actors are handed back, but `stopped` is not raised.
    if (std::exchange(state, State::Stopped) != State::Stopped) tracks->Release();
}

void TimelineDirector::Play() {
    if (state != State::Stopped) return Resume();
    if (!Enabled() || !Owner().IsActive()) return;
    // The state must change before `SetTime`, which merely stores the time of a stopped director.
    // With the cursor at 0, a start at 5 seconds still sends the `always` signals that lie before
    // 5.
    state = State::Playing;
    nextSignal = 0;
    tracks->Take(Owner());
    SetTime(time);
}

void TimelineDirector::Stop() {
    time = 0;
    // The state changes before the event goes out, so a listener that calls `Play` starts a fresh
    // run from 0.
    if (std::exchange(state, State::Stopped) == State::Stopped) return;
    tracks->Release();
    stopped.Invoke(*this);
}

void TimelineDirector::Pause() {
    if (!IsPlaying()) return;
    state = State::Paused;
    tracks->Silence();
}

void TimelineDirector::Resume() {
    if (IsPaused()) state = State::Playing;
}

void TimelineDirector::SetTime(float seconds) {
    const float before = std::exchange(time, std::max(seconds, 0.0f));
    if (state == State::Stopped) return;
    time = std::min(time, duration);
    if (time < before) {
        const auto& signals = tracks->signals;
        // Going back makes later signals due again. With signals at 1, 3 and 5, a jump from 4 to 3
        // puts the cursor on index 1.
        nextSignal = std::ranges::lower_bound(signals, time, {}, &TimelineSignal::at) - signals.begin();
    }
    tracks->Silence();
    tracks->Show(time);
    SendSignals(true);
}

void TimelineDirector::Advance() {
    const float seconds = realTime ? Time::RealDelta() : Time::Delta();
    // The clock stands still but a sound would run on, so it is stopped until time moves again.
    if (seconds == 0) return tracks->Silence();
    time = std::min(time + seconds, duration);
    tracks->Show(time);
    tracks->Sound(time, seconds);
    SendSignals(false);
    // A signal may have stopped this or set its time back, so both are checked afresh. With `hold`
    // the actors stay taken and `stopped` is not raised.
    if (IsPlaying() && time >= duration) hold ? Pause() : Stop();
}

void TimelineDirector::SendSignals(bool jumped) {
    // A signal may stop this, or set its time.
    while (state != State::Stopped && nextSignal < tracks->signals.size()) {
        const TimelineSignal& signal = tracks->signals[nextSignal];
        // In play, a signal at exactly `time` is due. After a jump it is left for the next
        // `Advance`, which sends it whether or not it is marked `always`.
        if (jumped ? signal.at >= time : signal.at > time) return;
        // Moved on before the call, so that a signal which sets the time keeps the cursor that
        // `SetTime` chose.
        ++nextSignal;
        if (!jumped || signal.always) signal.calls.Invoke();
    }
}

}  // namespace engine
