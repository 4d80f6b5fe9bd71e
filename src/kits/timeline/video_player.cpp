/*
 * Plays a timeline as a film and uses `playing` to tell a film that ran out from one that was
 * stopped by hand.
 */
#include "kits/timeline/video_player.h"

#include <utility>

#include "engine/content/describe.h"

namespace engine {

REGISTER_TYPE(VideoPlayer);

void VideoPlayer::Describe(Fields<VideoPlayer>& f) {
    f.Required("film", &VideoPlayer::film);
    f.Field("finished", &VideoPlayer::finished);
    f.Watch("playing", &VideoPlayer::playing);
    f.Action("Play", &VideoPlayer::Play);
    f.Action("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::Awake() {
    film->stopped.Add(*this, [this](Ref<TimelineDirector>) {
        // A director also stops as its scene goes.
        if (std::exchange(playing, false) && film->Owner().IsActive()) finished.Invoke();
    });
}

void VideoPlayer::Play() {
    playing = true;
    film->Play();
}

void VideoPlayer::Stop() {
    // Cleared before the director stops, because its `stopped` event arrives during that call and
    // would otherwise raise `finished`.
    playing = false;
    film->Stop();
}

}  // namespace engine
