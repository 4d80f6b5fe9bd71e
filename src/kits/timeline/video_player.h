#pragma once

#include "kits/timeline/timeline_director.h"

namespace engine {

/// Shows a film. The films are timelines, which the scene performs as they are watched.
class VideoPlayer final : public Component {
public:
    static void Describe(Fields<VideoPlayer>& f);

    void Play();
    void Stop();
    bool IsPlaying() const { return playing; }

    /// When the film runs out, and not on `Stop`.
    Event<> finished;

private:
    void Awake() override;

    Ref<TimelineDirector> film;
    bool playing = false;
};

}  // namespace engine
