/*
 * Works out what each kind of track looks like at a given time and applies it. `Prepare` sorts the
 * lists that are searched by time, `Take` claims the actors and makes the audio sources as play
 * starts, `Show` applies a moment, and `Release` gives the actors back and switches the shots'
 * cameras off. Sounds need time to run, so they go through `Sound` instead, which marks each one
 * as begun until `Silence` clears the mark.
 */
#include "kits/timeline/tracks.h"

#include <algorithm>

#include "engine/animation/pose.h"
#include "engine/content/describe.h"

namespace engine {
namespace {

constexpr int kShotPriority = 1000;  // above any camera of the game

/// The number of the last entry that has begun, or else of the first.
template <class Entry>
size_t CurrentIndex(const std::vector<Entry>& entries, float time) {
    // Finds the first entry after `time` and steps back one. Entries at 0, 2 and 5 give index 1
    // for time 2, and index 0 for time -1. An empty list gives 0 as well, so callers must rule
    // that out before they index.
    const auto next = std::ranges::upper_bound(entries, time, {}, &Entry::at);
    return next == entries.begin() ? 0 : next - entries.begin() - 1;
}

template <class Entry>
void SortByTime(std::vector<Entry>& entries) {
    // Stable, so entries with the same time keep their written order, and `CurrentIndex` settles
    // on the last of them.
    std::ranges::stable_sort(entries, {}, &Entry::at);
}

Vec3 ValueAt(const std::vector<MoveTrack::Key>& keys, float time) {
    const size_t index = CurrentIndex(keys, time);
    const MoveTrack::Key& from = keys[index];
    // The value is held before the first key and after the last. Past this line `from.at < time <
    // to.at`, so the two keys never share a time and the span between them is above zero.
    if (time <= from.at || index + 1 == keys.size()) return from.value;
    const MoveTrack::Key& to = keys[index + 1];
    // With keys at 2 and 4, time 3 is 0.5 of the way before easing. The blend is unclamped because
    // the back and elastic eases leave the range 0 to 1, and that overshoot should be seen.
    return LerpUnclamped(from.value, to.value, Eased(to.ease, InverseLerp(from.at, to.at, time)));
}

Value Holding(std::string name, Value value) {
    return Table{.entries = {{std::move(name), std::move(value)}}};
}

}  // namespace

void TimelineShot::Describe(Fields<TimelineShot>& f) {
    f.Required("at", &TimelineShot::at);
    f.Required("camera", &TimelineShot::camera);
    f.Field("blend", &TimelineShot::blend);
}

void ActivationTrack::Span::Describe(Fields<Span>& f) {
    f.Required("from", &Span::from);
    f.Field("to", &Span::to);
}

void ActivationTrack::Describe(Fields<ActivationTrack>& f) {
    f.Required("object", &ActivationTrack::object);
    f.Required("spans", &ActivationTrack::spans);
}

void ActivationTrack::Show(float time) const {
    // A span holds its start but not its end, so spans 1 to 2 and 2 to 3 meet without a gap or an
    // overlap. With no spans the object is kept off.
    const auto covers = [time](const Span& span) { return span.from <= time && time < span.to; };
    if (object) object->SetActive(std::ranges::any_of(spans, covers));
}

void AnimationTrack::Entry::Describe(Fields<Entry>& f) {
    f.Required("at", &Entry::at);
    f.Required("clip", &Entry::clip);
    f.Field("fade", &Entry::fade);
    f.Field("speed", &Entry::speed);
}

void AnimationTrack::Describe(Fields<AnimationTrack>& f) {
    f.Required("actor", &AnimationTrack::actor);
    f.Required("clips", &AnimationTrack::entries);
}

void AnimationTrack::Bind(Reader& reader) {
    // Binding again to the same actor does nothing, so its rest is not taken anew from a pose that
    // the timeline has put it in.
    if (!actor || entries.empty() || boundTo == actor) return;
    Table states;
    for (const Entry& entry : entries)
        states.items.emplace_back(Table{.items = {std::to_string(states.items.size()), entry.clip}});
    // One layer holds a state for each entry, named by its number, so that state `i` in `Show`
    // belongs to `entries[i]`.
    const Value layer = Table{.items = {"Timeline"}, .entries = {{"states", std::move(states)}}};
    graph = std::shared_ptr<const AnimatorGraph>(std::make_shared<AnimatorGraph>(
        ReadValue<AnimatorGraph>(Holding("layers", Table{.items = {layer}}), reader)));
    pose = std::make_shared<Pose>(*graph, *actor);
    boundTo = actor;
    for (const std::string& fault : pose->Faults()) reader.Error("{}", fault);
}

void AnimationTrack::Show(float time) const {
    if (!actor || !pose) return;
    pose->Begin();
    float remaining = 1;
    // Walks back from the current entry, each taking its share of the weight still left. If entry
    // 2 is halfway through its fade it takes 0.5, and entry 1, once fully faded in, takes the
    // other 0.5 and ends the walk. Entry 0 never fades, so the shares add up to 1.
    for (size_t i = CurrentIndex(entries, time) + 1; i-- > 0 && remaining > 0;) {
        const Entry& entry = entries[i];
        // Before the first entry the age is held at 0, which shows that clip's start.
        const float age = std::max(time - entry.at, 0.0f);
        const float share = remaining * (i > 0 && age < entry.fade ? SmoothStep(0, 1, age / entry.fade) : 1);
        remaining -= share;
        for (const AnimatorGraph::Motion& motion : graph->layers[0].states[i].blend) {
            if (!motion.clip) continue;
            // Counted in lengths of the clip: age 3 at speed 1 with length 2 gives 1.5. A looping
            // clip shows that as 0.5, and any other stays at its end.
            const float plays = age * entry.speed / motion.clip->length;
            pose->Add(motion, motion.clip->loop ? Repeat(plays, 1) : Clamp01(plays), share);
        }
    }
    pose->FinishLayer(0, 1);
    pose->Write({});
}

void MoveTrack::Key::Describe(Fields<Key>& f) {
    f.Required("at", &Key::at);
    f.Required("value", &Key::value);
    f.Field("ease", &Key::ease);
}

void MoveTrack::Describe(Fields<MoveTrack>& f) {
    f.Required("object", &MoveTrack::object);
    f.Field("position", &MoveTrack::position);
    f.Field("rotation", &MoveTrack::rotation);
    f.Field("scale", &MoveTrack::scale);
}

void MoveTrack::Show(float time) const {
    if (!object) return;
    // A part without keys is left as it is, and `ValueAt` must not be given an empty list.
    if (!position.empty()) object->SetLocalPosition(ValueAt(position, time));
    // Angles are blended as plain numbers, so a turn from 350 to 10 goes back through 180 and not
    // the short way.
    if (!rotation.empty()) object->SetLocalEulerAngles(ValueAt(rotation, time));
    if (!scale.empty()) object->SetLocalScale(ValueAt(scale, time));
}

void ValueTrack::Describe(Fields<ValueTrack>& f) {
    f.Required("target", &ValueTrack::target);
    f.Required("curve", &ValueTrack::curve);
}

void ValueTrack::Show(float time) {
    const float value = curve.Evaluate(time);
    // Sent only when the value changes. `Take` empties `shown`, which then differs from any
    // number, so the first value of each run goes out.
    if (std::exchange(shown, value) != value) target.Invoke(value);
}

void TimelineSound::Describe(Fields<TimelineSound>& f) {
    f.Required("at", &TimelineSound::at);
    f.Required("clip", &TimelineSound::clip);
    f.Field("volume", &TimelineSound::volume);
    f.Field("pitch", &TimelineSound::pitch);
    f.Field("group", &TimelineSound::group);
}

void TimelineSignal::Describe(Fields<TimelineSignal>& f) {
    f.Required("at", &TimelineSignal::at);
    f.Required("calls", &TimelineSignal::calls);
    f.Field("always", &TimelineSignal::always);
}

void TimelineTracks::Prepare(Reader& reader) {
    SortByTime(shots);
    SortByTime(signals);
    for (MoveTrack& track : moves) {
        for (auto* keys : {&track.position, &track.rotation, &track.scale}) SortByTime(*keys);
    }
    for (AnimationTrack& track : animations) {
        // Must come before `Bind`, which numbers the states in the order of the entries.
        SortByTime(track.entries);
        track.Bind(reader);
    }
}

void TimelineTracks::Take(Object& speaker) {
    Reader reader(speaker.Path());
    for (AnimationTrack& track : animations) {
        track.Bind(reader);  // a clone has not been through `Prepare`
        const Ref<Animator> own = track.actor ? track.actor->GetComponent<Animator>() : nullptr;
        // An animator that was already off is not remembered, so `Release` will not switch it on.
        track.displaced = own && own->Enabled() ? own : nullptr;
        if (track.displaced) own->SetEnabled(false);
    }
    for (ValueTrack& track : values) track.shown.reset();
    for (TimelineSound& sound : sounds) {
        // A source already on this speaker serves again on the next play, with the settings it was
        // given when made. One on another object is replaced.
        if (sound.source && &sound.source->Owner() == &speaker) continue;
        sound.source = speaker.AddComponent<AudioSource>([&sound](AudioSource& source) {
            source.SetClip(sound.clip);
            source.volume = sound.volume;
            source.pitch = sound.pitch;
            source.group = sound.group;
        });
    }
}

void TimelineTracks::Release() {
    Silence();
    for (const TimelineShot& shot : shots) {
        if (shot.camera) shot.camera->SetEnabled(false);
    }
    for (const AnimationTrack& track : animations) {
        if (track.displaced) track.displaced->SetEnabled(true);
    }
}

void TimelineTracks::Show(float time) {
    // Placements come first, so that an effect starts where it belongs when it is switched on.
    for (const MoveTrack& track : moves) track.Show(time);
    for (const ActivationTrack& track : activations) track.Show(time);
    for (const AnimationTrack& track : animations) track.Show(time);
    for (ValueTrack& track : values) track.Show(time);
    ShowShot(time);
}

void TimelineTracks::ShowShot(float time) const {
    if (shots.empty()) return;
    const TimelineShot& current = shots[CurrentIndex(shots, time)];
    for (const TimelineShot& shot : shots) {
        // Compares cameras rather than shots, since one camera may serve several: in the order A,
        // B, A, the last entry would otherwise switch A off during the first. The test of `at`
        // keeps the first shot's camera off until it begins.
        if (shot.camera) shot.camera->SetEnabled(shot.camera == current.camera && time >= current.at);
    }
    if (!current.camera) return;
    current.camera->priority = kShotPriority;
    // After a jump to beyond the blend, it is a cut.
    current.camera->blendIn = time < current.at + current.blend ? current.blend : 0;
}

void TimelineTracks::Sound(float time, float seconds) {
    for (TimelineSound& sound : sounds) {
        // The exchange must stay last. Placed earlier, it would mark a sound that is not yet due,
        // and that sound would then be passed over when its time came.
        if (!sound.source || !sound.clip || time < sound.at || std::exchange(sound.begun, true)) continue;
        // A sound that came due within this step starts at its beginning. After a jump it joins
        // partway: due at 2, with time 5, a step of 0.5 and pitch 2, it starts (5 - 0.5 - 2) * 2 =
        // 5 seconds in.
        const float missed = std::max(time - seconds - sound.at, 0.0f) * sound.pitch;
        if (missed >= sound.clip->Length()) continue;
        sound.source->SetTime(missed);
        sound.source->Play();
    }
}

void TimelineTracks::Silence() {
    for (TimelineSound& sound : sounds) {
        // The exchange comes first, so the mark is cleared even when the source is gone.
        if (std::exchange(sound.begun, false) && sound.source) sound.source->Stop();
    }
}

}  // namespace engine
