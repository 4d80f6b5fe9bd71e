#pragma once

#include <string>
#include <vector>

#include "engine/content/value.h"
#include "engine/core/component.h"

namespace engine {

class Reader;

/// One to four numbers that change over a clip, as evenly spaced samples. A rotation is (x, y, z, w).
struct Samples {
    /// `phase` runs from 0 to 1 over the clip. Zero when there are no samples.
    Vec4 At(float phase) const {
        if (values.size() < 2) return values.empty() ? Vec4(0) : values[0];
        const float place = phase * static_cast<float>(values.size() - 1);
        const size_t index = static_cast<size_t>(place);
        if (index + 1 >= values.size()) return values.back();
        if (step) return values[index];
        return LerpUnclamped(values[index], values[index + 1], place - static_cast<float>(index));
    }

    std::vector<Vec4> values;
    int width = 0;      // how many of the four numbers were given
    bool step = false;  // hold each value until the next
};

/// What a channel of a clip drives.
struct ChannelTarget {
    enum class Kind { Position, Rotation, Scale, Field, Parameter };

    bool operator==(const ChannelTarget&) const = default;

    std::string object;  // a name at any depth below the animator, a path from it, or "." for itself
    Kind kind = Kind::Position;
    std::string member;  // "Type.field" or "active"; a parameter's name
};

/// A piece of motion. docs/animation.md has its description.
struct AnimationClip {
    struct Channel {
        ChannelTarget target;
        Samples samples;
        bool fromRest = false;  // the samples are added to the object's own position
    };
    /// Sends a message to the animator's object.
    struct Cue {
        static void Describe(Fields<Cue>& f);

        float time = 0;  // seconds
        std::string message;
        Value argument;
    };

    static void Describe(Fields<AnimationClip>& f);

    /// Root motion from the start up to `time`, counted in plays of the clip: metres along the body's own
    /// axes, and in `w` degrees of turn to the right.
    Vec4 RootAt(float time) const;

    float length = 1;  // seconds
    bool loop = false;
    std::vector<Channel> channels;
    std::vector<Cue> events;

private:
    void Bake(Reader& reader);
    void BakeTrack(const Value& track, Reader& reader);
    /// Root motion from the start of one play up to `phase` of it.
    Vec4 RootWithin(float phase) const;

    Value tracks;  // these three are the descriptions, until they are baked
    Value travelKeys;
    Value turnKeys;
    Samples travel;
    Samples turn;
    Vec4 rootCycle{0};  // the root motion of one whole play
};

}  // namespace engine
