/*
 * Turns the written description of a clip into evenly spaced samples, so that playback can index
 * them instead of searching for keys. Loading ends in Bake, which reads the root motion first and
 * then has BakeTrack make a channel from each entry it accepts. Both go through ReadSamples, which
 * takes numbers that are already even as they stand and resamples timed keys. The descriptions are
 * emptied as they are baked, and RootAt answers from the samples alone.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <utility>

#include "engine/content/describe.h"

namespace engine {
namespace {

constexpr float kBakeRate = 60;  // samples a second
constexpr float kKeyTolerance = 1e-4f;

struct Key {
    float time = 0;
    Vec4 value{0};
};

/// Rows of a time and one to four numbers.
std::vector<Key> ReadKeys(const Value& rows, int& width, Reader& reader) {
    std::vector<Key> keys;
    for (const Value& row : rows.Items()) {
        const std::vector<Value>& numbers = row.Items();
        // The first row sets the width for the whole list: a row of three numbers gives 2. A later
        // row of another length makes the list come back empty.
        if (keys.empty()) width = static_cast<int>(numbers.size()) - 1;
        const bool fits = width >= 1 && width <= 4 && std::ssize(numbers) == width + 1;
        if (!reader.Expect(fits, "keys of a time and one to four numbers, all alike", row)) return {};
        Key key{ReadValue<float>(numbers[0], reader)};
        for (int i = 0; i < width; ++i) key.value[i] = ReadValue<float>(numbers[i + 1], reader);
        if (!keys.empty() && key.time < keys.back().time) reader.Error("keys must be in rising time");
        keys.push_back(key);
    }
    return keys;
}

Vec4 Interpolate(const std::vector<Key>& keys, float time, bool smooth, bool step) {
    // The tolerance counts a key as reached when rounding puts the sample just before it, or a
    // stepped key could show one sample late. Of several keys at one time the last wins, which
    // makes a jump. Before the first key and after the last, that key's value holds.
    const auto after = std::ranges::upper_bound(keys, time + kKeyTolerance, {}, &Key::time);
    if (after == keys.begin()) return after->value;
    const Key& before = *(after - 1);
    if (after == keys.end() || step) return before.value;
    // The later key lies beyond time + kKeyTolerance and the earlier one does not, so the two
    // times differ even where other keys coincide.
    const float t = InverseLerp(before.time, after->time, time);
    return LerpUnclamped(before.value, after->value, smooth ? SmoothStep(0, 1, t) : t);
}

Samples ReadEven(const Value& value, Reader& reader) {
    Samples samples{.values = {}, .width = ReadValue<int>(value["width"], reader)};
    const std::vector<Value>& numbers = value.Items();
    // The width is tested before the remainder, which would otherwise divide by zero.
    const bool fits = samples.width >= 1 && samples.width <= 4 && numbers.size() % samples.width == 0;
    if (!reader.Expect(fits, "whole samples of one to four numbers", value)) return {};
    samples.values.resize(numbers.size() / samples.width, Vec4(0));
    // With a width of 3, number 4 becomes component 1 of sample 1.
    for (size_t i = 0; i < numbers.size(); ++i)
        samples.values[i / samples.width][static_cast<int>(i % samples.width)] =
            ReadValue<float>(numbers[i], reader);
    return samples;
}

Samples ReadSamples(const Value& value, float length, Reader& reader) {
    if (value.IsNil() || !reader.Expect(!value.Items().empty(), "a list of keys", value)) return {};
    // Even samples spread over the whole clip whatever its length, so neither `length` nor the
    // step and smooth flags are used for them.
    if (!value["width"].IsNil()) return ReadEven(value, reader);

    Samples samples;
    samples.step = value["step"].Flag();
    const std::vector<Key> keys = ReadKeys(value, samples.width, reader);
    if (keys.empty()) return {};
    // Both ends get a sample: 0.25 seconds make 15 intervals and 16 samples. At least one interval
    // keeps the division below valid for a very short clip. A single key needs just one sample.
    const int intervals = std::max(1, RoundToInt(length * kBakeRate));
    for (int i = 0; i <= (keys.size() == 1 ? 0 : intervals); ++i) {
        const float time = length * static_cast<float>(i) / static_cast<float>(intervals);
        samples.values.push_back(Interpolate(keys, time, value["smooth"].Flag(), samples.step));
    }
    return samples;
}

/// Turns Euler angles into quaternions, and keeps neighbours on the same side so that they can be mixed.
void MakeRotations(Samples& samples) {
    Vec4 previous(0, 0, 0, 1);
    for (Vec4& value : samples.values) {
        if (samples.width < 4) {
            const Quat rotation = Euler(Vec3(value));
            value = {rotation.x, rotation.y, rotation.z, rotation.w};
        }
        // A quaternion and its negative are the same rotation, but mixing across the two signs
        // would pass close to zero. The first sample is compared with no rotation, each later one
        // with its neighbour as already flipped.
        if (glm::dot(value, previous) < 0) value = -value;
        previous = value;
    }
}

}  // namespace

void AnimationClip::Cue::Describe(Fields<Cue>& f) {
    f.Required("time", &Cue::time);
    f.Required("message", &Cue::message);
    f.Field("argument", &Cue::argument);
}

void AnimationClip::Describe(Fields<AnimationClip>& f) {
    f.Field("length", &AnimationClip::length);
    f.Field("loop", &AnimationClip::loop);
    f.Field("tracks", &AnimationClip::tracks);
    f.Field("travel", &AnimationClip::travelKeys);
    f.Field("turn", &AnimationClip::turnKeys);
    f.Field("events", &AnimationClip::events);
    f.AfterLoad(&AnimationClip::Bake);
}

Vec4 AnimationClip::RootAt(float time) const {
    if (!loop) return RootWithin(Clamp01(time));
    // Rounding down also serves times below 0: -0.25 is cycle -1 at phase 0.75, and 2.25 is two
    // whole cycles and phase 0.25. A clip that does not loop stops moving at its ends instead.
    const float cycles = std::floor(time);
    return rootCycle * cycles + RootWithin(time - cycles);
}

Vec4 AnimationClip::RootWithin(float phase) const {
    return {Vec3(travel.At(phase)), turn.At(phase).x};
}

void AnimationClip::Bake(Reader& reader) {
    // Written this way round, the test also catches a NaN. The length is set to 1 because players
    // divide by it, and nothing is baked.
    if (!(length > 0)) {
        length = 1;
        return reader.Error("a clip's length must be above 0");
    }
    travel = ReadSamples(std::exchange(travelKeys, {}), length, reader);
    turn = ReadSamples(std::exchange(turnKeys, {}), length, reader);
    // Needs travel and turn to be baked already. The difference leaves out whatever value the
    // first key starts from.
    rootCycle = RootWithin(1) - RootWithin(0);
    for (const Value& track : tracks.Items()) BakeTrack(track, reader);
    // Cleared last, since BakeTrack works on references into it.
    tracks = {};
}

void AnimationClip::BakeTrack(const Value& track, Reader& reader) {
    using Kind = ChannelTarget::Kind;
    // The list part of a track holds the object's name and nothing else; the channels are its
    // named entries.
    const bool named = track.Items().size() == 1 && track.Items()[0].IsText();
    if (!reader.Expect(named, "a track that starts with its object's name", track)) return;
    const std::string& object = track.Items()[0].Text();
    const Reader::Step inTrack(reader, object);

    for (const auto& [name, keys] : track.AsTable().entries) {
        const Reader::Step inChannel(reader, name);
        // The target starts as a field, which "active" and names with a dot keep; the branches
        // below replace it for the others.
        Channel channel{{object, Kind::Field, name}, ReadSamples(keys, length, reader), name == "offset"};
        if (name == "position" || name == "offset") {
            channel.target = {object, Kind::Position, ""};
        } else if (name == "rotation") {
            channel.target = {object, Kind::Rotation, ""};
            MakeRotations(channel.samples);
        } else if (name == "scale") {
            channel.target = {object, Kind::Scale, ""};
            // One number scales all axes alike.
            if (channel.samples.width == 1) {
                for (Vec4& value : channel.samples.values) value = Vec4(value.x);
            }
        } else if (object == "parameters") {
            channel.target = {".", Kind::Parameter, name};
        } else if (name != "active" && name.find('.') == std::string::npos) {
            reader.Error("unknown channel");
            continue;
        }
        channels.push_back(std::move(channel));
    }
}

}  // namespace engine
